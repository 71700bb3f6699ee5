/*
 * Keeps a number within a range, lays out a fill and a handle to show it, and lets the pointer
 * change it. A pointer position becomes a 0..1 fraction in UpdateDrag, then a value in
 * SetNormalizedValue, and ends in Set, which clamps, stores, redraws and notifies. Deserialize
 * bypasses Set and writes the fields directly, so loading runs no listeners; OnTemplateLinked and
 * OnEnable bring the visuals in line.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/CanvasUtility.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonEnum.h"
#include "platform/ui/TemplateReference.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Slider)

namespace {
constexpr std::array<const char*, 4> kDirectionNames = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};

// Lets the layout and pointer code serve both directions: axis 0 picks x, any other y. This
// overload returns a reference so that one anchor component can be assigned.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  // Set returns early when the value survives the new range, yet its place in the range has moved.
  // With value 5 in 0..10, a new minimum of -10 keeps 5 but moves normalizedValue from 0.5 to
  // 0.75, and no callback runs.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

float Slider::ClampValue(float value) const {
  // The limits may be given in either order; std::clamp requires low not to exceed high.
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  float clamped = std::clamp(value, low, high);
  if (wholeNumbers_) clamped = std::round(clamped);
  return clamped;
}

void Slider::Set(float value, bool sendCallback) {
  const float next = ClampValue(value);
  // Compared after clamping, so pushing past an end does not notify again: in 0..10 at 10, setting
  // 12 stops here.
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (sendCallback) onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Guards the division below when the range is practically empty.
  if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0;
  // Also works for a range that runs downwards: from 10 to 0, value 2 gives (2 - 10) / (0 - 10) =
  // 0.8.
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

RectTransform* Slider::fillRect() const {
  GameObject* object = fill_.Get();
  return object ? object->rectTransform() : nullptr;
}

RectTransform* Slider::handleRect() const {
  GameObject* object = handle_.Get();
  return object ? object->rectTransform() : nullptr;
}

void Slider::SetFillRect(RectTransform* rect) {
  fill_ = rect ? &rect->gameObject() : nullptr;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handle_ = rect ? &rect->gameObject() : nullptr;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  RectTransform* fillRect_ = fillRect();
  RectTransform* handleRect_ = handleRect();
  // Measured from the left or bottom edge, as anchors are. RightToLeft at normalizedValue 0.25
  // gives 0.75: the fill spans 0.75..1 and the handle sits at 0.75.
  const float shown = reversed() ? 1 - normalizedValue() : normalizedValue();
  if (fillRect_) {
    Image* fillImage = fillRect_->gameObject().GetComponent<Image>();
    if (fillImage && fillImage->type() == Image::Type::Filled) {
      // A filled image gets the unflipped fraction, and its anchors are left alone.
      fillImage->SetFillAmount(normalizedValue());
    } else {
      Vector2 anchorMin{0, 0};
      Vector2 anchorMax{1, 1};
      if (reversed())
        Along(anchorMin, axis()) = shown;
      else
        Along(anchorMax, axis()) = shown;
      fillRect_->SetAnchorMin(anchorMin);
      fillRect_->SetAnchorMax(anchorMax);
    }
  }
  if (handleRect_) {
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    // Both anchors take the same value on the slider's axis, so the handle is pinned to a point
    // there while it spans the full area across it.
    Along(anchorMin, axis()) = shown;
    Along(anchorMax, axis()) = shown;
    handleRect_->SetAnchorMin(anchorMin);
    handleRect_->SetAnchorMax(anchorMax);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // The pointer is measured against the area the handle or fill moves in.
  const RectTransform* handleRect_ = handleRect();
  const RectTransform* fillRect_ = fillRect();
  const RectTransform* area = nullptr;
  // The handle's parent is preferred, then the fill's parent, then the slider's own rect. The
  // moving rect itself would not do, since its position depends on the value being set.
  if (handleRect_) area = dynamic_cast<const RectTransform*>(handleRect_->parent());
  if (!area && fillRect_) area = dynamic_cast<const RectTransform*>(fillRect_->parent());
  if (!area) area = gameObject().rectTransform();
  if (!area) return;
  const Rect r = area->rect();
  const float size = axis() == 0 ? r.width : r.height;
  if (size <= 0) return;
  const Vector2 local = CanvasUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position);
  const float start = axis() == 0 ? r.x : r.y;
  // The rect's start is subtracted because local coordinates need not begin at 0. With x = -100,
  // width 200 and a local x of 50, t is 0.75; RightToLeft turns that into 0.25, which is 2.5 in a
  // range of 0..10.
  const float t = std::clamp((Along(local, axis()) - start) / size, 0.0f, 1.0f);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base call comes first and is unconditional, so the press is recorded even when the value
  // may not be moved.
  Selectable::OnPointerDown(eventData);
  if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::Deserialize(const nlohmann::ordered_json& fields) {
  Selectable::Deserialize(fields);
  minValue_ = ReadFloat(fields, "minValue", minValue_);
  maxValue_ = ReadFloat(fields, "maxValue", maxValue_);
  wholeNumbers_ = ReadBool(fields, "wholeNumbers", wholeNumbers_);
  direction_ = ReadEnum(fields, "direction", kDirectionNames, direction_);
  // Read last because clamping needs the range and the whole number flag read above.
  value_ = ClampValue(ReadFloat(fields, "value", value_));
}

void Slider::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  Selectable::OnTemplateLinked(fields);
  if (RectTransform* rect = TemplateReference::ReadRect(*this, fields, "fillRect")) fill_ = &rect->gameObject();
  if (RectTransform* rect = TemplateReference::ReadRect(*this, fields, "handleRect")) handle_ = &rect->gameObject();
  for (auto& call : TemplateReference::ReadPersistentCalls(*this, fields, "onValueChanged"))
    onValueChanged_.AddPersistentListener(std::move(call));
  UpdateVisuals();
}

}  // namespace Corvel::Platform
