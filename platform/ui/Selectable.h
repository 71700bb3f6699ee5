// Selectable: the base of widgets the player operates (buttons, toggles, sliders, input
// fields). It is interactable only when its own flag is on and no canvas group above it says
// otherwise. Its look follows its state (normal, highlighted under the pointer, pressed,
// disabled) through the transition: tinting the target graphic, or swapping the target image's
// sprite. Transitions apply at once (the fade duration is kept but not animated).
#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Corvel::Platform {

class Image;
struct Sprite;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
  };
  struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every canvas group above it.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition transition);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(const SpriteState& state);
  // The graphic the transition acts on; the first graphic on the object unless set.
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  // The target graphic when it is an image.
  Image* image() const;

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  // Fields: "interactable", "transition", "colors" {normalColor, highlightedColor, pressedColor,
  // selectedColor, disabledColor, colorMultiplier, fadeDuration}, "spriteState"
  // {highlightedSprite, pressedSprite, selectedSprite, disabledSprite: "atlas/name"}; linked:
  // "targetGraphic" (an object path).
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Canvas groups may change without telling anyone; the state is checked once a frame.
  void LateUpdate() override;

 protected:
  // Applies the look of the current state to the target graphic.
  void UpdateVisualState();

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  ComponentRef<Graphic> targetGraphic_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  SelectionState applied_ = SelectionState::Normal;
  bool appliedOnce_ = false;
};

}  // namespace Corvel::Platform
