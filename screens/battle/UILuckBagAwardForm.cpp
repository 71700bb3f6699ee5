/*
 * Offers one random reward, gems or food, that is paid only when the rewarded video reports
 * success. OnOpen freezes time, reads the place and rolls the award; OnAdClick starts the video,
 * and OnVideoResult grants, announces and closes. openSerial_ moves on at every open and close,
 * which tells an answer from an earlier opening apart from a current one. The grants give the fly
 * form callbacks that hold a shared counter and no pointer to this form, so they can finish after
 * it has closed.
 */
#include "screens/battle/UILuckBagAwardForm.h"

#include <any>
#include <cmath>
#include <memory>
#include <vector>

#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/battle/BattleScreenKit.h"
#include "screens/battle/RewardedVideoOffer.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/DailyTaskValueChangeEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/PlayBattleGemAnim.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIItemsFlyParam.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UILuckBagAwardForm)

using Platform::Log;
using FlyTrack = UIItemsFlyParam::FlyTrackType;

namespace {

// Opens the fly form with FlyPieces icons and passes onLanding to it; the counters in GrantFood
// and GrantGems expect one call per landed icon. Without a UI component nothing opens and the
// callback is dropped.
void OpenFly(ItemType type, UIItemsFlyParam::Callback onLanding) {
  if (GameEntry::UI == nullptr) return;
  UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm,
                          Platform::UserData(UIItemsFlyParam::Create(type, FlyTrack::PointExplosion_PointBack,
                                                                     UILuckBagAwardForm::FlyPieces, std::move(onLanding),
                                                                     {Platform::Vector3{0, 0, 0}})));
}

}  // namespace

// Level 1 of episode 1 gives 82.6 + 301.4 = 384; level 4 of episode 2 gives (8 x 82.6 + 301.4) x
// 1.08, about 1039.2.
float UILuckBagAwardForm::FoodAward(int episode, int level) {
  return (powf(static_cast<float>(level), 1.5f) * 82.6f + 301.4f) * powf(1.08f, static_cast<float>(episode - 1));
}

Platform::Text* UILuckBagAwardForm::TextAt(const char* child) const {
  return _uiBehavior != nullptr ? _uiBehavior->FindTextMeshProUGUI(child) : nullptr;
}

void UILuckBagAwardForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  _uiBehavior->Build();
  adButton_ = _uiBehavior->FindButton("ad_btn");
  closeButton_ = _uiBehavior->FindButton("close_btn");
  smallIcon_ = _uiBehavior->FindImage("award_icon_small");
  bigIcon_ = _uiBehavior->FindImage("award_icon_big");
  adIcon_ = _uiBehavior->FindGameObject("ad_icon");
  adTicketIcon_ = _uiBehavior->FindGameObject("ad_ticket_icon");
  if (!adButton_ || !closeButton_) Log::Error("UILuckBagAwardForm lacks \"ad_btn\" or \"close_btn\".");
}

void UILuckBagAwardForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  ++openSerial_;
  videoPending_ = false;
  Platform::Time::SetTimeScale(0);
  // Episode first, then level. Without both, the fields keep the values of the last opening. Roll
  // has to come after this, as the food amount depends on them.
  const auto* place = std::any_cast<std::vector<int>>(&userData);
  if (place != nullptr && place->size() >= 2) {
    currentEpisode = (*place)[0];
    currentLevel = (*place)[1];
  } else {
    Log::Error("UILuckBagAwardForm opened without its episode and level; it uses episode {0} level {1}.",
               currentEpisode, currentLevel);
  }
  Roll(Platform::Random::Instance().Value());

  Data::DataPlayer* player = BattleScreenKit::Player();
  // Only picks the button's icon; OnAdClick goes through RewardedVideoOffer either way.
  const bool ticket = player != nullptr && player->userData.ticketSkipAd > 0;
  BattleScreenKit::SetActive(adIcon_.Get(), !ticket);
  BattleScreenKit::SetActive(adTicketIcon_.Get(), ticket);

  // The listener ids are kept for OnClose; left registered, they would make a reopened form handle
  // one click twice.
  if (Platform::Button* ad = adButton_.Get()) adListener_ = ad->onClick().AddListener([this] { OnAdClick(); });
  if (Platform::Button* close = closeButton_.Get())
    closeListener_ = close->onClick().AddListener([this] { OnCloseClick(); });
  BattleScreenKit::SetText(TextAt("offer_text"), BattleScreenKit::Word(OfferWord));
  BattleScreenKit::SetText(TextAt("text"), BattleScreenKit::Word(GoInWord));
}

void UILuckBagAwardForm::Roll(float r) {
  // The bound itself counts as gems: a roll of 0.15 gives gems, 0.16 gives food.
  if (r <= DiamondChance) {
    awardType = AwardType::Diamond;
    award = static_cast<float>(DiamondAward);
    BattleScreenKit::SetText(TextAt("free_award_text"), BattleScreenKit::Word(FreeGemWord));
    BattleScreenKit::SetSprite(bigIcon_.Get(), "BattleForm", "zdjm_gem");
    BattleScreenKit::SetSprite(smallIcon_.Get(), "Icons", "icon_zuanshi");
  } else {
    awardType = AwardType::Food;
    award = FoodAward(currentEpisode, currentLevel);
    BattleScreenKit::SetText(TextAt("free_award_text"), BattleScreenKit::Word(FreeFoodWord));
    BattleScreenKit::SetSprite(bigIcon_.Get(), "BattleForm", "zdjm_meat");
    BattleScreenKit::SetSprite(smallIcon_.Get(), "Icons", "icon_darou");
  }
  // The cast drops the fraction in the text only: 1039.18 shows as 1039, while award keeps the
  // fraction and GrantFood passes it on.
  BattleScreenKit::SetText(TextAt("award_text"), IntStringUtility::IntToString(static_cast<std::int64_t>(award)));
}

void UILuckBagAwardForm::OnAdClick() {
  BattleScreenKit::PlayClick();
  if (videoPending_) return;
  // Set before Watch, so that an answer given inside that call still clears it. Until then further
  // taps start no second video.
  videoPending_ = true;
  // The answer may come when the form object is gone, so the callback holds a ComponentRef and the
  // serial of this opening instead of a bare pointer.
  Platform::ComponentRef<UILuckBagAwardForm> self(this);
  const int serial = openSerial_;
  RewardedVideoOffer::Watch(Data::EnumShop::CoinPocket, [self, serial](bool earned) {
    UILuckBagAwardForm* form = self.Get();
    // Opened as 1, closed as 2 and reopened as 3, the form refuses an answer that carries 1,
    // although it is open again.
    if (form == nullptr || form->openSerial_ != serial) {
      Log::Warning("A luck bag video answered after its bag was closed; nothing is granted.");
      return;
    }
    form->OnVideoResult(earned);
  });
}

void UILuckBagAwardForm::OnVideoResult(bool earned) {
  videoPending_ = false;
  // Not earned: the bag stays open, the battle frozen; the player may try again or close.
  if (!earned) return;
  if (awardType == AwardType::Food)
    GrantFood(award);
  else
    GrantGems(static_cast<int>(award));
  // Cleared once paid; the grants took their own copy as an argument.
  award = 0;
  BattleScreenKit::Fire(this, WatchAdSucceedEventArgs::Create());
  BattleScreenKit::Fire(this, DailyTaskValueChangeEventArgs::Create(Data::DailyTaskType::CollectMeatOffer));
  BattleScreenKit::Fire(this, PassMissionValueChangeEventArgs::Create(Data::PassMissionType::OpenChest, 1));
  Close();
}

void UILuckBagAwardForm::GrantFood(float amount) {
  // A running count 20 below its target, rising by ceil(20 / 6) per icon: the food goes to the
  // battle with the icon that reaches it (the fifth), later icons add nothing.
  struct Count {
    // From -20 in steps of 4 the count reads -16, -12, -8, -4 and 0 as the icons land.
    int current = -20;
    int step = 4;
    float food = 0;
  };
  auto count = std::make_shared<Count>();
  count->food = amount;
  OpenFly(ItemType::Food, [count] {
    count->current += count->step;
    if (count->current < 0) return;
    BattleScreenKit::Fire(nullptr, FoodDropEventArgs::Create(BIorF(count->food), Platform::Vector2{0, 0}));
    // Zeroed after the event, so that the sixth icon sends a food drop of 0 rather than the award
    // again.
    count->food = 0;
  });
}

void UILuckBagAwardForm::GrantGems(int amount) {
  Data::DataPlayer* player = BattleScreenKit::Player();
  if (player == nullptr) return;
  // Read before AddGem, since the flight counts up from the old total.
  const int before = player->userData.gem;
  // The gems are added before any icon flies, so a flight that never lands costs only the display.
  player->AddGem(amount, "LuckBag", "Gems", false);
  BattleScreenKit::Fire(this, PlayBattleGemAnim::Create(true, amount));
  struct Count {
    std::int64_t current;
    std::int64_t target;
    std::int64_t step;
    int gemsToAnnounce;
    int amount;
  };
  // The step is amount / FlyPieces rounded up: 5 gems give (5 + 5) / 6 = 1. A player with 10 gems
  // sees 11, 12, 13, 14, 15, and the fifth icon reaches the target.
  auto count = std::make_shared<Count>(Count{before, static_cast<std::int64_t>(before) + amount,
                                             (amount + FlyPieces - 1) / FlyPieces, amount, amount});
  OpenFly(ItemType::BattleGem, [count] {
    const std::int64_t from = count->current;
    count->current += count->step;
    const bool reached = count->current >= count->target;
    // The sixth icon is past the target too, but it announces 0 because the fifth has cleared the
    // amount.
    if (reached) {
      BattleScreenKit::Fire(nullptr, PlayBattleGemAnim::Create(false, count->gemsToAnnounce));
      count->gemsToAnnounce = 0;
    }
    // The main form ignores COIN-typed counter steps from here; they keep the record of the flight.
    BattleScreenKit::Fire(nullptr, ItemUIChangeEventArgs::Create(from, count->amount, false, reached, ItemType::COIN));
  });
}

void UILuckBagAwardForm::OnCloseClick() {
  BattleScreenKit::PlayClick();
  Close();
}

void UILuckBagAwardForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // Moving the serial on makes the answer of a video still running count as stale.
  ++openSerial_;
  // Undoes the freeze from OnOpen on each way out: after a grant, by the close button or at
  // shutdown.
  Platform::Time::SetTimeScale(1);
  if (Platform::Button* ad = adButton_.Get()) ad->onClick().RemoveListener(adListener_);
  if (Platform::Button* close = closeButton_.Get()) close->onClick().RemoveListener(closeListener_);
  UGuiFormEx::OnClose(isShutdown, userData);
}

}  // namespace Corvel
