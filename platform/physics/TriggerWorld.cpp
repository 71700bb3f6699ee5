/*
 * Keeps a registry of colliders and, in a Step, turns their current shapes into a sorted list of
 * overlapping pairs, which it compares with the previous list to call the enter, stay and exit
 * handlers. The order is fixed: compact the entries, take snapshots, find pairs, merge the two
 * lists, store the new one, then report. Geometry is read once into the snapshots, so a handler
 * that moves a shape does not alter the reports of the running step. Pairs hold serials that are
 * looked up again before delivery, since a handler may remove a collider while reports are still
 * pending.
 */
#include "platform/physics/TriggerWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentLifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ITriggerHandler2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Corvel::Platform {
namespace {

enum ReportKind { kEnter, kStay, kExit };

// Shapes covering more cells than this skip the grid (tested against everything instead).
constexpr long long kMaxCellsPerShape = 256;

// Edges that merely touch count as meeting.
bool BoundsMeet(const Rect& a, const Rect& b) {
  return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

// Packs a cell into one key, x in the upper 32 bits and y in the lower. The mask keeps the sign
// bits of a negative y out of x: (1, -1) gives 0x1FFFFFFFF. Keys are unique while both coordinates
// fit in 32 bits.
long long CellKey(long long x, long long y) { return (x << 32) ^ (y & 0xFFFFFFFFLL); }

// `stillLive` tells whether both colliders are still registered: a handler that destroys one at
// once leaves nothing further to call.
template <typename StillLive>
void Deliver(Collider2D& self, Collider2D& other, int kind, const StillLive& stillLive) {
  // Handlers are sought on the collider's own object and, when its body sits on another object,
  // there too. The second slot stays null when both are the same object, so its handlers are not
  // called twice.
  GameObject* objects[2] = {&self.gameObject(), nullptr};
  if (Rigidbody2D* body = self.attachedRigidbody(); body && &body->gameObject() != objects[0])
    objects[1] = &body->gameObject();
  for (GameObject* object : objects) {
    if (!object || !stillLive()) continue;
    // A snapshot of the component list: a handler may add components.
    std::vector<Component*> components;
    for (const auto& c : object->components()) components.push_back(c.get());
    for (Component* component : components) {
      if (!stillLive()) return;
      auto* handler = dynamic_cast<ITriggerHandler2D*>(component);
      if (!handler || !component->IsActiveAndEnabled()) continue;
      switch (kind) {
        case kEnter:
          ComponentLifecycle::Guard(*component, "OnTriggerEnter2D", [&] { handler->OnTriggerEnter2D(other); });
          break;
        case kStay:
          ComponentLifecycle::Guard(*component, "OnTriggerStay2D", [&] { handler->OnTriggerStay2D(other); });
          break;
        default:
          ComponentLifecycle::Guard(*component, "OnTriggerExit2D", [&] { handler->OnTriggerExit2D(other); });
          break;
      }
    }
  }
}

}  // namespace

void TriggerWorld::Add(Collider2D* collider) {
  if (!collider || Has(collider)) return;
  // Entries are kept in no particular order (pairs are sorted by serial), so an entity shown
  // again from its pool is appended, or revived while its old entry still waits for the compaction.
  auto found = indexBySerial_.find(collider->serial());
  if (found != indexBySerial_.end()) {
    // Remove has already dropped this serial's pairs, so a revived collider that still overlaps
    // something starts again with Enter.
    entries_[found->second] = Entry{collider, collider->serial(), false};
    return;
  }
  entries_.push_back(Entry{collider, collider->serial(), false});
  indexBySerial_[collider->serial()] = static_cast<int>(entries_.size()) - 1;
}

void TriggerWorld::Remove(Collider2D* collider) {
  if (!collider) return;
  auto found = indexBySerial_.find(collider->serial());
  if (found == indexBySerial_.end() || entries_[found->second].removed) return;
  Entry& entry = entries_[found->second];
  // The entry is only marked, because erasing it here would shift the entries behind it and make
  // their indices in indexBySerial_ wrong.
  entry.removed = true;
  entry.collider = nullptr;
  const long long serial = entry.serial;
  // With its pairs gone from the stored list, the next merge has nothing to report as Exit for
  // this collider.
  std::erase_if(pairs_, [serial](const Pair& p) { return p.first == serial || p.second == serial; });
  // Closed up once, at the next step.
  needsCompact_ = true;
}

bool TriggerWorld::Has(const Collider2D* collider) const {
  if (!collider) return false;
  auto found = indexBySerial_.find(collider->serial());
  return found != indexBySerial_.end() && !entries_[found->second].removed;
}

void TriggerWorld::Clear() {
  entries_.clear();
  indexBySerial_.clear();
  pairs_.clear();
  needsCompact_ = false;
}

void TriggerWorld::SetCellSize(float size) {
  if (size > 0) cellSize_ = size;
}

void TriggerWorld::Compact() {
  if (!needsCompact_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  indexBySerial_.clear();
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) indexBySerial_[entries_[i].serial] = i;
  needsCompact_ = false;
}

Collider2D* TriggerWorld::Live(long long serial) const {
  auto found = indexBySerial_.find(serial);
  if (found == indexBySerial_.end()) return nullptr;
  const Entry& entry = entries_[found->second];
  return entry.removed ? nullptr : entry.collider;
}

void TriggerWorld::TakeSnapshots(std::vector<Snapshot>& out) const {
  out.clear();
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    const Entry& entry = entries_[i];
    // A collider that is registered but not live gets no snapshot. It then pairs with nothing, and
    // the pairs it had come out of the merge as Exit.
    if (entry.removed || !entry.collider->IsLive()) continue;
    Collider2D& c = *entry.collider;
    Snapshot snapshot{i, c.WorldShape(), {}, c.attachedRigidbody(), c.category(), c.mask(), c.isTrigger()};
    snapshot.bounds = snapshot.shape.Bounds();
    out.push_back(snapshot);
  }
}

void TriggerWorld::FindPairs(const std::vector<Snapshot>& snapshots, std::vector<Pair>& out) const {
  out.clear();
  // Receivers (colliders on a body) go into a uniform grid; huge ones into a list of their own.
  std::unordered_map<long long, std::vector<int>> grid;
  std::vector<int> everywhere;
  // Writes the inclusive cell range of a rectangle and returns its cell count. With cell size 1, x
  // from 0.2 to 2.5 and y from -0.5 to 0.5 cover columns 0..2 and rows -1..0, so 6 cells. Floor is
  // needed because a plain cast would round -0.5 to row 0.
  auto cellRange = [this](const Rect& r, long long& x0, long long& y0, long long& x1, long long& y1) {
    x0 = static_cast<long long>(std::floor(r.xMin() / cellSize_));
    y0 = static_cast<long long>(std::floor(r.yMin() / cellSize_));
    x1 = static_cast<long long>(std::floor(r.xMax() / cellSize_));
    y1 = static_cast<long long>(std::floor(r.yMax() / cellSize_));
    return (x1 - x0 + 1) * (y1 - y0 + 1);
  };
  std::vector<int> receivers;
  for (int i = 0; i < static_cast<int>(snapshots.size()); ++i) {
    const Snapshot& s = snapshots[i];
    if (!s.body) continue;
    receivers.push_back(i);
    long long x0, y0, x1, y1;
    // A range of 16 x 16 is exactly 256 cells and still enters the grid; 17 x 16 is 272 and goes
    // to the list that is tried against each sensor using the grid.
    if (cellRange(s.bounds, x0, y0, x1, y1) > kMaxCellsPerShape) {
      everywhere.push_back(i);
      continue;
    }
    for (long long x = x0; x <= x1; ++x)
      for (long long y = y0; y <= y1; ++y) grid[CellKey(x, y)].push_back(i);
  }

  // Holds the last sensor that collected each receiver. A receiver spanning several shared cells
  // thus becomes a candidate once per sensor, and nothing has to be cleared between sensors.
  std::vector<int> seenStamp(snapshots.size(), -1);
  std::vector<int> candidates;
  for (int si = 0; si < static_cast<int>(snapshots.size()); ++si) {
    const Snapshot& sensor = snapshots[si];
    if (!sensor.trigger) continue;
    candidates.clear();
    long long x0, y0, x1, y1;
    if (cellRange(sensor.bounds, x0, y0, x1, y1) > kMaxCellsPerShape) {
      // The receivers list already includes the huge ones and has no duplicates, so no stamps are
      // needed.
      candidates = receivers;
    } else {
      for (long long x = x0; x <= x1; ++x)
        for (long long y = y0; y <= y1; ++y) {
          auto cell = grid.find(CellKey(x, y));
          if (cell == grid.end()) continue;
          for (int ri : cell->second)
            if (seenStamp[ri] != si) {
              seenStamp[ri] = si;
              candidates.push_back(ri);
            }
        }
      for (int ri : everywhere)
        if (seenStamp[ri] != si) {
          seenStamp[ri] = si;
          candidates.push_back(ri);
        }
    }
    const long long sensorSerial = entries_[sensor.entry].serial;
    for (int ri : candidates) {
      const Snapshot& receiver = snapshots[ri];
      if (ri == si) continue;
      if (sensor.body && sensor.body == receiver.body) continue;
      // Two triggers on two bodies would pair twice, once each way: keep the earlier as sensor.
      const long long receiverSerial = entries_[receiver.entry].serial;
      // With serials 3 and 7, the pair (3, 7) is kept and (7, 3) is skipped. A sensor without a
      // body is never a receiver, so it cannot meet the same partner the other way round.
      if (receiver.trigger && sensor.body && receiverSerial < sensorSerial) continue;
      // Both directions must agree: each side's category has to share a bit with the other's mask.
      if ((sensor.category & receiver.mask) == 0 || (receiver.category & sensor.mask) == 0) continue;
      if (!BoundsMeet(sensor.bounds, receiver.bounds) || !sensor.shape.Overlaps(receiver.shape)) continue;
      out.emplace_back(sensorSerial, receiverSerial);
    }
  }
  // The merge in Step and the binary search in IsTouching both rely on this order.
  std::sort(out.begin(), out.end());
}

void TriggerWorld::Step() {
  // A handler that calls Step again gets no nested step.
  if (stepping_) return;
  Compact();
  stepping_ = true;
  std::vector<Snapshot> snapshots;
  TakeSnapshots(snapshots);
  std::vector<Pair> now;
  FindPairs(snapshots, now);

  // Merge the previous and the new pair lists into one report list in pair order.
  struct Pending {
    Pair pair;
    int kind;
  };
  std::vector<Pending> reports;
  reports.reserve(now.size() + pairs_.size());
  size_t i = 0, j = 0;
  // Both lists are sorted, so one pass classifies each pair. Previous (1,5), (2,6) against new
  // (2,6), (3,4) gives Exit for (1,5), Stay for (2,6) and Enter for (3,4).
  while (i < pairs_.size() || j < now.size()) {
    if (j == now.size() || (i < pairs_.size() && pairs_[i] < now[j])) {
      reports.push_back({pairs_[i++], kExit});
    } else if (i == pairs_.size() || now[j] < pairs_[i]) {
      reports.push_back({now[j++], kEnter});
    } else {
      reports.push_back({now[j++], kStay});
      ++i;
    }
  }
  // Stored before any handler runs: IsTouching then answers with this step's result inside
  // handlers, and a Remove made by one edits the list that the next step compares against.
  pairs_ = std::move(now);

  for (const Pending& report : reports) Report(report.pair.first, report.pair.second, report.kind);
  stepping_ = false;
}

void TriggerWorld::Report(long long sensorSerial, long long receiverSerial, int kind) {
  Collider2D* sensor = Live(sensorSerial);
  Collider2D* receiver = Live(receiverSerial);
  // A collider destroyed by an earlier handler of this step has no one left to tell.
  if (!sensor || !receiver) return;
  auto stillLive = [&] { return Live(sensorSerial) && Live(receiverSerial); };
  Deliver(*receiver, *sensor, kind, stillLive);
  if (stillLive()) Deliver(*sensor, *receiver, kind, stillLive);
}

bool TriggerWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
  // A pair is stored sensor first, and the caller need not know which of the two that was, so both
  // orders are searched.
  const Pair ab(a.serial(), b.serial()), ba(b.serial(), a.serial());
  return std::binary_search(pairs_.begin(), pairs_.end(), ab) || std::binary_search(pairs_.begin(), pairs_.end(), ba);
}

}  // namespace Corvel::Platform
