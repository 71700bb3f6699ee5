/*
 * Runs a battle inside the fully started game for tests and keeps a text log of it. The
 * constructor clears process-wide state, clicks through the consent form, waits for the level
 * procedure and its main form, seeds again and then hooks up the recorder, so the start-up leaves
 * no lines. From there a test either fires the same requests as the battle page or sets up an
 * empty field and places units by hand. The event handlers and the two controller listeners end in
 * Record, which makes the logs of two runs comparable line by line. Tear-down unhooks the handlers
 * while the game still exists.
 */
#include "tests/battle/BattleRig.h"

#include <fmt/format.h>

#include <tuple>
#include <type_traits>

#include "battle/control/BattleStateHash.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "platform/core/Random.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/physics/Physics2D.h"
#include "shell/entities/EntityExtension.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleFormUnitFreeUpgradeEventArgs.h"
#include "shell/events/BattleSpeedUpBonusNumChangeEvent.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/BossLevelStateEventArgs.h"
#include "shell/events/ChangeOurUnitNumEventArgs.h"
#include "shell/events/CoinDropEventArgs.h"
#include "shell/events/DungeonBattleLevelTitleChangeEventArgs.h"
#include "shell/events/DungeonLevelEnemyDieEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/LoadBossLevelEventArgs.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/MainLineBattleLevelTitleChangeEventArgs.h"
#include "shell/events/RedBottleDropEventArgs.h"
#include "shell/events/RefreshBattleInfoEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/forms/EnumUIForm.h"
#include "shell/forms/UIBattlingParam.h"
#include "shell/forms/UIExtension.h"
#include "shell/procedures/ProcedureLevel.h"

namespace Corvel::Testing {

using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;

namespace {

// Picks the text form from the field's compile-time type. A type without a branch of its own
// becomes "-", so a change in such a field does not show in the record.
template <typename T>
std::string FieldText(const T& value) {
  if constexpr (std::is_same_v<T, BIorF>) {
    return value.ToString();
  } else if constexpr (std::is_same_v<T, Platform::Vector2>) {
    // Fixed at four decimals: (1, 2.5) gives "(1.0000, 2.5000)", and smaller differences in
    // position are not seen.
    return fmt::format("({:.4f}, {:.4f})", value.x, value.y);
  } else if constexpr (std::is_enum_v<T>) {
    // Enums are not arithmetic types, so without this branch they would fall through to "-".
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_arithmetic_v<T>) {
    // fmt prints the shortest text that reads back as the same number, so two floats that differ
    // at all give different lines.
    return fmt::format("{}", value);
  } else {
    // Holds the field's place in the line; printing something like a pointer would make equal
    // battles differ from run to run.
    return "-";
  }
}

// "Name a b c": the event's class and its payload in field order.
template <typename TEvent>
std::string Describe(const TEvent& e, const char* name) {
  // The fold runs left to right, which keeps the fields in payload order. An event with an empty
  // payload gives just its name.
  std::string text = name;
  std::apply([&](const auto&... field) { ((text += " " + FieldText(field)), ...); }, e.Payload());
  return text;
}

// Pairs an event id with a handler that writes the event down. The name is kept as a pointer and
// must outlive the handler, as the string literals passed below do.
template <typename TEvent>
std::pair<int, EventHandler> Recording(BattleRig* rig, const char* name,
                                       const std::function<void(std::string)>& record) {
  // record is copied into the handler: the caller's std::function is a temporary that is gone once
  // this call returns.
  return {TEvent::EventId(), EventHandler(rig, [record, name](const void*, GameEventArgs& e) {
            if (auto* typed = dynamic_cast<TEvent*>(&e)) record(Describe(*typed, name));
          })};
}

}  // namespace

// The order of the steps matters: global state is set back before the game is built, and the
// recorder and listeners come after the last seeding.
BattleRig::BattleRig(const Options& options) {
  // Physics, the serial counter and the random generator are static and outlive a rig, so a second
  // rig in the same process would otherwise start from what the first one left.
  Platform::Physics2D::Instance().Reset();
  EntityExtension::s_SerialId = 0;
  Platform::Random::Instance().Seed(options.seed);
  GameHarness::Options harness;
  harness.userDir = options.userDir;
  game_ = std::make_unique<GameHarness>(harness);
  // Click is tried again until it succeeds, for at most 600 frames. A miss is reported by EXPECT,
  // since ASSERT cannot return from a constructor.
  EXPECT_TRUE(game_->RunUntil([this] { return game_->Click("UIAgreementForm/popup_bg/Accept"); }, 600))
      << "the consent form never showed";
  EXPECT_TRUE(game_->RunUntil(
      [] {
        // The procedure's name is checked first and the control pointer before its battle area, so
        // the wait can begin while neither is ready.
        if (GameEntry::Procedure->currentProcedureName() != "Corvel.ProcedureLevel") return false;
        LevelControl* control = GameEntry::Procedure->GetProcedure<ProcedureLevel>()->levelControl;
        return control != nullptr && control->HasBattleArea() &&
               UIExtension::HasUIForm(*GameEntry::UI, EnumUIForm::UIMainForm);
      },
      800))
      << "the level procedure never opened the main form";
  // The main form opens the battle page a frame later; StartLevel closes it as its button would.
  game_->RunUntil([] { return UIExtension::HasUIForm(*GameEntry::UI, EnumUIForm::UIBattlePrepareForm); }, 10);
  // Works on the record the start-up has loaded, and before the second seeding, so random numbers
  // drawn in prepare do not shift the battle.
  if (options.prepare) options.prepare(player().userData);
  // The battle starts from the seed, whatever the start-up drew.
  Platform::Random::Instance().Seed(options.seed);
  SubscribeRecorder(true);
  // The report is kept whole for levelEnds(), whose growth RunUntilLevelEnd waits for, and also
  // written as a line so that its order among the events can be compared.
  control().levelEndListener = [this](const LevelEndReport& report) {
    levelEnds_.push_back(report);
    Record(fmt::format("LevelEnd {} {} {} {}", static_cast<int>(report.levelType), report.episodeOrTier,
                       report.level, report.isWin ? "win" : "lose"));
  };
  control().damageListener = [this](const EntityUnitLogicBase& target, const BIorF& amount, bool critical) {
    Record(fmt::format("Damage {} {}{}", target.Id(), amount.ToString(), critical ? " critical" : ""));
  };
}

// The handlers point at this rig, so they go first, while the event component is there. The game
// is reset by hand because a member would otherwise be destroyed after this body, and so after the
// physics reset.
BattleRig::~BattleRig() {
  SubscribeRecorder(false);
  game_.reset();
  Platform::Physics2D::Instance().Reset();
}

// Looked up anew at each call; it relies on the constructor having waited for a levelControl that
// is not null.
LevelControl& BattleRig::control() { return *GameEntry::Procedure->GetProcedure<ProcedureLevel>()->levelControl; }

Data::DataPlayer& BattleRig::player() { return *GameEntry::Data->GetData<Data::DataPlayer>(); }

// Runs no frame itself, so the caller has to run some before looking at the outcome.
void BattleRig::StartLevel(Data::LevelType type, int episodeOrTier, int level, int unitId) {
  GameEntry::Event->Fire(this, LoadLevelEventArgs::Create(type, episodeOrTier, level, 1));
  UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIBattlingForm,
                          Platform::UserData(UIBattlingParam::Create(false, type, episodeOrTier, level, 1)));
  // A unitId of 0 or less starts the level without an own unit.
  if (unitId > 0) SendTroop(unitId);
  // As the page's own battle button does: the battle page does not stay over the battle.
  if (UGuiForm* page = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIBattlePrepareForm))
    UIExtension::CloseUIForm(*GameEntry::UI, page);
}

void BattleRig::SendTroop(int unitId, bool isEnemy) {
  GameEntry::Event->Fire(this, SendTroopEventArgs::Create(unitId, isEnemy));
}

bool BattleRig::RunUntilLevelEnd(int maxFrames) {
  // Level ends already recorded do not count: with one in the list, the wait lasts until there are
  // two.
  const std::size_t before = levelEnds_.size();
  return RunUntil([&] { return levelEnds_.size() > before; }, maxFrames);
}

// Writes the level straight into the controller's init data instead of firing a load request. The
// level fields come first and the state change last, when the battle data and the flag are set.
void BattleRig::EmptyField(Data::LevelType type, int episodeOrTier, int level) {
  LevelInitData& init = control().levelInitData;
  init.currentLevelType = type;
  if (type == Data::LevelType::MainLine) {
    init.currentMainLineEpisode = episodeOrTier;
    init.currentMainLineEpisodeLevel = level;
  } else {
    init.currentSpecialLevelTier = episodeOrTier;
    init.currentSpecialLevel = level;
    init.currentSpecialLevelMainLineLevel = 1;
  }
  control().SetLevelBattleData();
  control().isSetLevelData = true;
  control().ChangeBattleState(BattleState::Battling);
}

namespace {

// Takes the last entry as the new one, which relies on the map keeping the order of arrival.
// Returns null when the side has not grown past before, that is when the spawn did not show in
// time.
EntityUnitLogicBase* Newest(const UnitMap& side, std::size_t before) {
  if (side.size() <= before) return nullptr;
  return (side.end() - 1)->second;
}

}  // namespace

// Calls the controller directly, without the troop event. The wait runs up to five frames of the
// battle, and null comes back if no unit has appeared by then.
EntityUnitLogicBase* BattleRig::SpawnOwn(int unitId, Platform::Vector2 at) {
  const std::size_t before = control().levelBattlingData.dicOurUnits.size();
  control().CreateOurUnit(unitId, false);
  RunUntil([&] { return control().levelBattlingData.dicOurUnits.size() > before; }, 5);
  EntityUnitLogicBase* unit = Newest(control().levelBattlingData.dicOurUnits, before);
  if (unit) Place(*unit, at);
  return unit;
}

EntityUnitLogicBase* BattleRig::SpawnEnemy(int enemyId, Platform::Vector2 at) {
  const std::size_t before = control().levelBattlingData.dicEnemyUnits.size();
  // The type passed is Brick whatever the enemyId. The unit is placed again after the wait, so it
  // ends exactly at the asked point.
  control().CreateEnemyUnit(enemyId, at, EnemyType::Brick);
  RunUntil([&] { return control().levelBattlingData.dicEnemyUnits.size() > before; }, 5);
  EntityUnitLogicBase* unit = Newest(control().levelBattlingData.dicEnemyUnits, before);
  if (unit) Place(*unit, at);
  return unit;
}

// Setting the transform by hand bypasses the controller, so its unit index has to be marked out of
// date or lookups could still use the old place.
void BattleRig::Place(EntityUnitLogicBase& unit, Platform::Vector2 at) {
  unit.transform().SetPosition({at.x, at.y, 0});
  if (LevelControl* control = unit.Control()) control->InvalidateUnitIndex();
}

BattlingUnit& BattleRig::Attributes(EntityUnitLogicBase& unit) { return *unit.entityDataUnit()->UnitData; }

// A copy of the pointers, so the caller may loop over it while the field changes; it does not
// follow later arrivals or deaths.
std::vector<EntityUnitLogicBase*> BattleRig::OwnUnits() {
  std::vector<EntityUnitLogicBase*> units;
  for (const auto& [id, unit] : control().levelBattlingData.dicOurUnits) units.push_back(unit);
  return units;
}

std::vector<EntityUnitLogicBase*> BattleRig::Enemies() {
  std::vector<EntityUnitLogicBase*> units;
  for (const auto& [id, unit] : control().levelBattlingData.dicEnemyUnits) units.push_back(unit);
  return units;
}

// Handles are collected first because a death may change the map or take other enemies along;
// FindLiveUnit then gives null for those already gone, and they are skipped.
void BattleRig::KillAllEnemies() {
  std::vector<UnitHandle> handles;
  for (EntityUnitLogicBase* enemy : Enemies()) handles.push_back(enemy->Handle());
  for (const UnitHandle& handle : handles)
    if (EntityUnitLogicBase* enemy = control().FindLiveUnit(handle))
      enemy->ReceiveDamage(BIorF(1e30f), false, nullptr);
}

// Two battles compare equal when their unit and currency texts match, so a state that neither text
// describes does not count.
std::string BattleRig::StateHash() {
  std::string text = BattleStateHash::DescribeUnits(control()) + BattleStateHash::DescribeCurrencies(player().userData);
  return BattleStateHash::HexText(BattleStateHash::Hash(text));
}

// The frame number leads the line, so the same event one frame later already makes two records
// differ.
void BattleRig::Record(std::string line) { record_.push_back(fmt::format("{} {}", Platform::Time::frameCount(), line)); }

// Does nothing once the event component is gone. The handlers are stored because unsubscribing
// needs the same id and handler pairs that were subscribed.
void BattleRig::SubscribeRecorder(bool subscribe) {
  if (GameEntry::Event == nullptr) return;
  if (subscribe) {
    auto record = [this](std::string line) { Record(std::move(line)); };
    // An event class missing from this list leaves no line, so a difference in it would go unseen
    // in the record.
    handlers_ = {
        Recording<BattleStateChangedEventArgs>(this, "BattleStateChanged", record),
        Recording<FoodDropEventArgs>(this, "FoodDrop", record),
        Recording<CoinDropEventArgs>(this, "CoinDrop", record),
        Recording<ChangeOurUnitNumEventArgs>(this, "ChangeOurUnitNum", record),
        Recording<RefreshBattleInfoEventArgs>(this, "RefreshBattleInfo", record),
        Recording<DungeonLevelEnemyDieEventArgs>(this, "DungeonLevelEnemyDie", record),
        Recording<RedBottleDropEventArgs>(this, "RedBottleDrop", record),
        Recording<BattleSpeedUpBonusNumChangeEvent>(this, "BattleSpeedUpBonusNumChange", record),
        Recording<MainLineBattleLevelTitleChangeEventArgs>(this, "MainLineBattleLevelTitleChange", record),
        Recording<DungeonBattleLevelTitleChangeEventArgs>(this, "DungeonBattleLevelTitleChange", record),
        Recording<BossLevelStateEventArgs>(this, "BossLevelState", record),
        Recording<BattleFormUnitFreeUpgradeEventArgs>(this, "BattleFormUnitFreeUpgrade", record),
        Recording<LoadBossLevelEventArgs>(this, "LoadBossLevel", record),
    };
    for (auto& [id, handler] : handlers_) GameEntry::Event->Subscribe(id, handler);
  } else {
    for (auto& [id, handler] : handlers_) GameEntry::Event->Unsubscribe(id, handler);
    handlers_.clear();
  }
}

}  // namespace Corvel::Testing
