// UIGuideForm: the tutorial's finger and dark layer. On a show-finger event it points the finger
// at the target and opens a hole in the dark layer over the target's rect, so only the target
// takes taps; a hide-finger event hides both; an ad-not-ready event shows "ad_not_ready" for
// one second. It stays open for the whole level scene.
// Children: "mask" (a button kept hidden), "finger_spine" (the finger, with its picture as a
// child that bobs), "ad_not_ready"; template field "maskImage" (the GuideHollowOut object).
#pragma once
#include "data/player/GuideStep.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class RectTransform;
class Transform;
namespace Framework {
class GameEventArgs;
}
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataPlayer;
}

namespace Corvel {

class GuideHollowOut;
class UIBehavior;

class UIGuideForm : public UGuiFormEx {
 public:
  static constexpr float AdNotReadySeconds = 1.0f;

  // Points the finger and the hole at a target (the show-finger event's work).
  void ShowFinger(Platform::Transform* target, Data::GuideStep step);
  void HideFinger();
  void ShowAdNotReady();

  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  GuideHollowOut* maskImage() const { return maskImage_.Get(); }
  Platform::GameObject* printFingerSpine() const { return finger_.Get(); }
  Platform::GameObject* adNotReady() const { return adNotReady_.Get(); }
  Platform::GameObject* maskBtn() const { return maskBtn_.Get(); }
  Platform::Transform* Target() const;
  Data::GuideStep guideStep = Data::GuideStep::Battle;
  Data::DataPlayer* dataPlayer = nullptr;

 private:
  void OnShowFinger(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnHideFinger(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnAdNotReady(const void* sender, Platform::Framework::GameEventArgs& e);
  void StartBob();
  void StopBob();
  Platform::GameObject* FingerPicture() const;

  UIBehavior* _uiBehavior = nullptr;
  Platform::ComponentRef<GuideHollowOut> maskImage_;
  Platform::GameObjectRef maskBtn_, finger_, adNotReady_, target_;
};

}  // namespace Corvel
