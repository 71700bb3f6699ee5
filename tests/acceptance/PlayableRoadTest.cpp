// The game played from a fresh user dir by input scripts, headless and seeded, as a player
// would with a mouse: consent, the main form and battle page, a guided first battle won and
// then lost, its settlement claimed and back on the battle page; and a battle where food goes
// on spawns and upgrades, the pause form ends it and the settlement is doubled by the stand-in
// video. The first runs the executable; the second runs the same script mechanism in-process
// so the battle can be looked at while it runs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "battle/control/LevelControl.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/engine/Time.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/InputScript.h"
#include "shell/entities/EntityExtension.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIExtension.h"
#include "shell/procedures/ProcedureLevel.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TextFiles.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Testing::GameHarness;

// Frames are fixed 0.02 s steps; the battle of seed 7 is lost at about frame 3915. Later Home
// taps are spares in case the balance moves a little; a tap with nothing to press is only a
// warning.
constexpr const char* kGuidedFirstBattle = R"(# consent, the battle page, the guided first battle
40 click UIAgreementForm/popup_bg/Accept
300 click UIBattlePrepareForm/adapt/battle_btn
420 click UIBattlingForm/Upgrade/UpgradeCell/UIUpgradeInfoCell/UnitUpgradeInfo
3980 click UISettlementForm/popup_bg/home_btn
4400 click UISettlementForm/popup_bg/home_btn
)";

// Spawns and upgrades with the food of the first kills, then pause, end the battle and claim
// the settlement with `{claim}` (Home, or the video that doubles it).
std::string SpendPauseAndClaim(const std::string& claim) {
  return "40 click UIAgreementForm/popup_bg/Accept\n"
         "300 click UIBattlePrepareForm/adapt/battle_btn\n"
         "420 click UIBattlingForm/Upgrade/UpgradeCell/UIUpgradeInfoCell/UnitUpgradeInfo\n"
         "600 click UIBattlingForm/Upgrade/UpgradeCell/UIUpgradeInfoCell/PowerUpgradeInfo\n"
         "700 click UIBattlingForm/Upgrade/UpgradeCell/UIUpgradeInfoCell/UnitUpgradeInfo\n"
         "800 click UIBattlingForm/Upgrade/UpgradeCell/UIUpgradeInfoCell/HealthUpgradeInfo\n"
         "1000 click UIBattlingForm/safe_area/pause_btn\n"
         "1050 click UIBattlePauseForm/popup_bg/end_battle_btn\n"
         "1150 click UISettlementForm/popup_bg/" + claim + "\n";
}

Platform::Json StoredRecord(const std::string& userDir) {
  std::ifstream in(fs::path(userDir) / "player.es3");
  Platform::Json saved = Platform::Json::parse(in, nullptr, false);
  return saved.is_discarded() ? Platform::Json() : saved["userData"]["value"];
}

using TestSupport::CountOf;
using TestSupport::ReadText;

bool GuideDone(const Platform::Json& record, int step) {
  for (const auto& entry : record["GuideInfo"])
    if (entry[0] == step) return entry[1].get<bool>();
  return false;
}

TEST(PlayableRoad, TheGuidedFirstBattleIsWonThenSettledAndTheBattlePageComesBack) {
  const std::string dir = GameHarness::MakeTempDir("road");
  std::ofstream(fs::path(dir) / "input.txt") << kGuidedFirstBattle;
  const std::string command = std::string(CORVEL_BINARY_DIR) + "/corvel --headless --frames 4600 --seed 7 --user-dir " +
                              dir + " --script " + (fs::path(dir) / "input.txt").string() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  const Platform::Json record = StoredRecord(dir);
  ASSERT_TRUE(record.is_object()) << "the save file holds the result";
  EXPECT_EQ(record["battleCountNum"], 1);
  EXPECT_EQ(record["currentHighestEpisode"], 1);
  EXPECT_GE(record["currentEpisodeHighestLevel"].get<int>(), 2) << "the first level was won";
  EXPECT_GT(std::stoll(record["coinNum"]["bi"].get<std::string>()), 0) << "the settlement's coins were added";
  EXPECT_EQ(record["battleFailCount"], 1);
  EXPECT_TRUE(GuideDone(record, 1)) << "the battle button's guide step";
  EXPECT_TRUE(GuideDone(record, 2)) << "the first spawn's guide step";

  const std::string log = ReadText(fs::path(dir) / "corvel.log");
  EXPECT_EQ(CountOf(log, "[ERROR]"), 0) << log;
  EXPECT_EQ(CountOf(log, "LogPagePublicDesign UIBattle"), 2) << "the battle page opened again after the settlement";
  EXPECT_EQ(CountOf(log, "no active object 'UISettlementForm/popup_bg/home_btn'"), 1) << "one spare tap found nothing";
  fs::remove_all(dir);
}

// The same input-script mechanism as `corvel --script`, in-process, on the seed of the run.
class ScriptedRun {
 public:
  explicit ScriptedRun(const std::string& text) : script_(Platform::InputScript::Parse(text, "road")) {
    Platform::Physics2D::Instance().Reset();
    EntityExtension::s_SerialId = 0;
    Platform::Random::Instance().Seed(7);
    game_ = std::make_unique<GameHarness>();
    game_->engine().AddSystem(&script_);
  }
  ~ScriptedRun() {
    game_->engine().RemoveSystem(&script_);
    game_.reset();
    Platform::Physics2D::Instance().Reset();
  }
  // Runs until the engine's frame `frame` has passed.
  void RunTo(int frame) { game_->RunFrames(frame - Platform::Time::frameCount()); }
  LevelControl* control() const {
    auto* level = GameEntry::Procedure->GetProcedure<ProcedureLevel>();
    return level ? level->levelControl : nullptr;
  }
  Data::UserData& user() const { return GameEntry::Data->GetData<Data::DataPlayer>()->userData; }
  static bool IsOpen(EnumUIForm id) { return UIExtension::HasUIForm(*GameEntry::UI, id); }
  GameHarness& game() { return *game_; }

 private:
  Platform::InputScript script_;
  std::unique_ptr<GameHarness> game_;
};

struct RoadEnd {
  std::string coins;
  int battles = 0;
};

RoadEnd SpendPauseAndClaimRun(const std::string& claim, bool lookAtTheBattle) {
  ScriptedRun run(SpendPauseAndClaim(claim));
  EXPECT_TRUE(run.control() == nullptr || run.control()->battleState() == BattleState::Stop);
  run.RunTo(950);
  LevelControl* control = run.control();
  EXPECT_NE(control, nullptr);
  if (control != nullptr && lookAtTheBattle) {
    EXPECT_EQ(control->battleState(), BattleState::Battling);
    EXPECT_GE(control->levelBattlingData.dicOurUnits.size(), 2u) << "food went on spawns";
    const auto& effects = control->levelBattlingData.battlingEffect;
    const auto layer = effects.find(1);
    EXPECT_TRUE(layer != effects.end() && layer->second.size() == 2u) << "food went on power and health of unit 1";
  }
  run.RunTo(1010);
  EXPECT_TRUE(ScriptedRun::IsOpen(EnumUIForm::UIBattlePauseForm));
  EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << "the battle stands still under the pause form";
  run.RunTo(1100);
  EXPECT_TRUE(ScriptedRun::IsOpen(EnumUIForm::UISettlementForm)) << "ending with coins gained settles the battle";
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  run.RunTo(1500);
  EXPECT_FALSE(ScriptedRun::IsOpen(EnumUIForm::UISettlementForm));
  EXPECT_TRUE(ScriptedRun::IsOpen(EnumUIForm::UIBattlePrepareForm)) << "back on the battle page";
  if (control != nullptr) {
    EXPECT_EQ(control->battleState(), BattleState::Stop);
  }
  EXPECT_EQ(run.game().log().Count(Platform::LogLevel::Error), 0);
  return {run.user().coinNum.ToString(), run.user().battleCountNum};
}

TEST(PlayableRoad, FoodGoesOnSpawnsAndUpgradesThePauseFormEndsTheBattleAndAVideoDoublesItsSettlement) {
  const RoadEnd claimed = SpendPauseAndClaimRun("home_btn", true);
  const RoadEnd doubled = SpendPauseAndClaimRun("ad_btn", false);
  EXPECT_EQ(claimed.battles, 1);
  ASSERT_GT(std::stoll(claimed.coins), 0);
  EXPECT_EQ(std::stoll(doubled.coins), 2 * std::stoll(claimed.coins)) << "the same battle, its coins doubled";
}

}  // namespace
}  // namespace Corvel
