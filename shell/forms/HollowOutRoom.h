// HollowOutRoom: the dark layer of a guide over a battle-scene target: its hole is the world box
// of a scene object (centre = the object's position, size "innerSize" in world units, standing in
// for the object's box collider) seen through the main camera, in screen pixels from the screen's
// centre. It takes every pointer press, hole included. Template fields: "inner_trans" (object
// path), "innerSize" [w, h], "realtimeRefresh", plus Graphic's.
#pragma once
#include "platform/ui/GameObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "shell/forms/HollowOutMesh.h"

namespace Corvel {

class HollowOutRoom : public Platform::Graphic, public Platform::ICanvasRaycastFilter {
 public:
  void SetTarget(Platform::GameObject* target, Platform::Vector2 worldSize);
  bool IsRaycastLocationValid(Platform::Vector2 screenPoint) const override { return true; }
  void RefreshBounds();
  HollowOutMesh Mesh() const { return HollowOutMesh::Build(outer_lb, outer_rt, inner_lb, inner_rt); }
  bool HasHole() const { return hasHole_; }

  Platform::Vector2 inner_rt, inner_lb, outer_rt, outer_lb;
  Platform::Vector2 innerSize{1, 1};
  bool realtimeRefresh = false;

  void SetVerticesDirty() override { RefreshBounds(); }
  void Draw(const Platform::UIDrawContext& context) const override;
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void Awake() override { RefreshBounds(); }
  void Update() override;

 private:
  Platform::GameObjectRef inner_;
  bool hasHole_ = false;
};

}  // namespace Corvel
