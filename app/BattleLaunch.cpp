/*
 * Turns a battle named on the command line into a running battle and reports how it went. Parse
 * checks the text; Update then polls each frame until the level procedure can take a battle, calls
 * Start once, and from then on watches for the battle to stop. The controller passed to Start is
 * kept in controller_, and later steps act only while that same controller is current. Level ends
 * arrive through a listener rather than by polling, and leave a text of the units in lastUnits_,
 * which Finish hashes together with the player's currencies.
 */
#include "app/BattleLaunch.h"

#include <charconv>
#include <vector>

#include "battle/control/BattleStateHash.h"
#include "battle/control/LevelControl.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/UIComponent.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/forms/EnumUIForm.h"
#include "shell/forms/UIBattlingParam.h"
#include "shell/forms/UIExtension.h"
#include "shell/procedures/ProcedureLevel.h"
#include "shell/util/TimeUtility.h"

namespace Corvel {

using Data::LevelType;

namespace {

// Keeps empty pieces, so "dungeon:" gives "dungeon" and "", and an empty text gives one empty
// piece. The result therefore has at least one element, which lets Parse read parts[0] without a
// size check.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::optional<int> Number(const std::string& text, int maximum) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can not use, so the end pointer has to reach the
  // end of the text: "5x" is refused, as are "", "+5", " 5", "0" and a value too large for int.
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > maximum) return std::nullopt;
  return value;
}

const char* KindName(LevelType type) {
  switch (type) {
    case LevelType::MainLine:
      return "mainline";
    case LevelType::Dungeon:
      return "dungeon";
    case LevelType::Boss:
      return "boss";
  }
  return "?";
}

Data::DataPlayer* Player() { return GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr; }

}  // namespace

// The piece count is part of each match, so "boss:3:1" fails like an unknown kind. "mainline:2:5"
// gives episode 2, level 5; "dungeon:4" gives tier 4, level 1; "boss:3" gives tier 1, level 3. A
// number out of range, such as "boss:8", falls through to the shared message. On success `error`
// is left untouched.
std::optional<BattleLaunch::Target> BattleLaunch::Parse(const std::string& text, std::string& error) {
  const std::vector<std::string> parts = Split(text, ':');
  constexpr int kAnyNumber = 1000000;
  if (parts[0] == "mainline" && parts.size() == 3) {
    auto episode = Number(parts[1], kAnyNumber);
    auto level = Number(parts[2], 30);
    if (episode && level) return Target{LevelType::MainLine, *episode, *level};
  } else if (parts[0] == "dungeon" && parts.size() == 2) {
    if (auto tier = Number(parts[1], kAnyNumber)) return Target{LevelType::Dungeon, *tier, 1};
  } else if (parts[0] == "boss" && parts.size() == 2) {
    if (auto fight = Number(parts[1], 7)) return Target{LevelType::Boss, 1, *fight};
  }
  error = "--battle takes mainline:EPISODE:LEVEL (level 1 to 30), dungeon:TIER or boss:FIGHT (fight 1 to 7), "
          "numbers from 1; got '" + text + "'";
  return std::nullopt;
}

BattleLaunch::BattleLaunch(Target target, std::ostream& out) : target_(target), out_(out) {}

LevelControl* BattleLaunch::Controller() const {
  // The name is compared first so that a controller is handed out only while the level procedure
  // is the current one. Callers have to expect null before, between and after levels.
  if (GameEntry::Procedure == nullptr || GameEntry::Procedure->currentProcedureName() != "Corvel.ProcedureLevel")
    return nullptr;
  auto* procedure = GameEntry::Procedure->GetProcedure<ProcedureLevel>();
  return procedure ? procedure->levelControl : nullptr;
}

void BattleLaunch::Update() {
  LevelControl* control = Controller();
  if (!started_) {
    // The battle page is reached through the main form; its panels bound the battle area.
    if (control == nullptr || !control->HasBattleArea() || GameEntry::UI == nullptr ||
        !UIExtension::HasUIForm(*GameEntry::UI, EnumUIForm::UIMainForm))
      return;
    Start(*control);
    return;
  }
  // Covers both a null controller, once the level procedure has been left, and a different one:
  // the state of another controller says nothing about this run.
  if (control != controller_) return;
  // The page's own battle button closes it; a run started from here closes it whenever it
  // opens (it may open a frame after the main form), or it would cover the HUD.
  if (!quitAsked_ && GameEntry::UI != nullptr)
    if (UGuiForm* page = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIBattlePrepareForm))
      UIExtension::CloseUIForm(*GameEntry::UI, page);
  // A controller that has not begun its battle may also report Stop. Only a Stop seen after
  // Battling counts as the end, otherwise the run could quit before it had fought.
  if (control->battleState() == BattleState::Battling) sawBattling_ = true;
  if (sawBattling_ && control->battleState() == BattleState::Stop && !quitAsked_) {
    // Set before the quit is asked for, so later frames neither ask again nor go on closing the
    // battle page.
    quitAsked_ = true;
    Platform::Application::Current().Quit();
  }
}

void BattleLaunch::Start(LevelControl& levelControl) {
  started_ = true;
  controller_ = &levelControl;
  // Installed before the load request is fired, so that no level end can come ahead of it. The
  // lambda holds `this`, so this object must stay alive for as long as the controller can call it.
  levelControl.levelEndListener = [this](const LevelEndReport& report) { OnLevelEnd(report); };
  // Without a player record the bookkeeping is skipped and the battle still starts. The battle
  // count and the battle time belong to main-line battles only.
  if (Data::DataPlayer* player = Player()) {
    player->LastBattleType = target_.levelType;
    if (target_.levelType == LevelType::MainLine) {
      player->AddBattleNum();
      player->userData.lastMainLineBattleTime = TimeUtility::GetNetNow();
    }
    if (target_.levelType == LevelType::Boss) player->userData.isBossLevel = false;
  }
  Platform::Log::Info("Battle launch: {0} {1} level {2}.", KindName(target_.levelType), target_.episodeOrTier,
                      target_.level);
  GameEntry::Event->Fire(this, LoadLevelEventArgs::Create(target_.levelType, target_.episodeOrTier, target_.level, 1));
  // The form receives the same type, episode or tier, and level as the load request above; the two
  // must stay in step, or the HUD would describe another battle than the one loaded.
  UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIBattlingForm,
                          Platform::UserData(UIBattlingParam::Create(false, target_.levelType, target_.episodeOrTier,
                                                                     target_.level, 1)));
  GameEntry::Event->Fire(this, SendTroopEventArgs::Create(1, false));
}

void BattleLaunch::OnLevelEnd(const LevelEndReport& report) {
  // The units are described at the moment the level ends, and each later level end replaces the
  // text, so Finish sees the last one.
  if (controller_ != nullptr) Snapshot(*controller_);
  out_ << "result " << KindName(report.levelType) << ' ';
  // A boss fight is named by its number alone, as in "result boss 3 win frame 900"; the other
  // kinds print two numbers, as in "result mainline 2 5 lose frame 900".
  if (report.levelType == LevelType::Boss)
    out_ << report.level;
  else
    out_ << report.episodeOrTier << ' ' << report.level;
  out_ << ' ' << (report.isWin ? "win" : "lose") << " frame " << Platform::Time::frameCount() << std::endl;
}

void BattleLaunch::Snapshot(const LevelControl& levelControl) { lastUnits_ = BattleStateHash::DescribeUnits(levelControl); }

void BattleLaunch::Finish() {
  // A run cut short by --frames ends on the field as it stands.
  if (LevelControl* control = Controller(); control != nullptr && control == controller_ &&
                                            control->battleState() == BattleState::Battling)
    Snapshot(*control);
  std::string text = lastUnits_;
  // Currencies are read now rather than at the level end, so changes made after it count in the
  // hash. Without a player the hash covers the units alone.
  if (Data::DataPlayer* player = Player()) text += BattleStateHash::DescribeCurrencies(player->userData);
  out_ << "state " << BattleStateHash::HexText(BattleStateHash::Hash(text)) << std::endl;
}

}  // namespace Corvel
