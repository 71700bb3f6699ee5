// TriggerWorld: our own trigger layer. Each Step takes every live collider's world shape once,
// pairs each trigger collider (sensor) with every collider attached to a rigid body other than
// the sensor's own (receiver) whose category and mask meet, and reports the pairs:
//   - Enter on the first step a pair overlaps, Stay on every later step it still does, Exit on
//     the first step it no longer does (or one side was disabled or deactivated);
//   - pairs in collider creation order (sensor, then receiver); for each pair the receiver's
//     handlers first, then the sensor's;
//   - shapes created, destroyed, enabled, moved or resized by a handler take effect on the next
//     step: this step reports what was tested (a handler made inactive meanwhile is skipped).
// A collider destroyed (removed) ends its pairs without a report. Candidates come from a uniform
// grid, so a step costs about (colliders + overlaps), not sensors x receivers.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/ColliderShape.h"

namespace Corvel::Platform {

class Collider2D;
class Rigidbody2D;

class TriggerWorld {
 public:
  void Add(Collider2D* collider);
  void Remove(Collider2D* collider);
  bool Has(const Collider2D* collider) const;
  void Clear();

  // One test and report; Physics2D calls it after each fixed step.
  void Step();

  // Whether the last step found the two overlapping (either order).
  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  int pairCount() const { return static_cast<int>(pairs_.size()); }
  // Grid cell edge in world units (default 1); values at or below 0 are ignored.
  void SetCellSize(float size);

 private:
  struct Entry {
    Collider2D* collider;
    long long serial;
    bool removed;
  };
  struct Snapshot {
    int entry;  // index into entries_
    ColliderShape shape;
    Rect bounds;
    Rigidbody2D* body;
    std::uint16_t category, mask;
    bool trigger;
  };
  using Pair = std::pair<long long, long long>;  // (sensor serial, receiver serial)

  void TakeSnapshots(std::vector<Snapshot>& out) const;
  void FindPairs(const std::vector<Snapshot>& snapshots, std::vector<Pair>& out) const;
  Collider2D* Live(long long serial) const;
  void Report(long long sensor, long long receiver, int kind);
  void Compact();

  std::vector<Entry> entries_;                       // in no particular order; removed ones until the next step
  std::unordered_map<long long, int> indexBySerial_;  // serial -> entries_ index
  std::vector<Pair> pairs_;                          // sorted; overlapping after the last step
  float cellSize_ = 1;
  bool stepping_ = false;
  bool needsCompact_ = false;
};

}  // namespace Corvel::Platform
