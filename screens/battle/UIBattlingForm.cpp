/*
 * Keeps the running totals of a battle and shows them: food, coins, red bottles, army size, and
 * the chest, boss and speed-up timers. OnInit binds the widgets once, and OnOpen resets the run,
 * announces the starting amounts and starts listening. Drops and unit changes arrive as events,
 * are added to the totals, and go out again as change events that the upgrade cells listen to.
 * Unlocking takes two steps: the button takes the food and opens a choice, and UnlockUnit later
 * adds the cell, with choosingUnit_ linking both. OnUpdate runs the timers of the current level
 * type.
 */
#include "screens/battle/UIBattlingForm.h"

#include <cmath>

#include "battle/control/LevelControl.h"
#include "data/modules/DataLevel.h"
#include "data/modules/DataUnit.h"
#include "data/modules/DungeonEventData.h"
#include "data/modules/UnitData.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/StringUtility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/TemplateReference.h"
#include "platform/ui/Text.h"
#include "screens/battle/BattleScreenKit.h"
#include "screens/battle/InBattleUpgradeRules.h"
#include "screens/battle/RewardedVideoOffer.h"
#include "screens/battle/UIBattleUnitUpgradeInfoCell.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleCoinChangeEventArgs.h"
#include "shell/events/BattleFoodChangeEventArgs.h"
#include "shell/events/BattleFormOurUnitMaxNumChangeEventArgs.h"
#include "shell/events/BattleFormOurUnitNumEventArgs.h"
#include "shell/events/BattleRedBottleChangeEventArgs.h"
#include "shell/events/BattleSpeedUpBonusNumChangeEvent.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/BattleUnitUpgradeEventArgs.h"
#include "shell/events/BattlingFormUnlockNewUnitEventArgs.h"
#include "shell/events/BossLevelStateEventArgs.h"
#include "shell/events/ChangeOurUnitNumEventArgs.h"
#include "shell/events/ChooseUnitCellEventArgs.h"
#include "shell/events/CoinDropEventArgs.h"
#include "shell/events/DailyTaskValueChangeEventArgs.h"
#include "shell/events/DungeonLevelEnemyDieEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/LevelSpeedUpEventArgs.h"
#include "shell/events/LoadBossLevelEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/PlayBattleGemAnim.h"
#include "shell/events/RedBottleDropEventArgs.h"
#include "shell/events/RefreshSpeedUpButtonState.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/ISceneSkeletonAnimation.h"
#include "shell/forms/UIBattlingParam.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIMaskForm.h"
#include "shell/procedures/ProcedureLevel.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBattlingForm)

using Data::DailyTaskType;
using Data::EnumEffectType;
using Data::LevelType;
using Platform::Log;
using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;

namespace {

// Word ids of the HUD's texts.
constexpr int kTargetInfoWord = 52;
constexpr int kBossIncomingWord = 360;
// Pairs a child's name with the word shown in it. SetLanguage walks the table at each opening, so
// a text that does not change during battle needs only a row here.
struct FixedText {
  const char* child;
  int wordId;
};
constexpr FixedText kFixedTexts[] = {
    {"ad_not_ready_text", 53}, {"TaskInfo", 54},    {"ArmyDisplayText", 55},     {"UnitText", 57},
    {"PowerText", 58},         {"HealthText", 59}, {"AtkSpeedText", 60},        {"UnlockNewUnitText", 63},
};

constexpr Platform::Color kUnaffordable(1, 0.2627451f, 0.2627451f, 1);

// The kinds a run starts with locked, in the order the turntable offers them.
constexpr int kLockedAtStart[] = {2, 3, 4, 5};

// The daily task of unlocking each kind, besides UnlockNewUnit.
std::optional<DailyTaskType> UnlockTaskOf(int unitId) {
  // A kind without a task of its own gives no value, and UnlockUnit then reports just the general
  // unlock task.
  switch (unitId) {
    case 2: return DailyTaskType::UnlockArcher;
    case 3: return DailyTaskType::UnlockBlade;
    case 4: return DailyTaskType::UnlockCannon;
    case 5: return DailyTaskType::UnlockHealer;
    default: return std::nullopt;
  }
}

float EffectValue(const Data::EffectLayer& layer, EnumEffectType type) { return Data::GetEffectEntry(layer, type).value; }

// Accepts null, so lookups can be chained without a test at each step.
Platform::Text* TextOf(Platform::GameObject* object) {
  return object != nullptr ? object->GetComponent<Platform::Text>() : nullptr;
}

}  // namespace

// ---- set-up ----

void UIBattlingForm::Deserialize(const nlohmann::ordered_json& fields) {
  UGuiFormEx::Deserialize(fields);
  auto it = fields.find("unitUpgradeCellTemplate");
  // The template is made only when the field is an object. Without it UnlockUnit still unlocks the
  // kind and sends its troop, but logs that no cell could be made.
  if (it != fields.end() && it->is_object())
    unitUpgradeCellTemplate_ = std::make_shared<Platform::ObjectTemplate>("UIBattleUnitUpgradeInfoCell", *it);
}

void UIBattlingForm::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  UGuiFormEx::OnTemplateLinked(fields);
  // Debug cheats: only templates made for testing carry these fields.
  if (fields.contains("debugOurUnitInput"))
    debugOurUnitInput_ = Platform::TemplateReference::ReadComponent<Platform::InputField>(*this, fields, "debugOurUnitInput");
  if (fields.contains("debugEnemyInput"))
    debugEnemyInput_ = Platform::TemplateReference::ReadComponent<Platform::InputField>(*this, fields, "debugEnemyInput");
}

void UIBattlingForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  gemFlyAnimDistance = GemFlyAnimDistance;
  // OnOpen uses this flag up, so the count of units already on the field is requested for the
  // first opening after OnInit only.
  firstOpening_ = true;
  BindWidgets();
}

// Looks up every widget by name and keeps it in a ref. A missing one is logged at most, not fatal:
// the code that uses a widget tests its ref first. A renamed child therefore shows up as an error
// line and a dead part of the HUD, not as a crash.
void UIBattlingForm::BindWidgets() {
  _uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  _uiBehavior->Build();
  const UIBehavior& ui = *_uiBehavior;
  const std::pair<const char*, Platform::ComponentRef<Platform::Button>*> buttons[] = {
      {"pause_btn", &pauseButton_},
      {"UnlockNewUnitButton", &unlockButton_},
      {"treasure_chest_btn", &chestButton_},
      {"speed_up_btn", &speedUpButton_},
  };
  // The table holds pointers to the members, so the assignment in the loop fills the form's own
  // refs.
  for (auto& [childName, slot] : buttons) {
    *slot = ui.FindButton(childName);
    if (!*slot) Log::Error("UIBattlingForm has no button \"{0}\".", childName);
  }
  if (Platform::GameObject* cell = ui.FindGameObject("UIUpgradeInfoCell"))
    firstCell_ = cell->GetComponent<UIBattleUnitUpgradeInfoCell>();
  if (!firstCell_) Log::Error("UIBattlingForm has no first upgrade cell \"UIUpgradeInfoCell\".");
  spawnGuideTarget_ = ui.FindGameObject("UnitUpgradeInfo");
  speedUpTimeDisplay_ = ui.FindGameObject("speed_up_time_display");
  speedUpForeverDisplay_ = ui.FindGameObject("speed_up_forever_display");
  speedUpButtonObject_ = ui.FindGameObject("speed_up_btn");
  gemPopUp_ = ui.FindGameObject("gem_pop_up");
  targetInfoText_ = ui.FindTextMeshProUGUI("target_info_text");
  countdownText_ = ui.FindTextMeshProUGUI("time_count_down_text");
  armyNumText_ = ui.FindTextMeshProUGUI("ArmyNumText");
  // For texts that sit below another widget. A null root gives null, so a missing button or popup
  // also leaves its text unset.
  auto textUnder = [](Platform::GameObject* root, const char* path) -> Platform::Text* {
    Platform::Transform* child = root != nullptr ? root->transform().Find(path) : nullptr;
    return child != nullptr ? TextOf(&child->gameObject()) : nullptr;
  };
  unlockPriceText_ = textUnder(unlockButton_ ? &unlockButton_->gameObject() : nullptr, "Unlock/UnlockNeedNum");
  speedUpText_ = textUnder(speedUpForeverDisplay_.Get(), "speed_up_text");
  gemNumText_ = textUnder(gemPopUp_.Get(), "gem/gem_num");
  adIcon_ = ui.FindImage("ad_icon");
  adTicketIcon_ = ui.FindImage("ad_ticket_icon");
  // The chest's animated child holds the fill of its tap window.
  for (Platform::Transform* child : chestButton_ ? chestButton_->transform().children() : std::vector<Platform::Transform*>{}) {
    for (const auto& component : child->gameObject().components()) {
      // The animation is recognized by its interface, not by name. The raw pointer does not tell
      // whether its object still exists, so the object is kept in a ref beside it and tested
      // before the animation is played.
      if (auto* animation = dynamic_cast<ISceneSkeletonAnimation*>(component.get())) {
        chestAnimation_ = animation;
        chestAnimationObject_ = &child->gameObject();
      }
    }
    if (Platform::Transform* fill = child->Find("go_in_btn/icon/Image"))
      chestFill_ = fill->gameObject().GetComponent<Platform::Image>();
  }
  // The flags are computed when this table is built, so it has to stay below all the lookups
  // above.
  const std::pair<const char*, bool> required[] = {
      {"target_info_text", static_cast<bool>(targetInfoText_)}, {"time_count_down_text", static_cast<bool>(countdownText_)},
      {"ArmyNumText", static_cast<bool>(armyNumText_)},         {"Unlock/UnlockNeedNum", static_cast<bool>(unlockPriceText_)},
      {"speed_up_text", static_cast<bool>(speedUpText_)},       {"gem/gem_num", static_cast<bool>(gemNumText_)},
      {"go_in_btn/icon/Image", static_cast<bool>(chestFill_)},  {"gem_pop_up", static_cast<bool>(gemPopUp_)},
  };
  for (const auto& [childName, found] : required)
    if (!found) Log::Error("UIBattlingForm has no \"{0}\".", childName);
}

UIBattleUnitUpgradeInfoCell* UIBattlingForm::firstCell() const { return firstCell_.Get(); }

std::vector<UIBattleUnitUpgradeInfoCell*> UIBattlingForm::Cells() const {
  std::vector<UIBattleUnitUpgradeInfoCell*> cells;
  // The container is looked up in OnOpen, so before the first opening the list is empty.
  if (Platform::GameObject* container = upgradeContainer_.Get())
    for (UIBattleUnitUpgradeInfoCell* cell : container->GetComponentsInChildren<UIBattleUnitUpgradeInfoCell>(true))
      cells.push_back(cell);
  return cells;
}

// ---- opening and closing ----

void UIBattlingForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  isOpen_ = true;
  // Comes before the rest because isWin and currentLevelType decide which totals are reset and
  // which timers run.
  UpdateLevelInfo(Platform::UserDataAs<UIBattlingParam>(userData));

  // A main line battle counts coins, the other level types count red bottles. After a win the
  // total carries on; otherwise it starts at 0. Either way the event goes out, so listeners begin
  // with the right amount.
  if (currentLevelType == LevelType::MainLine) {
    if (!isWin) battleCoinGot = BIorF(0);
    BattleScreenKit::Fire(this, BattleCoinChangeEventArgs::Create(battleCoinGot));
  } else {
    if (!isWin) battleRedBottleGot = 0;
    BattleScreenKit::Fire(this, BattleRedBottleChangeEventArgs::Create(battleRedBottleGot));
  }

  treasureChestCDTime = TreasureChestCdTime;
  treasureChestWaitTime = TreasureChestWaitTime;
  bossLevelComingTime = BossLevelComingTimeMax;
  hasTriggered10SecondWarning = false;
  unlockUnitList.clear();
  // The first kind counts as number 1, so the first purchase unlocks number 2. UnlockPrice reads
  // this count, and each new cell gets it for its prices and values.
  unlockUnitNum = 1;
  BattleScreenKit::Fire(this, BattlingFormUnlockNewUnitEventArgs::Create(unlockUnitNum));
  currentUnitNum = 0;
  // Takes the old flag and clears it in one step; the count itself waits for the next OnUpdate.
  countFieldOnNextUpdate_ = std::exchange(firstOpening_, false);
  isShowGuide = false;
  choosingUnit_ = false;
  lockUnitDataDic.clear();
  Data::DataUnit* units = BattleScreenKit::Units();
  for (int unitId : kLockedAtStart) {
    // A missing row is left out of the map, so the pointers in it are not null and the kind is not
    // offered.
    const Data::UnitData* data = units != nullptr ? units->GetUnitData(unitId) : nullptr;
    if (data == nullptr) {
      Log::Error("Unit row {0} is missing; it can not be unlocked in battle.", unitId);
      continue;
    }
    lockUnitDataDic[unitId] = data;
  }

  Data::DataPlayer* player = BattleScreenKit::Player();
  // Loaded before the food and the unit cap below, which are both computed from these layers.
  // Without a player the layers are empty.
  cardEffect = player != nullptr ? player->GetEffectsFromCard() : Data::EffectLayer{};
  workshopEffect = player != nullptr ? player->GetEffectsFromWorkshop() : Data::EffectLayer{};

  // Food left over from a won level is kept; any other opening starts with the workshop's starting
  // food.
  if (!isWin) battleFoodGot = BIorF(EffectValue(workshopEffect, EnumEffectType::StartFood));
  FireFood();

  // Only the card's share loses its fraction here: a workshop value of 20 and a card value of 2.7
  // give 20 + 2 = 22.
  unitMaxNum = EffectValue(workshopEffect, EnumEffectType::MaxUnit) +
               std::trunc(EffectValue(cardEffect, EnumEffectType::MaxUnit));
  BattleScreenKit::Fire(this, BattleFormOurUnitMaxNumChangeEventArgs::Create(static_cast<int>(unitMaxNum)));

  AddListeners();
  if (UIBattleUnitUpgradeInfoCell* cell = firstCell())
    cell->UpdateUnitInfo(units != nullptr ? units->GetUnitData(FirstUnitId) : nullptr, 1);

  upgradeContainer_ = _uiBehavior != nullptr ? _uiBehavior->FindGameObject("Upgrade") : nullptr;
  if (!upgradeContainer_) Log::Error("UIBattlingForm has no \"Upgrade\" container.");
  SubscribeEvents();
  // Must come before RefreshUnlockButton, which returns early for an inactive button. The previous
  // run may have hidden it after the last kind was unlocked.
  if (Platform::Button* unlock = unlockButton_.Get()) unlock->gameObject().SetActive(!lockUnitDataDic.empty());

  RefreshAdIcons();
  RefreshArmyNum();
  RefreshSpeedUpDisplay();
  if (Platform::Button* chest = chestButton_.Get()) chest->gameObject().SetActive(false);
  // A fill of 1 means the whole tap window is left.
  if (Platform::Image* fill = chestFill_.Get()) fill->SetFillAmount(1);
  RefreshUnlockButton();
  RefreshTargetInfoAtOpening();
  CheckGuide();
  SetLanguage();
  // Runs after the texts are set, so the layout is computed with this run's content.
  RebuildUpgradeLayout();
  if (GameEntry::Sound != nullptr) SoundExtension::PlayMusic(*GameEntry::Sound, EnumSound::BGM);
}

void UIBattlingForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  isOpen_ = false;
  // At shutdown the world is going away with every cell in it.
  if (!isShutdown)
    for (const Platform::GameObjectRef& cell : unlockUnitList)
      if (Platform::GameObject* object = cell.Get()) object->world().Destroy(object);
  // The refs are dropped at shutdown too, where the cells themselves are not destroyed here.
  unlockUnitList.clear();
  RemoveListeners();
  if (Platform::GameObject* popUp = gemPopUp_.Get()) {
    // A slide cut off halfway would leave the popup displaced, and the next slide starts from its
    // current x. Killing the tween first keeps it from moving the popup again after the reset.
    Platform::Tweens::Kill(Platform::TweenKey(popUp));
    popUp->transform().SetLocalPosition({0, 0, 0});
  }
  Platform::Tweens::Kill(Platform::TweenKey(this));
  // The id is set when the boss countdown sound starts, so the sound does not run on after the
  // form has closed early.
  if (soundSerialId && GameEntry::Sound != nullptr && !isShutdown) GameEntry::Sound->StopSound(*soundSerialId);
  soundSerialId.reset();
  UGuiFormEx::OnClose(isShutdown, userData);
}

void UIBattlingForm::AddListeners() {
  // Clearing first lets this be called at every opening without one click running its action
  // twice.
  RemoveListeners();
  const std::pair<const Platform::ComponentRef<Platform::Button>*, void (UIBattlingForm::*)()> actions[] = {
      {&pauseButton_, &UIBattlingForm::OnPauseClick},
      {&unlockButton_, &UIBattlingForm::OnUnlockNewUnitClick},
      {&chestButton_, &UIBattlingForm::OnTreasureChestClick},
      {&speedUpButton_, &UIBattlingForm::OnSpeedUpClick},
  };
  // Each listener is stored with its button and id, which is all RemoveListeners needs to detach
  // it.
  for (const auto& [ref, action] : actions)
    if (Platform::Button* button = ref->Get())
      buttonListeners_.emplace_back(button, button->onClick().AddListener([this, action] { (this->*action)(); }));
  const std::pair<const Platform::ComponentRef<Platform::InputField>*, bool> inputs[] = {
      {&debugOurUnitInput_, false}, {&debugEnemyInput_, true}};
  for (const auto& [ref, isEnemy] : inputs) {
    Platform::InputField* input = ref->Get();
    // These inputs exist only in testing templates, so a missing one is normal and not logged.
    if (input == nullptr) continue;
    const bool enemy = isEnemy;
    inputListeners_.emplace_back(input, input->onEndEdit().AddListener([this, enemy](const std::string& text) {
      // Input that is not a whole number is ignored. A number is sent as a unit id, for our side
      // or the enemy's depending on the field.
      int unitId = 0;
      if (Platform::StringUtility::TryParseInt(text, unitId))
        BattleScreenKit::Fire(this, SendTroopEventArgs::Create(unitId, enemy));
    }));
  }
}

void UIBattlingForm::RemoveListeners() {
  // The refs are asked again at removal, since a button or input may have been destroyed since it
  // was bound. The lists are cleared in any case, so a second call finds nothing to do.
  for (const auto& [button, id] : buttonListeners_)
    if (Platform::Button* alive = button.Get()) alive->onClick().RemoveListener(id);
  buttonListeners_.clear();
  for (const auto& [input, id] : inputListeners_)
    if (Platform::InputField* alive = input.Get()) alive->onEndEdit().RemoveListener(id);
  inputListeners_.clear();
}

void UIBattlingForm::SubscribeEvents() {
  const std::pair<int, EventHandler> handlers[] = {
      {BattleStateChangedEventArgs::EventId(), EventHandler(this, &UIBattlingForm::OnBattleStateChanged)},
      {ChooseUnitCellEventArgs::EventId(), EventHandler(this, &UIBattlingForm::OnChooseUnitCell)},
      {RefreshSpeedUpButtonState::EventId(), EventHandler(this, &UIBattlingForm::OnRefreshSpeedUpButtonState)},
      {CoinDropEventArgs::EventId(), EventHandler(this, &UIBattlingForm::OnCoinDrop)},
      {FoodDropEventArgs::EventId(), EventHandler(this, &UIBattlingForm::OnFoodDrop)},
      {RedBottleDropEventArgs::EventId(), EventHandler(this, &UIBattlingForm::OnRedBottleDrop)},
      {ChangeOurUnitNumEventArgs::EventId(), EventHandler(this, &UIBattlingForm::OnChangeOurUnitNum)},
      {BossLevelStateEventArgs::EventId(), EventHandler(this, &UIBattlingForm::OnBossLevelState)},
      {DungeonLevelEnemyDieEventArgs::EventId(), EventHandler(this, &UIBattlingForm::OnDungeonLevelEnemyDie)},
      {BattleSpeedUpBonusNumChangeEvent::EventId(), EventHandler(this, &UIBattlingForm::OnSpeedUpBonusNumChange)},
      {PlayBattleGemAnim::EventId(), EventHandler(this, &UIBattlingForm::OnPlayBattleGemAnim)},
  };
  // These handlers are attached late in OnOpen, after the totals and widgets they work on have
  // been set up.
  for (const auto& [id, handler] : handlers) Subscribe(id, handler);
}

void UIBattlingForm::SetLanguage() {
  if (_uiBehavior == nullptr) return;
  for (const FixedText& text : kFixedTexts)
    BattleScreenKit::SetText(_uiBehavior->FindTextMeshProUGUI(text.child), BattleScreenKit::Word(text.wordId));
}

void UIBattlingForm::UpdateLevelInfo(UIBattlingParam* param) {
  // Without a parameter the form keeps the level data and isWin of its last opening.
  if (param != nullptr) {
    isWin = param->IsWin;
    currentLevelType = param->BattleType;
    currentEpisode = param->CurrentEpisode;
    currentLevel = param->CurrentLevel;
    bossEventMainLineLevel = param->CurrentBossMainLineLevel;
  }
  // Only a dungeon has a kill target; the other types leave the text to RefreshTargetInfoAtOpening
  // and the boss countdown.
  if (currentLevelType != LevelType::Dungeon) return;
  Data::DataLevel* levels = BattleScreenKit::Levels();
  const Data::DungeonEventData* dungeon = levels != nullptr ? levels->GetDungeonEventData(currentLevel) : nullptr;
  if (dungeon == nullptr) Log::Error("DungeonEvent row {0} is missing; the kill target is 0.", currentLevel);
  // A missing row leaves a target of 0 and the battle goes on. The kill count starts again at each
  // opening.
  allDungeonLevelEnemyNum = dungeon != nullptr ? dungeon->EnemyCount() : 0;
  dungeonLevelEnemyKilledNum = 0;
  BattleScreenKit::SetText(targetInfoText_.Get(), BattleScreenKit::WordFormat(kTargetInfoWord, dungeonLevelEnemyKilledNum,
                                                                              allDungeonLevelEnemyNum));
}

// ---- refreshes ----

void UIBattlingForm::FireFood() { BattleScreenKit::Fire(this, BattleFoodChangeEventArgs::Create(battleFoodGot)); }

// Depends only on the number of kinds in play, so it stays the same until a purchase raises
// unlockUnitNum.
float UIBattlingForm::UnlockPrice() const { return InBattleUpgradeRules::UnlockPrice(unlockUnitNum); }

void UIBattlingForm::RefreshArmyNum() {
  // Only the shown count is held to the cap; the count itself follows the field.
  const float shown = std::min(currentUnitNum, unitMaxNum);
  BattleScreenKit::SetText(armyNumText_.Get(), fmt::format("{0}/{1}", static_cast<long long>(shown),
                                                           static_cast<long long>(unitMaxNum)));
}

// Writes price, state and color together. Call it after a change to the food, unlockUnitNum or
// choosingUnit_, since nothing else keeps the button in step. A hidden button means no kind is
// left and is passed over.
void UIBattlingForm::RefreshUnlockButton() {
  Platform::Button* button = unlockButton_.Get();
  if (button == nullptr || !button->gameObject().activeSelf()) return;
  const float price = UnlockPrice();
  BattleScreenKit::SetText(unlockPriceText_.Get(), IntStringUtility::IntToString(static_cast<std::int64_t>(price)));
  // Food must exceed the price: with a price of 100, 100 food is not enough and 101 is.
  // OnUnlockNewUnitClick makes the same comparison, so change both together.
  const bool affordable = battleFoodGot.f > price && !choosingUnit_;
  button->SetInteractable(affordable);
  if (Platform::Text* text = unlockPriceText_.Get()) text->SetColor(affordable ? Platform::Color::White() : kUnaffordable);
}

// Besides showing or hiding the target text, this adds one to the player's count of entries for
// the level type. It therefore belongs to the opening only; as a general refresh it would count
// extra entries.
void UIBattlingForm::RefreshTargetInfoAtOpening() {
  Platform::Text* text = targetInfoText_.Get();
  Data::UserData* user = BattleScreenKit::User();
  switch (currentLevelType) {
    case LevelType::Boss:
      BattleScreenKit::SetActive(text ? &text->gameObject() : nullptr, true);
      if (text != nullptr) text->SetColor(kUnaffordable);
      if (user != nullptr) ++user->BossEnterCount;
      break;
    case LevelType::Dungeon:
      BattleScreenKit::SetActive(text ? &text->gameObject() : nullptr, true);
      if (text != nullptr) text->SetColor(Platform::Color::White());
      if (user != nullptr) ++user->DungeonEnterCount;
      break;
    case LevelType::MainLine:
      BattleScreenKit::SetActive(text ? &text->gameObject() : nullptr, false);
      if (user != nullptr) ++user->MainLineEnterCount;
      break;
  }
}

// Picks the label for a permanent or card speed-up. The card alone gives "x3"; with a timed or
// permanent speed-up as well it gives "x4.5", which is 3 * 1.5. A timed speed-up alone returns no
// label, because the caller shows the countdown for it.
std::optional<std::string> UIBattlingForm::SpeedUpDisplayText(bool cardBonus, float timedSecondsLeft, bool forever) {
  if (cardBonus) return timedSecondsLeft <= 0 && !forever ? "x3" : "x4.5";
  if (forever) return "x1.5";
  return std::nullopt;
}

std::string UIBattlingForm::SpeedUpCountdownText(float seconds) {
  // Fractions are dropped and negative time counts as 0: 125.9 seconds become 125 and read
  // "2m:5s", and -1 reads "0m:0s". The parts are not padded with zeros.
  const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
  return fmt::format("{0}m:{1}s", (whole / 60) % 60, whole % 60);
}

// Shows one of three things: the multiplier label, the countdown, or the button that offers a
// speed-up. A label wins over the other two, so the button is hidden while a card or permanent
// speed-up is active.
void UIBattlingForm::RefreshSpeedUpDisplay() {
  Data::UserData* user = BattleScreenKit::User();
  const float timed = user != nullptr ? user->lastSpeedUpTime : 0;
  const bool forever = user != nullptr && user->hasBuyedSpeedUpForever;
  const std::optional<std::string> multiplier = SpeedUpDisplayText(isInAcceleratorSpeedUp, timed, forever);
  BattleScreenKit::SetActive(speedUpForeverDisplay_.Get(), multiplier.has_value());
  if (multiplier) {
    BattleScreenKit::SetText(speedUpText_.Get(), *multiplier);
    BattleScreenKit::SetActive(speedUpButtonObject_.Get(), false);
    BattleScreenKit::SetActive(speedUpTimeDisplay_.Get(), false);
    return;
  }
  // With time left the countdown replaces the button, and at 0 or below the button comes back.
  BattleScreenKit::SetActive(speedUpButtonObject_.Get(), timed <= 0);
  BattleScreenKit::SetActive(speedUpTimeDisplay_.Get(), timed > 0);
}

void UIBattlingForm::RefreshAdIcons() {
  Data::DataPlayer* player = BattleScreenKit::Player();
  // One ticket is enough to swap the ad icon for the ticket icon; without a player the ad icon is
  // shown.
  const bool ticket = player != nullptr && player->GetSkipAdTicketCount() > 0;
  BattleScreenKit::SetActive(adIcon_ ? &adIcon_->gameObject() : nullptr, !ticket);
  BattleScreenKit::SetActive(adTicketIcon_ ? &adTicketIcon_->gameObject() : nullptr, ticket);
}

void UIBattlingForm::CheckGuide() {
  Data::DataPlayer* player = BattleScreenKit::Player();
  // isShowGuide lets the finger appear once per opening. It is set only after all tests have
  // passed, so a try with too little food or no target is repeated at the next food drop.
  if (player == nullptr || isShowGuide || !player->CheckGuideShouldBeShow(Data::GuideStep::SummonUnit)) return;
  // With 2.9 food the guide waits, with 3 it starts.
  if (battleFoodGot.f < 3) return;
  Platform::GameObject* target = spawnGuideTarget_.Get();
  if (target == nullptr) return;
  isShowGuide = true;
  BattleScreenKit::Fire(this, ShowGuidePrintFingerEventArgs::Create(&target->transform(), Data::GuideStep::SummonUnit));
}

void UIBattlingForm::RebuildUpgradeLayout() {
  Platform::GameObject* container = upgradeContainer_.Get();
  if (container != nullptr && container->rectTransform() != nullptr)
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*container->rectTransform());
}

// ---- buttons ----

void UIBattlingForm::OnPauseClick() {
  BattleScreenKit::PlayClick();
  // Time is not stopped here; the pause form does that when it opens.
  if (GameEntry::UI != nullptr)
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIBattlePauseForm, Platform::UserData(battleCoinGot));
}

void UIBattlingForm::OnUnlockNewUnitClick() {
  BattleScreenKit::PlayClick();
  // Read before unlockUnitNum grows, so the price taken is the one on the button.
  const float price = UnlockPrice();
  // A second tap before the turntable answers, or one the button should not have taken, buys nothing.
  if (choosingUnit_ || lockUnitDataDic.empty() || !(battleFoodGot.f > price)) return;
  battleFoodGot = battleFoodGot - BIorF(price);
  // The amount has a float part and a whole part, and either one below zero sets the total to 0,
  // so no negative food reaches the cells.
  if (battleFoodGot.f < 0 || battleFoodGot.bi.Sign() < 0) battleFoodGot = BIorF(0);
  FireFood();
  ++unlockUnitNum;
  // Set before the refresh, which disables the button while a choice is open. UnlockUnit clears it
  // once a kind from the locked map has been chosen.
  choosingUnit_ = true;
  RefreshUnlockButton();
  // The choice form receives a pointer to this form's own map, not a copy, so the map must stay
  // alive while that form reads it, and an erase in UnlockUnit changes what it points to.
  if (GameEntry::UI != nullptr)
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UILuckyUnitForm,
                            Platform::UserData(static_cast<const LockedUnits*>(&lockUnitDataDic)));
}

void UIBattlingForm::OnTreasureChestClick() {
  BattleScreenKit::PlayClick();
  if (GameEntry::UI != nullptr)
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UILuckBagAwardForm,
                            Platform::UserData(std::vector<int>{currentEpisode, currentLevel}));
  // Taking the chest ends its window at once and restarts both timers, the same state
  // UpdateTreasureChest sets when the window runs out untouched.
  if (Platform::Button* chest = chestButton_.Get()) chest->gameObject().SetActive(false);
  treasureChestCDTime = TreasureChestCdTime;
  treasureChestWaitTime = TreasureChestWaitTime;
}

void UIBattlingForm::OnSpeedUpClick() {
  BattleScreenKit::PlayClick();
  // One offer at a time: the flag stays up until the result arrives, whether the video was earned
  // or not.
  if (speedUpVideoPending_) return;
  speedUpVideoPending_ = true;
  // The result may come after this form is gone. The callback holds a ref instead of relying on
  // the raw pointer, and does nothing when the ref is empty.
  Platform::ComponentRef<UIBattlingForm> self(this);
  RewardedVideoOffer::Watch(Data::EnumShop::AdGameSpeed, [self](bool earned) {
    if (UIBattlingForm* form = self.Get()) form->OnSpeedUpResult(earned);
  });
}

// A reward earned after the form has closed still counts: the time is added and the events are
// sent, and only the widgets are left alone. The steps below the reward run without one too, so a
// refused video also gives back the normal time scale and closes the mask.
void UIBattlingForm::OnSpeedUpResult(bool earned) {
  speedUpVideoPending_ = false;
  if (earned) {
    if (isOpen_) {
      // The button gives way to the countdown right away, without waiting for the next full
      // refresh.
      BattleScreenKit::SetActive(speedUpButtonObject_.Get(), false);
      BattleScreenKit::SetActive(speedUpTimeDisplay_.Get(), true);
    }
    if (Data::DataPlayer* player = BattleScreenKit::Player()) player->AddSpeedUpTime();
    BattleScreenKit::Fire(this, LevelSpeedUpEventArgs::Create(SpeedUpMultiplier));
    BattleScreenKit::Fire(this, DailyTaskValueChangeEventArgs::Create(DailyTaskType::BoostSpeed));
    BattleScreenKit::Fire(this, PassMissionValueChangeEventArgs::Create(Data::PassMissionType::BoostSpeed, 1));
    BattleScreenKit::Fire(this, WatchAdSucceedEventArgs::Create());
  }
  Platform::Time::SetTimeScale(1);
  if (GameEntry::UI != nullptr)
    if (auto* mask = dynamic_cast<UIMaskForm*>(UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIMaskForm)))
      mask->CloseMask();
  // The ticket count is read again after the offer, so the icon matches what the player has left.
  if (isOpen_) RefreshAdIcons();
}

// ---- the frame ----

void UIBattlingForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
  // The exchange clears the request, so the field is counted in one update and not in each frame.
  if (std::exchange(countFieldOnNextUpdate_, false)) AdoptFieldUnitCount();
  // The level type selects the timer: the chest runs in main line battles, the countdown in boss
  // levels, and a dungeon has neither.
  if (currentLevelType == LevelType::MainLine) UpdateTreasureChest(elapseSeconds);
  if (currentLevelType == LevelType::Boss) UpdateBossCountdown(elapseSeconds);
  Data::UserData* user = BattleScreenKit::User();
  if (Platform::Text* text = countdownText_.Get())
    text->SetText(SpeedUpCountdownText(user != nullptr ? user->lastSpeedUpTime : 0));
}

void UIBattlingForm::AdoptFieldUnitCount() {
  ProcedureLevel* procedure = GameEntry::Procedure != nullptr ? GameEntry::Procedure->GetProcedure<ProcedureLevel>() : nullptr;
  const LevelControl* control = procedure != nullptr ? procedure->levelControl : nullptr;
  if (control == nullptr) return;
  // Units announced before the form listened are on the field by now; later ones were heard.
  const float onField = static_cast<float>(control->levelBattlingData.dicOurUnits.size());
  // The field can only raise the count. If 3 units stand there and 1 was heard, the count becomes
  // 3; if 4 were heard, it stays 4.
  if (onField <= currentUnitNum) return;
  currentUnitNum = onField;
  // The upgrade cells need the corrected count as well, because they compare it with the cap
  // before a spawn.
  BattleScreenKit::Fire(this, BattleFormOurUnitNumEventArgs::Create(static_cast<int>(currentUnitNum)));
  RefreshArmyNum();
}

// Runs the chest through a cycle: hidden while the cooldown runs, then visible for a tap window,
// then hidden again with both timers restarted. The button's active state marks the phase, so the
// sound and animation start only in the frame where it appears.
void UIBattlingForm::UpdateTreasureChest(float elapseSeconds) {
  if (treasureChestCDTime > 0) {
    treasureChestCDTime -= elapseSeconds;
    // When the cooldown reaches 0 the code goes on, so the chest appears in the same frame.
    if (treasureChestCDTime > 0) return;
  }
  Platform::Button* chest = chestButton_.Get();
  if (chest == nullptr) return;
  if (!chest->gameObject().activeSelf()) {
    BattleScreenKit::PlaySound(EnumSound::Award_appear);
    chest->gameObject().SetActive(true);
    if (chestAnimation_ != nullptr && chestAnimationObject_.Get() != nullptr) chestAnimation_->AddAnimation(0, "move", false, 0);
  }
  if (treasureChestWaitTime > 0) {
    // Held at 0 so the fill does not turn negative. With a quarter of the window left the fill is
    // 0.25. The frame that reaches 0 still shows the empty fill, and the chest is hidden in the
    // next update.
    treasureChestWaitTime = std::max(treasureChestWaitTime - elapseSeconds, 0.0f);
    if (Platform::Image* fill = chestFill_.Get()) fill->SetFillAmount(treasureChestWaitTime / TreasureChestWaitTime);
    return;
  }
  chest->gameObject().SetActive(false);
  treasureChestCDTime = TreasureChestCdTime;
  treasureChestWaitTime = TreasureChestWaitTime;
}

// Counts down to the boss, then asks once for the boss level to load. After that the user's
// isBossLevel flag takes over, and the updates only keep the text hidden until OnBossLevelState
// reports the end and starts the countdown again.
void UIBattlingForm::UpdateBossCountdown(float elapseSeconds) {
  Platform::Text* text = targetInfoText_.Get();
  if (bossLevelComingTime > 0) {
    bossLevelComingTime -= elapseSeconds;
    // The flag makes the sound start once, in the first frame at 10 seconds or less, and not in
    // each frame after it.
    if (bossLevelComingTime <= 10 && !hasTriggered10SecondWarning) {
      hasTriggered10SecondWarning = true;
      soundSerialId = BattleScreenKit::PlaySound(EnumSound::CountDown);
    }
    // Rounded up, so 9.2 seconds left read 10 and the last second reads 1 rather than 0.
    BattleScreenKit::SetText(text, BattleScreenKit::WordFormat(kBossIncomingWord,
                                                               static_cast<int>(std::ceil(bossLevelComingTime))));
    return;
  }
  Data::UserData* user = BattleScreenKit::User();
  if (user == nullptr) return;
  if (user->isBossLevel) {
    BattleScreenKit::SetActive(text ? &text->gameObject() : nullptr, false);
    return;
  }
  // Set before the event, so the next update sees the boss level as already requested.
  user->isBossLevel = true;
  BattleScreenKit::Fire(this, LoadBossLevelEventArgs::Create(bossEventMainLineLevel, LevelType::Boss, currentEpisode,
                                                             currentLevel));
  BattleScreenKit::PlaySound(EnumSound::Warning);
}

// ---- events ----

void UIBattlingForm::OnBattleStateChanged(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<BattleStateChangedEventArgs*>(&e);
  if (ne == nullptr) return;
  // Only these two states end the HUD; other changes leave it open.
  if (ne->StateAfterChange == BattleState::Stop || ne->StateAfterChange == BattleState::Settlement) Close();
}

void UIBattlingForm::OnChooseUnitCell(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<ChooseUnitCellEventArgs*>(&e);
  if (ne == nullptr) return;
  UnlockUnit(ne->UnitId);
}

// Finishes a purchase whose food OnUnlockNewUnitClick has already taken. The kind leaves the
// locked map, gets its cell, and is then announced. A missing container or template costs only the
// cell: values, troop and tasks are still sent, so the battle itself does not depend on the
// widget.
void UIBattlingForm::UnlockUnit(int unitId) {
  // Only the choice a purchase waits for unlocks a kind: a second tap in the choice is ignored.
  if (!choosingUnit_) {
    Log::Warning("Unit {0} was chosen with no purchase waiting; the choice is ignored.", unitId);
    return;
  }
  auto it = lockUnitDataDic.find(unitId);
  // The purchase stays open here, because choosingUnit_ is still true and a valid choice can
  // follow.
  if (it == lockUnitDataDic.end()) {
    Log::Warning("Unit {0} is not locked in this battle; the choice is ignored.", unitId);
    return;
  }
  choosingUnit_ = false;
  // Taken before the erase, which makes the iterator invalid. The row itself is not owned by the
  // map, so the pointer stays usable.
  const Data::UnitData* data = it->second;
  lockUnitDataDic.erase(it);

  Platform::GameObject* container = upgradeContainer_.Get();
  UIBattleUnitUpgradeInfoCell* cell = nullptr;
  if (container != nullptr && unitUpgradeCellTemplate_ != nullptr) {
    Platform::GameObject* root = unitUpgradeCellTemplate_->Instantiate(gameObject().world(), &container->transform());
    if (root != nullptr) {
      // The root is listed, not the cell, so OnClose destroys everything the template made.
      unlockUnitList.emplace_back(root);
      // Puts the new cell just before the container's last child. With 5 children, the new one
      // included, it moves to index 3 and the former last child keeps index 4.
      root->transform().SetSiblingIndex(container->transform().childCount() - 2);
      // The cell component is on the root's first child, so a change to the template's nesting has
      // to be followed here.
      Platform::Transform* first = root->transform().GetChild(0);
      cell = first != nullptr ? first->gameObject().GetComponent<UIBattleUnitUpgradeInfoCell>() : nullptr;
    }
  }
  if (cell == nullptr) Log::Error("UIBattlingForm could not make an upgrade cell for unit {0}.", unitId);

  BattleScreenKit::Fire(this, BattlingFormUnlockNewUnitEventArgs::Create(unlockUnitNum));
  // The sum has not changed, but the new cell has not heard it yet and would count its food as 0.
  FireFood();
  if (cell != nullptr) cell->UpdateUnitInfo(data, unlockUnitNum);
  for (AttrUpgradeType kind : {AttrUpgradeType::Power, AttrUpgradeType::Health, AttrUpgradeType::AtkSpeed}) {
    // Without a cell the same rule is asked directly with no upgrades bought, which is also what a
    // fresh cell returns.
    const float value = cell != nullptr ? cell->GetUpgradeValue(kind) : InBattleUpgradeRules::Value(kind, unlockUnitNum, 0);
    BattleScreenKit::Fire(this, BattleUnitUpgradeEventArgs::Create(unitId, kind, value));
  }
  // Sends the first unit of the kind, matching the 1 that the new cell shows as its count.
  BattleScreenKit::Fire(this, SendTroopEventArgs::Create(unitId, false));
  // Repeated for the new cell, which would otherwise compare with its default cap of 20.
  BattleScreenKit::Fire(this, BattleFormOurUnitMaxNumChangeEventArgs::Create(static_cast<int>(unitMaxNum)));
  BattleScreenKit::Fire(this, DailyTaskValueChangeEventArgs::Create(DailyTaskType::UnlockNewUnit));
  if (std::optional<DailyTaskType> task = UnlockTaskOf(unitId))
    BattleScreenKit::Fire(this, DailyTaskValueChangeEventArgs::Create(*task));
  RebuildUpgradeLayout();
  // After the last kind the button goes away; otherwise it now shows the next, newly computed
  // price.
  if (lockUnitDataDic.empty()) {
    if (Platform::Button* unlock = unlockButton_.Get()) unlock->gameObject().SetActive(false);
  } else {
    RefreshUnlockButton();
  }
}

// Brings the offer button back in place of the countdown.
void UIBattlingForm::OnRefreshSpeedUpButtonState(const void*, GameEventArgs& e) {
  if (dynamic_cast<RefreshSpeedUpButtonState*>(&e) == nullptr) return;
  BattleScreenKit::SetActive(speedUpButtonObject_.Get(), true);
  BattleScreenKit::SetActive(speedUpTimeDisplay_.Get(), false);
}

void UIBattlingForm::OnCoinDrop(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<CoinDropEventArgs*>(&e);
  if (ne == nullptr) return;
  // Coins arrive as differences and are summed here, and listeners get the new total.
  battleCoinGot += ne->CoinNum;
  BattleScreenKit::Fire(this, BattleCoinChangeEventArgs::Create(battleCoinGot));
}

void UIBattlingForm::OnFoodDrop(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<FoodDropEventArgs*>(&e);
  if (ne == nullptr) return;
  // Income and spending both come through here, since the cells pay with negative drops. From 50
  // food a drop of -30 leaves 20, and one of -60 leaves 0 because of the limit below.
  battleFoodGot += ne->FoodNum;
  if (battleFoodGot.f < 0 || battleFoodGot.bi.Sign() < 0) battleFoodGot = BIorF(0);
  // Sent after the limit is applied, so the cells weigh their prices against the same amount as
  // the unlock button.
  FireFood();
  RefreshUnlockButton();
  CheckGuide();
}

void UIBattlingForm::OnRedBottleDrop(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<RedBottleDropEventArgs*>(&e);
  if (ne == nullptr) return;
  // The controller sends the run's total, not a drop.
  battleRedBottleGot = ne->RedBottleNum;
  BattleScreenKit::Fire(this, BattleRedBottleChangeEventArgs::Create(battleRedBottleGot));
}

void UIBattlingForm::OnChangeOurUnitNum(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<ChangeOurUnitNumEventArgs*>(&e);
  if (ne == nullptr) return;
  // The event carries a signed change, such as -1 for a loss, and the count does not fall below 0.
  currentUnitNum = std::max(0.0f, currentUnitNum + static_cast<float>(ne->OurUnitNumChangedNum));
  BattleScreenKit::Fire(this, BattleFormOurUnitNumEventArgs::Create(static_cast<int>(currentUnitNum)));
  RefreshArmyNum();
}

void UIBattlingForm::OnBossLevelState(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<BossLevelStateEventArgs*>(&e);
  if (ne == nullptr) return;
  Platform::Text* text = targetInfoText_.Get();
  if (ne->IsBegin) {
    BattleScreenKit::SetActive(text ? &text->gameObject() : nullptr, false);
    return;
  }
  // When the boss stage ends the text returns and the countdown starts from its full time. The
  // warning flag is cleared too, so the sound plays again in the new round.
  BattleScreenKit::SetActive(text ? &text->gameObject() : nullptr, true);
  bossLevelComingTime = BossLevelComingTimeMax;
  hasTriggered10SecondWarning = false;
}

void UIBattlingForm::OnDungeonLevelEnemyDie(const void*, GameEventArgs& e) {
  if (dynamic_cast<DungeonLevelEnemyDieEventArgs*>(&e) == nullptr) return;
  // Each event counts as one kill, and the text is written again with the target set at opening.
  ++dungeonLevelEnemyKilledNum;
  BattleScreenKit::SetText(targetInfoText_.Get(), BattleScreenKit::WordFormat(kTargetInfoWord, dungeonLevelEnemyKilledNum,
                                                                              allDungeonLevelEnemyNum));
}

void UIBattlingForm::OnSpeedUpBonusNumChange(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<BattleSpeedUpBonusNumChangeEvent*>(&e);
  if (ne == nullptr) return;
  // Only whether there is a bonus matters here, not how large it is; the label comes from
  // SpeedUpDisplayText.
  isInAcceleratorSpeedUp = ne->BonusNum > 0;
  RefreshSpeedUpDisplay();
}

// Handles both halves of the gem popup: one event slides it in with the old balance, a later one
// writes the new balance and slides it back.
void UIBattlingForm::OnPlayBattleGemAnim(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<PlayBattleGemAnim*>(&e);
  Platform::GameObject* popUp = gemPopUp_.Get();
  Data::UserData* user = BattleScreenKit::User();
  if (ne == nullptr || popUp == nullptr || user == nullptr) return;
  Platform::Transform& slide = popUp->transform();
  if (ne->IsPlayAnim) {
    // The balance already includes the gain, so it is taken off first: with 500 gems after a gain
    // of 20 the popup shows 480, and the closing event then shows 500.
    BattleScreenKit::SetText(gemNumText_.Get(), IntStringUtility::IntToString2(user->gem - ne->GemGot));
    // The target is relative to the current x, while the way back goes to x = 0, the rest position
    // that OnClose also restores.
    Platform::Tweens::LocalMoveX(slide, slide.localPosition().x + gemFlyAnimDistance, 0.5f)
        ->SetEase(Platform::Ease::InBack)
        .SetUpdate(true);
    return;
  }
  BattleScreenKit::SetText(gemNumText_.Get(), IntStringUtility::IntToString2(user->gem));
  // The delay of one second leaves the new balance readable before the popup moves away.
  Platform::Tweens::LocalMoveX(slide, 0, 0.5f)->SetEase(Platform::Ease::OutBack).SetDelay(1.0f).SetUpdate(true);
}

}  // namespace Corvel
