// UIShareForm (form 131): shows the gems a share would give and the daily limit (from the
// default config). Opening it clears the share red point until the next day change. Sharing
// itself is not wired: the share button only evaluates the share rule.
#pragma once
#include <cstdint>

#include "platform/framework/GameEventArgs.h"
#include "platform/ui/ComponentRef.h"
#include "shell/forms/ItemType.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Image;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataPlayer;
}

namespace Corvel {

class UIShareForm : public UGuiFormEx {
 public:
  static constexpr int TitleWord = 390;       // UIShareForm_Title_TitleText
  static constexpr int ShareWord = 391;       // UIShareForm_ShareBtn_Share_ShareText
  static constexpr int ShareDailyWord = 392;  // UIShareForm_ShareDailyText
  static constexpr const char* ShareDailyCountText = "Share {0} time each day";

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  // True when the day of the month of the last share is below today's (months are not compared).
  bool CanShare() const;
  void OnShareBtnClick();
  void OnCloseBtnClick();
  // The gem fly a granted share would play (not called in this build).
  void PlayFlyGemsAnim(std::int64_t deltaItemCount, int flyItemCount, ItemType itemType);

  int rewardDiamond = 0;
  int shareDailyCount = 0;
  Platform::Button* shareButton() const { return shareBtn.Get(); }
  Platform::Text* rewardCountText() const { return rewardCount.Get(); }

 private:
  void GameShareSuccessEvent(const void* sender, Platform::Framework::GameEventArgs& e);

  Data::DataPlayer* dataPlayer = nullptr;
  Platform::ComponentRef<Platform::Button> closeBtn, shareBtn;
  Platform::ComponentRef<Platform::Image> rewardIcon;
  Platform::ComponentRef<Platform::Text> rewardCount, titleText, shareBtnText, shareDailyText, shareDailyCountText;
};

}  // namespace Corvel
