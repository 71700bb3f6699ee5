/*
 * Finds the nearest body on one side without measuring them all. Build sorts the candidates into a
 * uniform grid by centre and keeps the largest extent among them; Nearest searches square rings of
 * cells around the source and uses that extent to tell when to stop. NearestLinear applies the
 * same distance and tie rules without the grid. The bodies are snapshots, so units that move
 * afterwards need a new Build.
 */
#include "battle/control/UnitSideIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvel {

namespace {

// Closer than this a candidate is compared exactly, farther cells are bounded conservatively.
constexpr float kBoundSlack = 1e-3f;

// The exact comparison of gaps is meant: both queries get them from UnitBody::Between, so equal
// cases come out equal. With distinct orders the result doesn't depend on the order of visits.
bool Better(float gap, int order, float bestGap, int bestOrder) {
  return gap < bestGap || (gap == bestGap && order < bestOrder);
}

}  // namespace

float UnitSideIndex::Extent(const UnitBody& body) {
  float extent = body.ignoreBodyDistance;
  if (body.isBox) extent = std::max(extent, 0.5f * std::sqrt(body.boxWidth * body.boxWidth + body.boxHeight * body.boxHeight));
  return std::max(extent, 0.0f);
}

void UnitSideIndex::Clear() {
  candidates_.clear();
  cellStart_.clear();
  cellItems_.clear();
  columns_ = rows_ = 0;
  maxExtent_ = 0;
}

int UnitSideIndex::CellOf(float value, float origin, int count) const {
  int cell = static_cast<int>(std::floor((value - origin) / cell_));
  return std::clamp(cell, 0, count - 1);
}

void UnitSideIndex::Build(std::vector<Candidate> candidates, float cellSize) {
  Clear();
  candidates_ = std::move(candidates);
  cell_ = cellSize > 0 ? cellSize : 1.2f;
  // An empty side leaves no cells at all, so Nearest has to return before it reads cellStart_.
  if (candidates_.empty()) return;
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  for (const Candidate& c : candidates_) {
    minX = std::min(minX, c.body.centre.x);
    minY = std::min(minY, c.body.centre.y);
    maxX = std::max(maxX, c.body.centre.x);
    maxY = std::max(maxY, c.body.centre.y);
    maxExtent_ = std::max(maxExtent_, Extent(c.body));
  }
  originX_ = minX;
  originY_ = minY;
  // A span of 3.0 with cells of 1.2 gives 2 + 1 = 3 columns; a single point still gets one.
  columns_ = static_cast<int>((maxX - minX) / cell_) + 1;
  rows_ = static_cast<int>((maxY - minY) / cell_) + 1;
  std::vector<int> cellOf(candidates_.size());
  cellStart_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const UnitBody& body = candidates_[i].body;
    cellOf[i] = CellOf(body.centre.y, originY_, rows_) * columns_ + CellOf(body.centre.x, originX_, columns_);
    ++cellStart_[static_cast<std::size_t>(cellOf[i]) + 1];
  }
  // Turns counts into offsets. Candidates in cells 0, 2, 0 of three give counts 0, 2, 0, 1, then
  // offsets 0, 2, 2, 3, and cellItems_ becomes 0, 2, 1.
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  cellItems_.resize(candidates_.size());
  // A copy serves as the write positions, since cellStart_ must keep the offsets for the queries.
  std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < candidates_.size(); ++i) cellItems_[fill[cellOf[i]]++] = static_cast<int>(i);
}

int UnitSideIndex::NearestLinear(const UnitBody& source, int excludeEntityId) const {
  int best = -1;
  float bestGap = 0;
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const Candidate& c = candidates_[i];
    if (c.body.entityId == excludeEntityId) continue;
    const float gap = UnitBody::Between(source, c.body).second;
    if (best < 0 || Better(gap, c.order, bestGap, candidates_[best].order)) {
      best = static_cast<int>(i);
      bestGap = gap;
    }
  }
  return best;
}

int UnitSideIndex::Nearest(const UnitBody& source, int excludeEntityId) const {
  if (candidates_.empty()) return -1;
  // The source's cell, which may lie outside the grid.
  const int sx = static_cast<int>(std::floor((source.centre.x - originX_) / cell_));
  const int sy = static_cast<int>(std::floor((source.centre.y - originY_) / cell_));
  // The ring that reaches the farthest column or row: sx = -2 with 4 columns gives 5, so the loop
  // covers the whole grid even from outside it.
  const int farthest = std::max({std::abs(sx), std::abs(sx - (columns_ - 1)), std::abs(sy), std::abs(sy - (rows_ - 1))});
  const float reach = Extent(source) + maxExtent_ + kBoundSlack;
  int best = -1;
  float bestGap = 0;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return;
    const int cellIndex = y * columns_ + x;
    for (int k = cellStart_[cellIndex]; k < cellStart_[cellIndex + 1]; ++k) {
      const Candidate& c = candidates_[cellItems_[k]];
      if (c.body.entityId == excludeEntityId) continue;
      const float gap = UnitBody::Between(source, c.body).second;
      if (best < 0 || Better(gap, c.order, bestGap, candidates_[best].order)) {
        best = cellItems_[k];
        bestGap = gap;
      }
    }
  };
  // With cells of 1.2, a reach of 1.0 and a best gap of 0.5, ring 1 bounds the rest at 0.2 and the
  // search goes on; ring 2 gives 1.4 and ends it. An equal bound must not stop it, as a farther
  // body could tie with a lower order.
  for (int ring = 0; ring <= farthest; ++ring) {
    if (ring == 0) {
      visit(sx, sy);
    } else {
      for (int x = sx - ring; x <= sx + ring; ++x) {
        visit(x, sy - ring);
        visit(x, sy + ring);
      }
      // The rows above already took the corners, so the columns leave them out and no cell is
      // visited twice.
      for (int y = sy - ring + 1; y <= sy + ring - 1; ++y) {
        visit(sx - ring, y);
        visit(sx + ring, y);
      }
    }
    // Any centre in a farther ring lies at least ring x cell away from the source.
    if (best >= 0 && static_cast<float>(ring) * cell_ - reach > bestGap) break;
  }
  return best;
}

}  // namespace Corvel
