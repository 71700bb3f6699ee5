/*
 * Moves the chest's transform with one tween sequence keyed to the component; starting an
 * animation and disabling the component both kill by that key and return scale and rotation to a
 * known pose.
 */
#include "screens/battle/UIChestAnimation.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIChestAnimation)

using Platform::Tweens;
using Platform::Vector3;

void UIChestAnimation::AddAnimation(int, const std::string& animationName, bool loop, float delay) {
  if (animationName != MoveAnimation) {
    Platform::Log::Warning("Chest animation '{0}' is unknown; only \"move\" plays.", animationName);
    return;
  }
  ++playCount_;
  Platform::Transform& chest = transform();
  // The old sequence has to die before the reset, or it would go on writing scale and rotation
  // over the new pop.
  Tweens::Kill(Platform::TweenKey(this));
  chest.SetLocalScale({0.6f, 0.6f, 1});
  chest.SetLocalEulerAngles({0, 0, 0});
  auto sequence = Tweens::Sequence();
  sequence->SetTarget(this).SetLink(gameObject()).SetDelay(delay);
  sequence->Append(Tweens::Scale(chest, Vector3{1.15f, 1.15f, 1}, 0.18f)->SetEase(Platform::Ease::OutQuad));
  sequence->Append(Tweens::Scale(chest, Vector3{0.95f, 0.95f, 1}, 0.12f));
  sequence->Append(Tweens::Scale(chest, Vector3{1, 1, 1}, 0.1f));
  for (float angle : {8.0f, -8.0f, 5.0f, 0.0f})
    sequence->Append(Tweens::LocalRotate(chest, Vector3{0, 0, angle}, 0.1f));
  // One pass takes 0.8 s (0.18 + 0.12 + 0.1 s of scaling, then four turns of 0.1 s); a loop adds
  // 0.8 s of rest and repeats without end.
  if (loop) sequence->AppendInterval(0.8f).SetLoops(-1);
}

void UIChestAnimation::OnDisable() {
  Platform::Tweens::Kill(Platform::TweenKey(this));
  transform().SetLocalScale({1, 1, 1});
  transform().SetLocalEulerAngles({0, 0, 0});
}

}  // namespace Corvel
