// LayoutElement: sizes set by hand for a rect inside a layout group or size fitter. Each value
// below 0 means "not set" (the object's other elements decide). It outranks texts, images and
// groups on the same object. With ignoreLayout the parent's layout group leaves the rect alone.
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace Corvel::Platform {

class LayoutElement : public Component, public ILayoutElement {
 public:
  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
  float minWidth() const { return min_[0]; }
  void SetMinWidth(float value) { min_[0] = value; }
  float minHeight() const { return min_[1]; }
  void SetMinHeight(float value) { min_[1] = value; }
  float preferredWidth() const { return preferred_[0]; }
  void SetPreferredWidth(float value) { preferred_[0] = value; }
  float preferredHeight() const { return preferred_[1]; }
  void SetPreferredHeight(float value) { preferred_[1] = value; }
  float flexibleWidth() const { return flexible_[0]; }
  void SetFlexibleWidth(float value) { flexible_[0] = value; }
  float flexibleHeight() const { return flexible_[1]; }
  void SetFlexibleHeight(float value) { flexible_[1] = value; }
  void SetLayoutPriority(int priority) { priority_ = priority; }

  float GetMinSize(int axis) const override { return min_[axis == 0 ? 0 : 1]; }
  float GetPreferredSize(int axis) const override { return preferred_[axis == 0 ? 0 : 1]; }
  float GetFlexibleSize(int axis) const override { return flexible_[axis == 0 ? 0 : 1]; }
  int layoutPriority() const override { return priority_; }

  // Fields: "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight",
  // "flexibleWidth", "flexibleHeight", "layoutPriority".
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  bool ignoreLayout_ = false;
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
  int priority_ = 1;
};

}  // namespace Corvel::Platform
