// The level procedure's routing of the screens' requests to the controller, its failure without
// a level manager, and the controller's checks at entry and at unit creation.
#include <gtest/gtest.h>

#include "battle/units/EntityUnitLogicBase.h"
#include "battle/units/AmountRule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ChangeBattleStateEventArgs.h"
#include "shell/events/ChangeSceneEventArgs.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/OpenMainFormSuccessEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/procedures/ProcedureLevel.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Data::LevelType;
using Platform::LogLevel;
using Testing::BattleRig;

TEST(ProcedureLevel, ALoadRequestAlwaysStartsBattlingAndTroopsGoToTheirSides) {
  BattleRig rig;
  // Starting from Settlement makes the later Battling check meaningful, since the state must
  // really have been changed by the load request.
  rig.control().ChangeBattleState(BattleState::Settlement);
  GameEntry::Event->Fire(&rig, LoadLevelEventArgs::Create(LevelType::MainLine, 1, 1, 1));
  // The flag picks the side: true sends unit 3 to the enemies, false sends unit 1 to our own. Both
  // follow the load request, so the troops join the level that it has set up.
  GameEntry::Event->Fire(&rig, SendTroopEventArgs::Create(3, true));
  GameEntry::Event->Fire(&rig, SendTroopEventArgs::Create(1, false));
  rig.RunFrames(1);
  EXPECT_EQ(rig.control().battleState(), BattleState::Battling);
  // The state is checked after one frame, but the sent units are looked for only after a second
  // one, when they have been shown.
  rig.RunFrames(1);
  ASSERT_EQ(rig.OwnUnits().size(), 1u);
  EXPECT_FALSE(rig.OwnUnits()[0]->entityDataUnit()->IsResurrection);
  // The sent enemy is the last one on the field, a brick-type entry at (0, 2).
  EntityUnitLogicBase* sent = rig.Enemies().back();
  EXPECT_EQ(sent->UnitData()->UnitId, 3);
  EXPECT_EQ(sent->entityDataUnit()->EnemyType, EnemyType::Brick);
  EXPECT_EQ(sent->entityDataUnit()->Position(), (Platform::Vector3{0, 2, 0}));

  GameEntry::Event->Fire(&rig, ChangeBattleStateEventArgs::Create(BattleState::Stop));
  rig.RunFrames(1);
  EXPECT_EQ(rig.control().battleState(), BattleState::Stop);
  // The main form's notice with no progress bar left changes nothing.
  GameEntry::Event->Fire(&rig, OpenMainFormSuccessEventArgs::Create());
  rig.RunFrames(1);
  EXPECT_EQ(rig.game().log().Count(LogLevel::Error), 0);
}

TEST(ProcedureLevel, WithoutALevelManagerItHoldsNoControllerAndHandlesNothing) {
  BattleRig rig;
  Platform::GameObject* manager = Platform::World::Current()->Find("LevelManager");
  ASSERT_NE(manager, nullptr);
  // The manager is looked up by its object name, so renaming it is enough to make the lookup fail
  // while the object itself stays in the scene.
  manager->SetName("SomethingElse");
  // A separate procedure is driven by hand here, using the running state machine only as the owner
  // argument; the rig's own procedure keeps its controller.
  ProcedureLevel procedure;
  auto& owner = *GameEntry::Procedure->procedureFsm();
  procedure.OnEnter(owner);
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Error, "Can not find LevelPathManager instance in scene"));
  EXPECT_EQ(procedure.levelControl, nullptr);
  // Update and leave are still called after a failed entry, so both have to cope with a null
  // levelControl.
  procedure.OnUpdate(owner, 0.02f, 0.02f);
  procedure.OnLeave(owner, false);
  manager->SetName("LevelManager");
}

TEST(ProcedureLevel, ANonPositiveRespawnIntervalIsWarnedAboutAtEntry) {
  BattleRig rig;
  GameEntry::Config->RemoveConfig("dungeon_respawn_interval");
  // The old entry is removed first, so the zero is the only value that the procedure can read
  // under this name when it enters again.
  GameEntry::Config->AddConfig("dungeon_respawn_interval", "0");
  // Clearing the log ensures that the warning found below comes from the new entry and not from
  // the rig's start.
  rig.game().log().ClearLines();
  GameEntry::Event->Fire(&rig, ChangeSceneEventArgs::Create(2));
  // The loading procedure has to be seen first. Waiting only for the level procedure could succeed
  // at once, before the scene change had been handled and the level entered again.
  ASSERT_TRUE(rig.RunUntil([] { return GameEntry::Procedure->currentProcedureName() == "Corvel.ProcedureLoadingScene"; }, 5));
  ASSERT_TRUE(rig.RunUntil([] { return GameEntry::Procedure->currentProcedureName() == "Corvel.ProcedureLevel"; }, 200));
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Warning, "dungeon_respawn_interval"));
}

TEST(ProcedureLevel, AUnitWhoseRowIsMissingIsNamedAndSkipped) {
  BattleRig rig;
  rig.EmptyField();
  rig.control().CreateOurUnit(99, false);
  // The frames give a unit time to appear, so an empty field means it was skipped and not just
  // late.
  rig.RunFrames(2);
  EXPECT_TRUE(rig.OwnUnits().empty());
  EXPECT_TRUE(rig.game().log().Contains(LogLevel::Error, "Unit row 99 is missing"));
}

TEST(AmountRule, ZeroWholesGiveZeroRatesAndHugeAmountsCompareByTheirBigParts) {
  EXPECT_EQ(AmountRule::Rate(BIorF(5), BIorF(0)), 0.0f);
  // A negative whole is treated like zero: the rate is 0 rather than a negative fraction.
  EXPECT_EQ(AmountRule::Rate(BIorF(5), BIorF(-3)), 0.0f);
  EXPECT_FLOAT_EQ(AmountRule::Rate(BIorF(30), BIorF(120)), 0.25f);
  // The product, 3e48, is beyond the float range of about 3.4e38, so f becomes infinite and only
  // the big part still holds the amount.
  const BIorF huge = BIorF(3e38f) * BIorF(1e10f);
  ASSERT_FALSE(std::isfinite(huge.f));
  EXPECT_FALSE(AmountRule::AtMostZero(huge));
  EXPECT_TRUE(AmountRule::AtMostZero(BIorF(0)));
  EXPECT_TRUE(AmountRule::AtMostZero(BIorF(-0.5f)));
  EXPECT_TRUE(AmountRule::Exceeds(huge, BIorF(1e30f)));
  // The comparison is strict: equal amounts do not exceed each other.
  EXPECT_FALSE(AmountRule::Exceeds(BIorF(2), BIorF(2)));
  // Dividing the float parts would be infinity by infinity, which is not a number, so the expected
  // 0.5 can only come from the big parts.
  EXPECT_NEAR(AmountRule::Rate(huge * BIorF(0.5f), huge), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace Corvel
