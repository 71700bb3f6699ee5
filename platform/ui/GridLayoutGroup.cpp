/*
 * Computes how much room a grid of equal cells asks for, then places each child in its cell.
 * CalculateLayoutInput turns the child count and the constraint into columns on axis 0 and rows on
 * axis 1. SetLayout works out the grid again from the final rect, sizing widths on axis 0 and
 * setting both positions on axis 1. The horizontal pass has to come first on both sides, because a
 * flexible grid derives its rows from the width the group was given.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/JsonEnum.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(GridLayoutGroup)

namespace {
// Listed in the order of the Corner enum, as the two arrays below follow Axis and Constraint,
// since ReadEnum pairs names with enum values.
constexpr std::array<const char*, 4> kCornerNames = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
constexpr std::array<const char*, 2> kAxisNames = {"Horizontal", "Vertical"};
constexpr std::array<const char*, 3> kConstraintNames = {"Flexible", "FixedColumnCount", "FixedRowCount"};

// Rounds up so a partly filled row or column still counts: 7 children in rows of 3 need (7 + 3 -
// 1) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

// Cells of `cell` with `spacing` that fit in `available`; at least 1.
int CellsThatFit(float available, float cell, float spacing) {
  if (cell + spacing <= 0) return INT_MAX;
  // One spacing is added to the available length because n cells have only n - 1 gaps: cells of
  // 100 with spacing 10 in 320 give 330 / 110 = 3, where 320 / 110 would give 2. The 0.001 keeps
  // an exact fit from losing a cell to float rounding.
  return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

// A count of at least 1 keeps the divisions by constraintCount_ valid and the grid from having no
// columns or rows.
void GridLayoutGroup::SetConstraintCount(int count) { constraintCount_ = std::max(1, count); }

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  LayoutGroup::CalculateLayoutInput(axis);
  const int count = static_cast<int>(rectChildren_.size());
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
      // The full column count is requested even when there are fewer children than columns.
      minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
      // A flexible grid can shrink to one column but prefers a roughly square block: 7 children
      // give ceil(2.65) = 3 columns.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = padding().horizontal();
    // Each column brings a spacing, so the one after the last column is taken off. The flexible
    // size of -1 means no opinion.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
    return;
  }
  int minRows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // Reads the rect's current width, so the horizontal layout must be done before this pass; a
    // stale width would give the wrong number of rows.
    const int columns = CellsThatFit(RectSize(0) - padding().horizontal(), cellSize_.x, spacing_.x);
    minRows = CeilDiv(count, columns);
  }
  const float height = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
  // Both axes are placed together once the vertical pass has the final rect size; the horizontal
  // pass sizes the cells so children laying out their own content see their width early.
  const int count = static_cast<int>(rectChildren_.size());
  if (axis == 0) {
    // Position 0 is provisional; the vertical pass sets the x position again along with y.
    for (RectTransform* child : rectChildren_) SetChildAlongAxis(*child, 0, 0, cellSize_.x);
    return;
  }
  const float width = RectSize(0);
  const float height = RectSize(1);
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    if (count > cellsX) cellsY = CeilDiv(count, cellsX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (count > cellsY) cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = CellsThatFit(width - padding().horizontal(), cellSize_.x, spacing_.x);
    cellsY = CellsThatFit(height - padding().vertical(), cellSize_.y, spacing_.y);
  }
  // The enum order encodes the corner: the remainder is 1 for the right-hand corners and the
  // quotient is 1 for the lower ones, so LowerLeft (2) gives 0 and 1.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis, usedX, usedY;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = cellsX;
    // Only cells in use count towards the aligned block. With 2 children and 5 columns usedX is 2,
    // so the pair is centred or right-aligned as two cells rather than five.
    usedX = std::clamp(cellsX, 1, std::max(1, count));
    usedY = std::clamp(cellsY, 1, std::max(1, CeilDiv(count, perMainAxis)));
  } else {
    perMainAxis = cellsY;
    usedY = std::clamp(cellsY, 1, std::max(1, count));
    usedX = std::clamp(cellsX, 1, std::max(1, CeilDiv(count, perMainAxis)));
  }
  // Five children in 3 fixed columns, with cells of 100 and spacing 10, use 3 by 2 cells and need
  // 320 by 210.
  const Vector2 required{usedX * cellSize_.x + (usedX - 1) * spacing_.x, usedY * cellSize_.y + (usedY - 1) * spacing_.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      // With 3 per row, child 4 lands at x = 4 % 3 = 1, y = 4 / 3 = 1, which is 110 from the
      // block's start on both axes.
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors within the used cells, so with 3 used columns the first child goes to column 2 and
    // filling runs leftwards.
    if (cornerX == 1) x = usedX - 1 - x;
    if (cornerY == 1) y = usedY - 1 - y;
    SetChildAlongAxis(*rectChildren_[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    SetChildAlongAxis(*rectChildren_[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

void GridLayoutGroup::Deserialize(const nlohmann::ordered_json& fields) {
  LayoutGroup::Deserialize(fields);
  cellSize_ = ReadVector2(fields, "cellSize", cellSize_);
  spacing_ = ReadVector2(fields, "spacing", spacing_);
  startCorner_ = ReadEnum(fields, "startCorner", kCornerNames, startCorner_);
  startAxis_ = ReadEnum(fields, "startAxis", kAxisNames, startAxis_);
  constraint_ = ReadEnum(fields, "constraint", kConstraintNames, constraint_);
  const int count = ReadInt(fields, "constraintCount", constraintCount_);
  // Logged with the raw count, before SetConstraintCount raises it to 1.
  if (count < 1) Log::Error("GridLayoutGroup on '{0}': constraintCount {1} is below 1; using 1.", name(), count);
  SetConstraintCount(count);
}

}  // namespace Corvel::Platform
