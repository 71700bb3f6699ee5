/*
 * Runs the share popup on top of the player record. OnInit finds the widgets by node name once;
 * OnOpen stamps the record, hooks the two buttons and fills the texts from the config and the
 * language package; OnClose unhooks the buttons, so an opening starts without click handlers left
 * from the one before. CanShare decides whether the share button can be pressed. A missing
 * service, text or player record is passed over where it is needed, and the rest of the form still
 * works.
 */
#include "screens/meta/share/UIShareForm.h"

#include <fmt/format.h>

#include "data/player/DataPlayer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/battle/CounterFly.h"
#include "screens/meta/rewards/MetaData.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/events/GameShareSuccessEventArgs.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIShareForm)

using Platform::Log;

// Widgets are looked up by node name, so renaming a node in the layout leaves its reference empty.
// Only the close button, the share button and the reward number are reported here; the texts are
// tested again where they are written.
void UIShareForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  dataPlayer = MetaData<Data::DataPlayer>();
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  closeBtn = behavior->FindButton("close_btn");
  shareBtn = behavior->FindButton("ShareBtn");
  rewardIcon = behavior->FindImage("RewardIcon");
  rewardCount = behavior->FindTextMeshProUGUI("RewardNum");
  titleText = behavior->FindTextMeshProUGUI("TitleText");
  shareBtnText = behavior->FindTextMeshProUGUI("ShareText");
  shareDailyText = behavior->FindTextMeshProUGUI("ShareDailyText");
  shareDailyCountText = shareDailyText;
  if (!closeBtn || !shareBtn || !rewardCount) Log::Error("UIShareForm lacks close_btn, ShareBtn or RewardNum.");
  // Subscribed once: the form base drops it at the first close, and later openings do not renew it.
  Subscribe(GameShareSuccessEventArgs::EventId(),
            Platform::Framework::EventHandler(this, &UIShareForm::GameShareSuccessEvent));
}

void UIShareForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // The record is stamped before the red-point event is fired, so a handler that reads the record
  // finds this opening already noted.
  if (dataPlayer != nullptr) {
    dataPlayer->userData.hasOpenedShareForm = true;
    dataPlayer->userData.lastOpenShareFormTime = Platform::DateTime::UtcNow().Date();
  }
  if (GameEntry::Event != nullptr) GameEntry::Event->Fire(this, RefreshBattlePrepareFormRedPointEventArgs::Create());
  // Added at each opening and removed in OnClose. Without that pairing a second opening would
  // leave two handlers, and one click would run both.
  if (Platform::Button* close = closeBtn.Get()) close->onClick().AddListener([this] { OnCloseBtnClick(); });
  if (Platform::Button* share = shareBtn.Get()) share->onClick().AddListener([this] { OnShareBtnClick(); });
  // Without a config component both numbers fall to 0 and the label reads "x0"; a share_diamond of
  // 50 gives "x50".
  rewardDiamond = GameEntry::Config ? GameEntry::Config->GetInt("share_diamond") : 0;
  shareDailyCount = GameEntry::Config ? GameEntry::Config->GetInt("share_daily") : 0;
  if (Platform::Text* count = rewardCount.Get()) count->SetText(fmt::format("x{0}", rewardDiamond));
  // The rule is asked once per opening, and the button keeps the answer until the form opens
  // again.
  if (Platform::Button* share = shareBtn.Get()) share->SetInteractable(CanShare());
  if (Platform::Text* daily = shareDailyCountText.Get())
    daily->SetText(fmt::format(fmt::runtime(ShareDailyCountText), shareDailyCount));
  const auto& package = Platform::LocalizationPackage::Instance();
  const std::pair<Platform::Text*, int> texts[] = {
      {titleText.Get(), TitleWord}, {shareBtnText.Get(), ShareWord}, {shareDailyText.Get(), ShareDailyWord}};
  for (const auto& [text, word] : texts) {
    if (text == nullptr) continue;
    text->SetText(package.GetText(word));
    LocalizationText::UpdateLocalTextUI(text);
  }
  if (auto* analytics = GameAnalyticsManager::Instance) analytics->LogPagePublicDesign("UIShare");
}

void UIShareForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // The base drops every subscription, the share notice's among them.
  UGuiFormEx::OnClose(isShutdown, userData);
  if (Platform::Button* close = closeBtn.Get()) close->onClick().RemoveAllListeners();
  if (Platform::Button* share = shareBtn.Get()) share->onClick().RemoveAllListeners();
}

// No player record means no sharing, which leaves the button disabled. A last share on the 14th
// allows one on the 15th (14 < 15) and refuses a second on the 14th.
bool UIShareForm::CanShare() const {
  if (dataPlayer == nullptr) return false;
  return dataPlayer->userData.lastShareTime.Day() < Platform::DateTime::Now().Day();
}

void UIShareForm::OnShareBtnClick() {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, EnumSound::button);
  // Sharing is not wired in this build: the rule is asked and nothing follows.
  (void)CanShare();
}

void UIShareForm::OnCloseBtnClick() {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, EnumSound::button);
  Close();
}

// Only reports the success to analytics: it adds no gems and leaves the record as it is.
void UIShareForm::GameShareSuccessEvent(const void*, Platform::Framework::GameEventArgs&) {
  if (auto* analytics = GameAnalyticsManager::Instance) analytics->LogPagePublicDesign("ShareSuccess");
}

// Animation only: the gem total is read from the record at the moment of the call and is not
// changed here.
void UIShareForm::PlayFlyGemsAnim(std::int64_t deltaItemCount, int flyItemCount, ItemType itemType) {
  if (dataPlayer == nullptr) return;
  CounterFly::PlayGems(itemType, deltaItemCount, dataPlayer->userData.gem, flyItemCount);
}

}  // namespace Corvel
