// GridLayoutGroup: lays its children out in cells of cellSize with spacing, filling rows
// (startAxis Horizontal) or columns (Vertical) from the startCorner. The number of columns or
// rows is fixed by the constraint, or (Flexible) as many as fit in the group's rect. The block
// of used cells is aligned inside the padded rect by childAlignment. Children are sized to the
// cell on both axes.
#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace Corvel::Platform {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner) { startCorner_ = corner; }
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { startAxis_ = axis; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { constraint_ = constraint; }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count);

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

  // Fields: LayoutGroup's, "cellSize", "spacing", "startCorner", "startAxis", "constraint",
  // "constraintCount".
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace Corvel::Platform
