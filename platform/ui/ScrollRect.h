// ScrollRect: a scroll view. Its content rect moves inside the viewport (the viewport rect, or
// the scroll rect's own rect without one) when the pointer drags it or the wheel turns over it;
// what lies outside the viewport is clipped, for drawing and for pointer hits.
// normalizedPosition is (0,0) with the content's lower-left corner on the viewport's and (1,1)
// with its upper-right corner on the viewport's; on an axis where the content is no larger than
// the viewport it is 0 or 1. Movement is Unrestricted, Elastic (springs back when released
// beyond the edges) or Clamped. With inertia the content keeps moving after a drag and slows by
// decelerationRate per second. Motion uses unscaled time.
// The content is expected to be a direct child of the viewport (positions are moved in the
// viewport's units).
#pragma once
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/GameObjectRef.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/UIEvent.h"

namespace Corvel::Platform {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  // Canvas units one wheel step moves, times scrollSensitivity.
  static constexpr float kUnitsPerScrollStep = 40;

  RectTransform* content() const;
  void SetContent(RectTransform* content);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);
  // The rect the content is clipped to: the viewport, or the scroll rect's own rect.
  RectTransform* viewRect() const;

  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float value) { elasticity_ = value; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float value) { decelerationRate_ = value; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  // Runs when the content moves, with the new normalized position.
  UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  // Fields: "horizontal", "vertical", "movementType", "elasticity", "inertia",
  // "decelerationRate", "scrollSensitivity"; linked: "content", "viewport" (object paths),
  // "onValueChanged" (persistent calls).
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  // View and content bounds in the view rect's local space; the content's are grown to the
  // view's size on axes where it is smaller, keeping its pivot where it was.
  bool ComputeBounds(Bounds& view, Bounds& content) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  // How far the content must move to be back within the view after moving by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  Vector2 LocalCursor(const PointerEventData& eventData) const;

  GameObjectRef content_;
  GameObjectRef viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  std::optional<Vector2> previousPosition_;  // content position when onValueChanged last ran
  std::optional<Vector2> previousNormalized_;
  UIEvent<Vector2> onValueChanged_;
};

}  // namespace Corvel::Platform
