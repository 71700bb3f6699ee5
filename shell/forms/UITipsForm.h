// UITipsForm: slides a one-line tip across the screen whenever a TipsEventArgs arrives: the
// "fullTipsBg" panel moves from "startPoint" to "endPoint" in 1.5 s, then hides. A tip that
// arrives while another is sliding is dropped.
#pragma once
#include <string>

#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Text;
namespace Framework {
class GameEventArgs;
}
}  // namespace Corvel::Platform

namespace Corvel {

class UIBehavior;

class UITipsForm : public UGuiFormEx {
 public:
  static constexpr float SlideSeconds = 1.5f;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  // Shows a tip now (the event handler's work); false when one is still sliding.
  bool ShowTips(const std::string& tipsText);

  bool isShowTips = true;
  Platform::GameObject* fullTipsBg() const { return fullTipsBg_.Get(); }
  Platform::Text* tipText() const;

 private:
  void OnTips(const void* sender, Platform::Framework::GameEventArgs& e);

  UIBehavior* _uiBehavior = nullptr;
  Platform::GameObjectRef fullTipsBg_;
  Platform::GameObjectRef startPoint_;
  Platform::GameObjectRef endPoint_;
  Platform::GameObjectRef tipText_;
};

}  // namespace Corvel
