// UnitSideIndex: one side's bodies taken at one moment, with a uniform grid over them, so the
// nearest-unit query costs about the units near the source instead of the whole side. It chooses
// exactly what a walk over the side in field order chooses: the smallest gap by the same distance
// rule, the earlier unit on equal gaps (the search widens ring by ring until no farther cell can
// hold a gap as small as the best one).
#pragma once
#include <vector>

#include "battle/control/UnitBody.h"

namespace Corvel {

class UnitSideIndex {
 public:
  struct Candidate {
    UnitBody body;
    // Place on the side (field order); ties go to the lower one.
    int order = 0;
  };

  // Cell edge in world units; bodies span at most about two cells.
  void Build(std::vector<Candidate> candidates, float cellSize = 1.2f);
  void Clear();
  bool empty() const { return candidates_.empty(); }
  const std::vector<Candidate>& candidates() const { return candidates_; }

  // Index into candidates() of the nearest to `source` other than excludeEntityId; -1 for none.
  int Nearest(const UnitBody& source, int excludeEntityId) const;
  // The same answer by walking every candidate (small sides, and the check of the grid).
  int NearestLinear(const UnitBody& source, int excludeEntityId) const;

 private:
  // The most a body takes off a centre distance (its radius, or half its box's diagonal).
  static float Extent(const UnitBody& body);
  int CellOf(float value, float origin, int count) const;

  std::vector<Candidate> candidates_;
  std::vector<int> cellStart_;  // columns x rows + 1 offsets into cellItems_
  std::vector<int> cellItems_;  // candidate indices, cell by cell, in order
  float cell_ = 1.2f;
  float originX_ = 0, originY_ = 0;
  int columns_ = 0, rows_ = 0;
  float maxExtent_ = 0;
};

}  // namespace Corvel
