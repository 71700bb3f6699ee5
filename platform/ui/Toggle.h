// Toggle: an on/off selectable. A tap while interactable flips it; its graphic (a checkmark)
// is shown only while it is on; onValueChanged(isOn) runs on every change. In a ToggleGroup
// switching one on switches the others off; in a group that does not allow all off, tapping
// the toggle that is on keeps it on (and reports it on again). Setting the value it already
// has changes nothing and runs no listener.
#pragma once
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Corvel::Platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None, Fade };

  ~Toggle() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_; }
  // Leaves the old group and joins the new one (null for none).
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleTransition toggleTransition() const { return toggleTransition_; }
  void SetToggleTransition(ToggleTransition transition) { toggleTransition_ = transition; }

  UIEvent<bool>& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& eventData) override;

  // Fields: Selectable's, "isOn", "toggleTransition"; linked: "graphic", "group" (object paths),
  // "onValueChanged" (persistent calls, which ignore the value).
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void PlayEffect();

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
  ComponentRef<Graphic> graphic_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  UIEvent<bool> onValueChanged_;
};

}  // namespace Corvel::Platform
