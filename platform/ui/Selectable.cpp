/*
 * Turns pointer events, the widget's own flag and canvas group state into one look on a target
 * graphic. Handlers and setters change fields and then call UpdateVisualState, which works out the
 * state afresh and applies it when it differs from the last one applied. The setters that change
 * how a state looks, or what it is shown on, clear appliedOnce_ first so that an unchanged state
 * is applied again. OnEnable clears it too, so enabling applies the look whatever came before.
 */
#include "platform/ui/Selectable.h"

#include <array>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/render/SpriteResolver.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonEnum.h"
#include "platform/ui/TemplateReference.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Selectable)

namespace {
constexpr std::array<const char*, 3> kTransitionNames = {"None", "ColorTint", "SpriteSwap"};

// A missing key keeps the fallback and an empty name clears the sprite. A name that does not
// resolve also gives null, but with a warning.
std::shared_ptr<Sprite> ReadSprite(const Json& object, const std::string& key, const std::shared_ptr<Sprite>& fallback,
                                   const Component& owner) {
  if (!object.contains(key)) return fallback;
  const std::string spriteName = ReadString(object, key);
  if (spriteName.empty()) return nullptr;
  auto sprite = SpriteResolver::Resolve(spriteName);
  if (!sprite) Log::Warning("'{0}' on '{1}': sprite '{2}' not found.", owner.TypeName(), owner.name(), spriteName);
  return sprite;
}
}  // namespace

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // A press held while the widget is switched off is forgotten, so switching it back on before the
  // release does not show it as pressed. pointerInside_ is kept, so it can come back highlighted.
  if (!value) pointerDown_ = false;
  UpdateVisualState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectiveState(gameObject()).interactable;
}

void Selectable::SetTransition(Transition transition) {
  transition_ = transition;
  // The state itself has not changed, so without this reset UpdateVisualState would return early
  // and the new transition would not show until the next state change.
  appliedOnce_ = false;
  UpdateVisualState();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  appliedOnce_ = false;
  UpdateVisualState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
  spriteState_ = state;
  appliedOnce_ = false;
  UpdateVisualState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  appliedOnce_ = false;
  UpdateVisualState();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

// The order of the tests is the priority: disabled hides a press, and a press hides the hover. A
// pressed widget whose pointer has moved off it stays Pressed until pointerDown_ is cleared.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::UpdateVisualState() {
  const SelectionState state = IsActiveAndEnabled() ? currentSelectionState() : SelectionState::Normal;
  // LateUpdate comes through here too; without this check it would apply the same tint or sprite
  // again on each call.
  if (appliedOnce_ && state == applied_) return;
  // Recorded before the target is checked, so a state counts as applied even with no target.
  // SetTargetGraphic clears the flag to bring a new target up to date.
  applied_ = state;
  appliedOnce_ = true;
  Graphic* target = targetGraphic_.Get();
  if (!target) return;
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Color tint = colors_.normalColor;
      switch (state) {
        case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
        case SelectionState::Pressed: tint = colors_.pressedColor; break;
        case SelectionState::Selected: tint = colors_.selectedColor; break;
        case SelectionState::Disabled: tint = colors_.disabledColor; break;
        case SelectionState::Normal: break;
      }
      // The multiplier scales alpha as well as the colour: at 0.5, opaque white becomes (0.5, 0.5,
      // 0.5, 0.5).
      const float m = colors_.colorMultiplier;
      target->CrossFadeColor(Color(tint.r * m, tint.g * m, tint.b * m, tint.a * m), colors_.fadeDuration);
      break;
    }
    case Transition::SpriteSwap: {
      Image* targetImage = image();
      if (!targetImage) break;
      // Stays null for Normal and for a state with no sprite of its own, so the previous state's
      // sprite is not left as the override.
      std::shared_ptr<Sprite> shown;
      switch (state) {
        case SelectionState::Highlighted: shown = spriteState_.highlightedSprite; break;
        case SelectionState::Pressed: shown = spriteState_.pressedSprite; break;
        case SelectionState::Selected: shown = spriteState_.selectedSprite; break;
        case SelectionState::Disabled: shown = spriteState_.disabledSprite; break;
        case SelectionState::Normal: break;
      }
      targetImage->SetOverrideSprite(shown);
      break;
    }
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  pointerDown_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateVisualState();
}

void Selectable::Awake() {
  // A target that is already set is not replaced.
  if (!targetGraphic_.Get()) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  appliedOnce_ = false;
  UpdateVisualState();
}

void Selectable::OnDisable() {
  // Flags left on here would make the widget come back pressed or highlighted when it is enabled
  // again, wherever the pointer is by then.
  pointerDown_ = false;
  pointerInside_ = false;
  appliedOnce_ = false;
  UpdateVisualState();
}

void Selectable::LateUpdate() { UpdateVisualState(); }

void Selectable::Deserialize(const nlohmann::ordered_json& fields) {
  interactable_ = ReadBool(fields, "interactable", interactable_);
  transition_ = ReadEnum(fields, "transition", kTransitionNames, transition_);
  if (fields.contains("colors") && fields["colors"].is_object()) {
    const Json& c = fields["colors"];
    colors_.normalColor = ReadColor(c, "normalColor", colors_.normalColor);
    colors_.highlightedColor = ReadColor(c, "highlightedColor", colors_.highlightedColor);
    colors_.pressedColor = ReadColor(c, "pressedColor", colors_.pressedColor);
    colors_.selectedColor = ReadColor(c, "selectedColor", colors_.selectedColor);
    colors_.disabledColor = ReadColor(c, "disabledColor", colors_.disabledColor);
    colors_.colorMultiplier = ReadFloat(c, "colorMultiplier", colors_.colorMultiplier);
    colors_.fadeDuration = ReadFloat(c, "fadeDuration", colors_.fadeDuration);
  }
  if (fields.contains("spriteState") && fields["spriteState"].is_object()) {
    const Json& s = fields["spriteState"];
    spriteState_.highlightedSprite = ReadSprite(s, "highlightedSprite", spriteState_.highlightedSprite, *this);
    spriteState_.pressedSprite = ReadSprite(s, "pressedSprite", spriteState_.pressedSprite, *this);
    spriteState_.selectedSprite = ReadSprite(s, "selectedSprite", spriteState_.selectedSprite, *this);
    spriteState_.disabledSprite = ReadSprite(s, "disabledSprite", spriteState_.disabledSprite, *this);
  }
}

void Selectable::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  // A null result leaves the current target in place.
  if (Graphic* graphic = TemplateReference::ReadComponent<Graphic>(*this, fields, "targetGraphic"))
    targetGraphic_ = graphic;
}

}  // namespace Corvel::Platform
