// GuideHollowOut: the tutorial's dark layer with a hole over the guided target. It draws its
// colour over its rect except the hole (inner_trans's rect), and takes every pointer press
// except inside the hole, which passes through to the target beneath. Without a hole, or with
// alwaysFilter, it blocks everywhere. The hole follows a moving target when realtimeRefresh is on
// (or after SetVerticesDirty). Template fields: "inner_trans" (object path), "realtimeRefresh",
// "alwaysFilter", plus Graphic's.
#pragma once
#include "platform/ui/GameObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "shell/forms/HollowOutMesh.h"

namespace Corvel::Platform {
class RectTransform;
}

namespace Corvel {

class GuideHollowOut : public Platform::Graphic, public Platform::ICanvasRaycastFilter {
 public:
  void SetInnerRect(Platform::RectTransform* rect);
  Platform::RectTransform* inner_trans() const;

  bool IsRaycastLocationValid(Platform::Vector2 screenPoint) const override;
  bool IsFilter() const { return isFilter_; }
  // Recomputes the corners from the current rects.
  void RefreshBounds();
  // The mesh in the mask's local space; the plain quad's corners when there is no hole.
  HollowOutMesh Mesh() const;
  bool HasHole() const { return hasHole_; }

  Platform::Vector2 inner_rt, inner_lb, outer_rt, outer_lb;
  bool realtimeRefresh = false;
  bool alwaysFilter = false;

  void SetVerticesDirty() override { RefreshBounds(); }
  void SetAllDirty() override { RefreshBounds(); }
  void Draw(const Platform::UIDrawContext& context) const override;
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void Awake() override { RefreshBounds(); }
  void Update() override;

 private:
  Platform::GameObjectRef inner_;
  bool hasHole_ = false;
  mutable bool isFilter_ = true;
};

}  // namespace Corvel
