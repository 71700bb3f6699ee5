// Slider: a value between minValue and maxValue (whole numbers optional), shown by a fill rect
// stretched from the start to the value and a handle placed at it. Pressing or dragging on it
// while interactable moves the value to the pointer. onValueChanged(value) runs on every change;
// setting the value it already has (after clamping) runs nothing.
// The fill rect's anchors span 0..normalizedValue along the slider's axis (an Image of type
// Filled gets its fillAmount set instead); the handle's anchors sit at normalizedValue.
#pragma once
#include "platform/ui/GameObjectRef.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Corvel::Platform {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0..1 between min and max; 0 when they are equal.
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  RectTransform* fillRect() const;
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const;
  void SetHandleRect(RectTransform* rect);

  UIEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  // A slider follows the pointer from the first pixel, without the drag threshold.
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

  // Fields: Selectable's, "minValue", "maxValue", "wholeNumbers", "value", "direction";
  // linked: "fillRect", "handleRect" (object paths), "onValueChanged" (persistent calls).
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void OnEnable() override;

 private:
  void Set(float value, bool sendCallback);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  GameObjectRef fill_;
  GameObjectRef handle_;
  UIEvent<float> onValueChanged_;
};

}  // namespace Corvel::Platform
