/*
 * Moves a content rect within a view rect by drag, wheel, inertia or a normalized position. Both
 * boxes are measured in the view's local space, and one shared calculation gives the offset that
 * brings the content back to the view's edges. Drag and wheel events move the content directly,
 * while LateUpdate handles gliding and springing back, measures the drag speed and reports
 * changes. A drag must begin through OnBeginDrag, which records the starting points that later
 * drag events are measured from.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasUtility.h"
#include "platform/ui/JsonEnum.h"
#include "platform/ui/TemplateReference.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(ScrollRect)

namespace {
constexpr std::array<const char*, 3> kMovementNames = {"Unrestricted", "Elastic", "Clamped"};

// Returns a reference, so callers can assign to or add to one axis in a loop over both.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a pull beyond the edge shows: it grows ever more slowly with the pull.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  // With a view of 100, a pull of 100 shows (1 - 1 / 1.55) * 100, about 35.5. The result nears the
  // view size but does not reach it, and it keeps the sign of the pull.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Critically damped spring towards `target` (the usual smooth-damp formula).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps the division below away from zero when the elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step has reached or passed the target from the side it started on. The value
  // then snaps to the target and the velocity becomes 0, so the spring does not swing to the other
  // side.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
  }
  return output;
}

RectTransform* RectOf(const GameObjectRef& ref) {
  GameObject* object = ref.Get();
  return object ? object->rectTransform() : nullptr;
}
}  // namespace

RectTransform* ScrollRect::content() const { return RectOf(content_); }
void ScrollRect::SetContent(RectTransform* content) { content_ = content ? &content->gameObject() : nullptr; }
RectTransform* ScrollRect::viewport() const { return RectOf(viewport_); }
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport ? &viewport->gameObject() : nullptr; }

RectTransform* ScrollRect::viewRect() const {
  // Without a viewport, the object's own rect serves as the view.
  if (RectTransform* view = viewport()) return view;
  return gameObject().rectTransform();
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& content) const {
  const RectTransform* viewTransform = viewRect();
  const RectTransform* contentTransform = this->content();
  // On false the two bounds may be unset, so callers must check the result before using them.
  if (!viewTransform || !contentTransform) return false;
  const Rect viewLocal = viewTransform->rect();
  view = {{viewLocal.xMin(), viewLocal.yMin()}, {viewLocal.xMax(), viewLocal.yMax()}};
  const Rect world = contentTransform->WorldRect();
  const Vector2 a = viewTransform->InverseTransformPoint(Vector3(world.xMin(), world.yMin())).XY();
  const Vector2 b = viewTransform->InverseTransformPoint(Vector3(world.xMax(), world.yMax())).XY();
  // Taking min and max again keeps the box in order if the transform into view space flips an
  // axis.
  content = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  const Vector2 pivot = contentTransform->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // With a view height of 100, a content height of 40 and a pivot y of 1, the excess is 60: the
    // bottom drops by 60 and the top stays.
    const float excess = Along(view.size(), axis) - Along(content.size(), axis);
    if (excess > 0) {
      // Grow to the view's size around the pivot, so a short list stays where its pivot puts it.
      Along(content.min, axis) -= excess * Along(pivot, axis);
      Along(content.max, axis) += excess * (1 - Along(pivot, axis));
    }
  }
  return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  Bounds view, content;
  if (!ComputeBounds(view, content)) return 0;
  const float hidden = Along(content.size(), axis) - Along(view.size(), axis);
  // Nothing is hidden, so there is no range to divide by; the answer is just one end or the other.
  if (hidden <= 0.0001f) return Along(view.min, axis) > Along(content.min, axis) ? 1.0f : 0.0f;
  // With a view from 0 to 100 and content from -50 to 150, 100 units are hidden and 50 lie before
  // the view, which gives 0.5.
  return (Along(view.min, axis) - Along(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* contentTransform = content();
  Bounds view, content;
  if (!contentTransform || !ComputeBounds(view, content)) return;
  const float hidden = Along(content.size(), axis) - Along(view.size(), axis);
  // The inverse of NormalizedPosition: with the view's min at 0 and 100 units hidden, a value of
  // 0.5 puts the content's min at -50. The value is not limited to 0..1.
  const float wantedMin = Along(view.min, axis) - value * hidden;
  const float delta = wantedMin - Along(content.min, axis);
  if (std::fabs(delta) > 0.01f) {
    Vector2 anchored = contentTransform->anchoredPosition();
    Along(anchored, axis) += delta;
    contentTransform->SetAnchoredPosition(anchored);
    // Drops the speed on this axis, so a running glide does not carry the content away from the
    // position just set.
    Along(velocity_, axis) = 0;
  }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Bounds view, content;
  if (!ComputeBounds(view, content)) return offset;
  // The edges are tested as if the content had already moved by delta, so callers can check a move
  // before making it. An empty delta tests the present position.
  Vector2 min = content.min + delta;
  Vector2 max = content.max + delta;
  if (horizontal_) {
    // Content whose left edge is at 20 in a view starting at 0 gets an offset of -20. The right
    // edge is looked at only when the left one needs no correction.
    if (min.x > view.min.x)
      offset.x = view.min.x - min.x;
    else if (max.x < view.max.x)
      offset.x = view.max.x - max.x;
  }
  if (vertical_) {
    // The top edge wins: a list that does not fill the view sits at its top.
    if (max.y < view.max.y)
      offset.y = view.max.y - max.y;
    else if (min.y > view.min.y)
      offset.y = view.min.y - min.y;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* contentTransform = content();
  if (!contentTransform) return;
  const Vector2 current = contentTransform->anchoredPosition();
  // A locked axis keeps its current coordinate, so callers can pass a full position without
  // checking the directions themselves.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) contentTransform->SetAnchoredPosition(position);
}

Vector2 ScrollRect::LocalCursor(const PointerEventData& eventData) const {
  const RectTransform* view = viewRect();
  return view ? CanvasUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position) : Vector2{};
}

// Content still gliding stops here, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* contentTransform = content();
  if (!IsActiveAndEnabled() || !contentTransform) return;
  // Both starting points are kept because OnDrag works from the total pointer movement. A pull
  // that was cut at an edge therefore adds no drift, and the content follows the pointer again
  // once it comes back.
  pointerStartLocalCursor_ = LocalCursor(eventData);
  contentStartPosition_ = contentTransform->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* contentTransform = content();
  if (!dragging_ || !IsActiveAndEnabled() || !contentTransform) return;
  const Vector2 pointerDelta = LocalCursor(eventData) - pointerStartLocalCursor_;
  Vector2 position = contentStartPosition_ + pointerDelta;
  // Pulled beyond an edge: show only part of the pull, or none when clamped.
  const Vector2 offset = CalculateOffset(position - contentTransform->anchoredPosition());
  position = position + offset;
  if (movementType_ == MovementType::Elastic) {
    Bounds view, content;
    if (ComputeBounds(view, content)) {
      // The full offset was added above, so the content is at the edge here. For an offset of -100
      // in a view of 100, subtracting about -35.5 leaves it 35.5 past the edge.
      if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
      if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
  }
  SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can let the content glide on from the drag.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* contentTransform = content();
  if (!IsActiveAndEnabled() || !contentTransform) return;
  Vector2 delta = eventData.scrollDelta;
  // Turning the wheel away from the user shows what is above: the content moves down.
  delta.y = -delta.y;
  // With one direction enabled, the stronger wheel axis drives it: (3, -1) on a vertical list
  // becomes (0, 3).
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = contentTransform->anchoredPosition() + delta * (kUnitsPerScrollStep * scrollSensitivity_);
  // Only clamped content is corrected here; elastic content may pass the edge, and LateUpdate
  // springs it back.
  if (movementType_ == MovementType::Clamped)
    position = position + CalculateOffset(position - contentTransform->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
  // Without this reset, a drag cut off by disabling would still count as running once the
  // component is enabled again.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* contentTransform = content();
  if (!contentTransform) return;
  const float deltaTime = Time::unscaledDeltaTime();
  // A frame without elapsed time moves nothing, which also avoids dividing by zero when measuring
  // the speed. The change check further down still runs.
  if (deltaTime > 0) {
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
      Vector2 position = contentTransform->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        float& speed = Along(velocity_, axis);
        // Beyond an edge the spring replaces inertia on that axis, while the other axis may still
        // glide.
        if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0) {
          const float from = Along(position, axis);
          Along(position, axis) = SmoothDamp(from, from + Along(offset, axis), speed, elasticity_, deltaTime);
          if (std::fabs(speed) < 1) speed = 0;
        } else if (inertia_) {
          // Raising the rate to the elapsed time makes the slowdown independent of the frame rate:
          // at 0.25, one step of 1 s and two of 0.5 s both leave a quarter of the speed.
          speed *= std::pow(decelerationRate_, deltaTime);
          // The decay alone would only approach zero, so the glide is ended below 1 unit per
          // second.
          if (std::fabs(speed) < 1) speed = 0;
          Along(position, axis) += speed * deltaTime;
        } else {
          speed = 0;
        }
      }
      if (movementType_ == MovementType::Clamped)
        position = position + CalculateOffset(position - contentTransform->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && previousPosition_) {
      // The previous position still holds last frame's value, because it is updated only at the
      // end of this method.
      const Vector2 measured = (contentTransform->anchoredPosition() - *previousPosition_) / deltaTime;
      // Blending evens out jumps between frames: a frame of 0.02 s moves the velocity 20% towards
      // the measured one, and one of 0.1 s or more takes it over fully.
      velocity_ = Vector2::Lerp(velocity_, measured, std::min(1.0f, deltaTime * 10));
    }
  }
  const Vector2 position = contentTransform->anchoredPosition();
  const Vector2 normalized = normalizedPosition();
  // The normalized position can change while the anchored one stays, for instance when the content
  // is resized, so both are compared. The first pass only records the starting values and does not
  // call the listeners.
  if (!previousPosition_ || *previousPosition_ != position || !previousNormalized_ || *previousNormalized_ != normalized) {
    const bool first = !previousPosition_;
    previousPosition_ = position;
    previousNormalized_ = normalized;
    if (!first) onValueChanged_.Invoke(normalized);
  }
}

void ScrollRect::Deserialize(const nlohmann::ordered_json& fields) {
  horizontal_ = ReadBool(fields, "horizontal", horizontal_);
  vertical_ = ReadBool(fields, "vertical", vertical_);
  movementType_ = ReadEnum(fields, "movementType", kMovementNames, movementType_);
  elasticity_ = ReadFloat(fields, "elasticity", elasticity_);
  inertia_ = ReadBool(fields, "inertia", inertia_);
  decelerationRate_ = ReadFloat(fields, "decelerationRate", decelerationRate_);
  scrollSensitivity_ = ReadFloat(fields, "scrollSensitivity", scrollSensitivity_);
}

void ScrollRect::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  // A null result leaves the rect set earlier in place instead of clearing it.
  if (RectTransform* rect = TemplateReference::ReadRect(*this, fields, "content")) SetContent(rect);
  if (RectTransform* rect = TemplateReference::ReadRect(*this, fields, "viewport")) SetViewport(rect);
  for (auto& call : TemplateReference::ReadPersistentCalls(*this, fields, "onValueChanged"))
    onValueChanged_.AddPersistentListener(std::move(call));
}

}  // namespace Corvel::Platform
