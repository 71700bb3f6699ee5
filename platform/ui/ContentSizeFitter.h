// ContentSizeFitter: sizes its own rect to the min or preferred size of its object's layout
// (a layout group's children, a text's extent), per axis; Unconstrained leaves that axis alone.
// It runs with the layout pass (once a frame, or ForceRebuildLayoutImmediate).
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/ILayoutController.h"

namespace Corvel::Platform {

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode) { fit_[0] = mode; }
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode) { fit_[1] = mode; }

  void SetLayout(int axis) override;
  bool isSelfController() const override { return true; }

  // Fields: "horizontalFit", "verticalFit".
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void LateUpdate() override;

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Corvel::Platform
