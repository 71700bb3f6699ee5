/*
 * Copies the pose of a skeleton animation onto a UI image once a frame, in LateUpdate. ApplyPose
 * first records where the layout put the object, then writes sprite, colour, position and scale
 * relative to that record. The skeleton and the image are looked up on the object at each use, so
 * no pointer to them is kept here. Animation calls go straight to the skeleton's own state.
 */
#include "shell/forms/UISkeletonGraphic.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UISkeletonGraphic)

namespace {

// UI world units are canvas units / 100.
constexpr float CanvasUnitsPerOffset = 100.0f;

// Works channel by channel, alpha included, so white leaves the other colour as it is.
Platform::Color Multiply(Platform::Color a, Platform::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Platform::SkeletonAnimation* UISkeletonGraphic::skeleton() const {
  return gameObject().GetComponent<Platform::SkeletonAnimation>();
}

Platform::Image* UISkeletonGraphic::image() const { return gameObject().GetComponent<Platform::Image>(); }

Platform::AnimationState& UISkeletonGraphic::state() {
  // One object shared by every call that finds no skeleton, so callers get a valid reference and
  // need no null check.
  static Platform::AnimationState none;
  Platform::SkeletonAnimation* animation = skeleton();
  return animation != nullptr ? animation->state() : none;
}

std::string UISkeletonGraphic::FirstAnimationName() const {
  Platform::SkeletonAnimation* animation = skeleton();
  if (animation == nullptr || !animation->skeletonData()) return {};
  const Platform::SkeletonClip* first = animation->skeletonData()->firstAnimation();
  return first != nullptr ? first->name : std::string();
}

void UISkeletonGraphic::AddAnimation(int track, const std::string& animationName, bool loop, float delay) {
  state().AddAnimation(track, animationName, loop, delay);
}

void UISkeletonGraphic::Awake() {
  if (skeleton() == nullptr) Platform::Log::Error("UISkeletonGraphic '{0}' has no SkeletonAnimation.", name());
  if (image() == nullptr) Platform::Log::Error("UISkeletonGraphic '{0}' has no Image to draw on.", name());
}

void UISkeletonGraphic::LateUpdate() { ApplyPose(); }

void UISkeletonGraphic::ApplyPose() {
  Platform::SkeletonAnimation* animation = skeleton();
  Platform::Image* target = image();
  auto* rect = dynamic_cast<Platform::RectTransform*>(&transform());
  if (animation == nullptr || target == nullptr || !animation->skeletonData()) return;
  // Taken once, before the first write below. Reading it again later would pick up an already
  // posed position, scale and colour, and the offsets would pile up frame after frame.
  if (!rested_) {
    rested_ = true;
    if (rect != nullptr) restPosition_ = rect->anchoredPosition();
    restScale_ = transform().localScale();
    restColor_ = target->color();
  }
  const Platform::SkeletonPose pose = animation->CurrentPose();
  const std::string sprite = animation->skeletonData()->SpriteName(*animation->skin(), pose.frame);
  // The name is set only when it changes, as one sprite can last for many frames.
  if (sprite != target->spriteName()) target->SetSpriteName(sprite);
  target->SetColor(Multiply(restColor_, Multiply(pose.tint, animation->color())));
  // Added to the rest position, not to the current one: an offset of 0.5 always lands 50 canvas
  // units from rest.
  if (rect != nullptr) rect->SetAnchoredPosition(restPosition_ + pose.offset * CanvasUnitsPerOffset);
  // The pose scales x and y; z keeps its rest value.
  transform().SetLocalScale({restScale_.x * pose.scale.x, restScale_.y * pose.scale.y, restScale_.z});
}

}  // namespace Corvel
