/*
 * Draws one bless kind and runs its activation. ConfigureCell has to come first: it fetches the
 * saved record and the table, draws through RefreshUI and hooks up the buttons and the ticket
 * event. A free click, or a video watched to its reward, ends in AfterActivation, which starts the
 * bless, saves and redraws. While shouldUpdate is set, Update moves the countdown each frame, and
 * it redraws the whole cell once when the bless runs out.
 */
#include "screens/meta/bless/UIBlessCell.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "data/modules/DataBless.h"
#include "data/player/DataPlayer.h"
#include "data/player/PlayerBlessData.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/battle/RewardedVideoOffer.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entities/EventSubscriber.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/PlayerTicketSkipAdChangeEventArgs.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/util/BIorF.h"
#include "shell/util/TimeUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBlessCell)

using Data::EnumBlessType;
using Platform::Log;
using Platform::Framework::EventHandler;

namespace {

// Takes over the event: it is either handed to the event component or, when there is none, given
// back to the reference pool so that it is not lost.
void Fire(Platform::Framework::GameEventArgs* e) {
  if (GameEntry::Event == nullptr) {
    Platform::Framework::ReferencePool::Release(e);
    return;
  }
  GameEntry::Event->Fire(nullptr, e);
}

void PlayButtonSound() {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, EnumSound::button);
}

std::string Word(int wordId) { return Platform::LocalizationPackage::Instance().GetText(wordId); }

void SetActive(Platform::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void UIBlessCell::Awake() {
  // Maps each bless kind to the shop row whose video offer activates it. A kind without an entry
  // here is logged and refused in OnAdBlessBtnClick.
  blessTypeToShopDic = {{EnumBlessType::Attack, Data::EnumShop::AdBlessAtk},
                        {EnumBlessType::Health, Data::EnumShop::AdBlessHp},
                        {EnumBlessType::Income, Data::EnumShop::AdBlessCoin}};
  Bind();
}

void UIBlessCell::Bind() {
  // Awake and ConfigureCell both call Bind, so whichever runs first does the lookup and later
  // calls return here. Widgets are found by their names in the layout; a renamed node has to be
  // renamed here too.
  if (uiBehavior != nullptr) return;
  uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (uiBehavior == nullptr) uiBehavior = gameObject().AddComponent<UIBehavior>();
  uiBehavior->Build();
  activeBg = uiBehavior->FindGameObject("active_bg");
  negativeBg = uiBehavior->FindGameObject("negative_bg");
  title = uiBehavior->FindTextMeshProUGUI("title");
  effectText = uiBehavior->FindTextMeshProUGUI("effect_text");
  countdownText = uiBehavior->FindTextMeshProUGUI("countdown_text");
  levelSlider = uiBehavior->FindSlider("level_slider");
  levelProgressText = uiBehavior->FindTextMeshProUGUI("level_progress_text");
  levelText = uiBehavior->FindTextMeshProUGUI("level_text");
  countdownBg = uiBehavior->FindGameObject("countdown_bg");
  countdownSlider = uiBehavior->FindSlider("countdown_slider");
  countdownTimeText = uiBehavior->FindTextMeshProUGUI("countdown_time_text");
  freeBtn = uiBehavior->FindButton("bless_free_btn");
  freeBtnText = uiBehavior->FindTextMeshProUGUI("free_btn_text");
  adBtn = uiBehavior->FindButton("bless_ad_btn");
  adBtnText = uiBehavior->FindTextMeshProUGUI("ad_btn_text");
  adImg = uiBehavior->FindGameObject("ad_img");
  adTicketImg = uiBehavior->FindGameObject("adTicket_img");
}

// Runs again each time the popup opens, so every step must be repeatable. Without a saved record
// or a bless table it stops before drawing or binding anything and switches the per-frame update
// off.
void UIBlessCell::ConfigureCell(EnumBlessType blessType) {
  Bind();
  _blessType = blessType;
  if (GameEntry::Data) {
    dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>();
    dataBless = GameEntry::Data->GetData<Data::DataBless>();
  }
  _bless = dataPlayer ? dataPlayer->GetPlayerBlessData(blessType) : nullptr;
  _blessTime = GameEntry::Config ? GameEntry::Config->GetInt(Data::PlayerBlessData::BlessTimeConfigName) : 0;
  if (_bless == nullptr || dataBless == nullptr) {
    Log::Error("UIBlessCell: bless {0} has no saved state or no bless table; the cell stays as laid out.",
               static_cast<int>(blessType));
    shouldUpdate = false;
    return;
  }
  // Whole minutes by integer division: a duration of 1800 shows 30, and 90 shows 1.
  if (countdownText != nullptr)
    countdownText->SetText(fmt::format("{0}{1}", _blessTime / 60, Word(CountdownTextWord)));
  RefreshUI();
  for (Platform::Text* text : {title, effectText, countdownText, freeBtnText, adBtnText})
    if (text != nullptr) LocalizationText::UpdateLocalTextUI(text);
  if (freeBtn != nullptr) {
    // Cleared before adding, because listeners left from an earlier opening would make one click
    // activate the bless several times.
    freeBtn->onClick().RemoveAllListeners();
    freeBtn->onClick().AddListener([this] { OnFreeBlessBtnClick(); });
  }
  if (adBtn != nullptr) {
    adBtn->onClick().RemoveAllListeners();
    adBtn->onClick().AddListener([this] { OnAdBlessBtnClick(); });
  }
  if (freeBtnText != nullptr) freeBtnText->SetText(Word(FreeBtnTextWord));
  if (adBtnText != nullptr) adBtnText->SetText(Word(AdBtnTextWord));
  // A bless that is already running needs the countdown from the first frame; otherwise Update
  // stays idle until an activation sets the flag.
  shouldUpdate = _bless->CheckIsBlessing();
  if (eventSubscriber == nullptr) eventSubscriber = EventSubscriber::Create(this);
  // The subscriber is kept between openings, so old subscriptions are dropped first; otherwise one
  // ticket change would redraw the cell once per past opening.
  eventSubscriber->UnSubscribeAll();
  eventSubscriber->Subscribe(PlayerTicketSkipAdChangeEventArgs::EventId(),
                             EventHandler(this, &UIBlessCell::OnTicketChange));
}

// Redraws everything that depends on the record, so it can be called after any change to the bless
// or the tickets. It only reads state and leaves shouldUpdate to its callers.
void UIBlessCell::RefreshUI() {
  if (_bless == nullptr) return;
  const bool active = _bless->CheckIsBlessing();
  SetActive(activeBg, active);
  SetActive(negativeBg, !active);
  const auto titleWord = Data::DataPlayer::BlessTitleWords.find(_blessType);
  if (title != nullptr && titleWord != Data::DataPlayer::BlessTitleWords.end()) title->SetText(Word(titleWord->second));
  const Data::BlessData* level = dataBless ? dataBless->GetBlessData(_bless->blessLevel) : nullptr;
  // A level without a table row skips only the bonus and experience parts; the level number,
  // countdown and buttons below are still brought up to date.
  if (level == nullptr) {
    Log::Error("UIBlessCell: bless level {0} has no Bless row; its bonus and experience stay as laid out.",
               _bless->blessLevel);
  } else {
    const auto effectWord = Data::DataPlayer::BlessEffectWords.find(_blessType);
    // The table holds a fraction and the label a percentage: 0.5 becomes 0.5 * 100 = 50, shown as
    // +50%.
    if (effectText != nullptr && effectWord != Data::DataPlayer::BlessEffectWords.end())
      effectText->SetText(fmt::format("{0} <color=#ffdb15>+{1}%</color>", Word(effectWord->second),
                                      BIorF::FloatText(level->GetMultipleByType(_blessType) * 100.0f)));
    // With 30 experience gathered out of 120, the bar stands at 0.25 and the text reads 30/120.
    const int exp = level->EXP();
    // A level that needs no experience reads as an empty bar, not a division by zero.
    if (levelSlider != nullptr)
      levelSlider->SetValue(exp > 0 ? static_cast<float>(_bless->blessExp) / static_cast<float>(exp) : 0.0f);
    if (levelProgressText != nullptr) levelProgressText->SetText(fmt::format("{0}/{1}", _bless->blessExp, exp));
  }
  if (levelText != nullptr) levelText->SetText(std::to_string(_bless->blessLevel));
  SetActive(countdownBg, active);
  UpdateCountdown(TimeUtility::GetCurrentLocalTimeStamp());
  // Both buttons are hidden while the bless runs. Otherwise exactly one shows: the free one while
  // canFreeActive is set, else the video one.
  if (freeBtn != nullptr) freeBtn->gameObject().SetActive(!active && _bless->canFreeActive);
  if (adBtn != nullptr) adBtn->gameObject().SetActive(!active && !_bless->canFreeActive);
  // Chooses the icon on the video button: the ticket picture when at least one skip ticket is
  // held, else the video picture.
  const bool hasTicket = dataPlayer != nullptr && dataPlayer->GetSkipAdTicketCount() > 0;
  SetActive(adImg, !hasTicket);
  SetActive(adTicketImg, hasTicket);
}

// Works from the stored start time rather than a running counter, so skipped frames cause no
// drift. With a duration of 600 and 150 elapsed, the slider stands at 1 - 150/600 = 0.75 and the
// text is given 450.
void UIBlessCell::UpdateCountdown(std::int64_t now) {
  if (_bless == nullptr) return;
  const std::int64_t elapsed = now - _bless->lastActiveTime;
  if (countdownSlider != nullptr) {
    // A zero or negative duration gives an empty bar instead of a division by zero. The clamp
    // below keeps the bar within 0 and 1 once the time is over or if the clock is behind the start
    // time.
    const float left = _blessTime > 0 ? 1.0f - static_cast<float>(elapsed) / static_cast<float>(_blessTime) : 0.0f;
    countdownSlider->SetValue(std::clamp(left, 0.0f, 1.0f));
  }
  if (countdownTimeText != nullptr)
    countdownTimeText->SetText(TimeUtility::FormatDownTime2(_bless->lastActiveTime + _blessTime - now));
}

void UIBlessCell::Update() {
  if (!shouldUpdate || _bless == nullptr) return;
  if (_bless->CheckIsBlessing()) {
    UpdateCountdown(TimeUtility::GetCurrentLocalTimeStamp());
    return;
  }
  // The flag is cleared so that the switch back to the activation buttons is drawn once, not on
  // every later frame.
  shouldUpdate = false;
  RefreshUI();
}

void UIBlessCell::OnFreeBlessBtnClick() {
  if (_bless == nullptr || dataPlayer == nullptr) return;
  // The free use is spent before AfterActivation, so the save inside it already includes the
  // change.
  _bless->canFreeActive = false;
  AfterActivation();
  PlayButtonSound();
  Fire(RefreshBattlePrepareFormRedPointEventArgs::Create());
}

void UIBlessCell::OnAdBlessBtnClick() {
  PlayButtonSound();
  const auto shopRow = blessTypeToShopDic.find(_blessType);
  if (shopRow == blessTypeToShopDic.end()) {
    Log::Error("UIBlessCell: bless {0} has no video offer.", static_cast<int>(_blessType));
    return;
  }
  // The cell may be gone when a video answers.
  Platform::ComponentRef<UIBlessCell> self(this);
  RewardedVideoOffer::Watch(shopRow->second, [self](bool earned) {
    if (UIBlessCell* cell = self.Get()) cell->VideoAdCallBack(earned);
  });
}

// Reached through the video offer's answer. Without the reward nothing changes; with it the
// activation follows the same path as the free one but leaves canFreeActive alone and also
// announces the watched video.
void UIBlessCell::VideoAdCallBack(bool earned) {
  if (!earned) {
    Log::Warning("观看广告中断");
    return;
  }
  if (_bless == nullptr || dataPlayer == nullptr) return;
  AfterActivation();
  Fire(RefreshBattlePrepareFormRedPointEventArgs::Create());
  Fire(WatchAdSucceedEventArgs::Create());
}

// Callers must have checked _bless and dataPlayer, as neither is tested here. The record is
// activated first because both the save and the redraw read it.
void UIBlessCell::AfterActivation() {
  _bless->ActiveBless();
  dataPlayer->SaveData();
  RefreshUI();
  shouldUpdate = true;
}

void UIBlessCell::OnTicketChange(const void*, Platform::Framework::GameEventArgs&) { RefreshUI(); }

void UIBlessCell::OnDisable() {
  // Stops ticket events while the cell is disabled; the next ConfigureCell subscribes again.
  if (eventSubscriber != nullptr) eventSubscriber->UnSubscribeAll();
}

void UIBlessCell::OnDestroy() {
  if (eventSubscriber == nullptr) return;
  eventSubscriber->UnSubscribeAll();
  // Unsubscribed first, so the pooled object carries no handler pointing at this cell. The
  // exchange clears the field, leaving no pointer to an object that the pool may hand out again.
  Platform::Framework::ReferencePool::Release(std::exchange(eventSubscriber, nullptr));
}

}  // namespace Corvel
