// The marks that only show what happened: the coin drop with its fading text, the critical and
// death marks, and the knock-back mark's two sides; pause freezes them; a wrong record is
// logged and the mark stays inert.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/effects/marks/EntityCoinDrop.h"
#include "battle/effects/marks/EntityCriticalStrike.h"
#include "battle/effects/marks/EntityDeathUnit.h"
#include "battle/effects/marks/EntityKnockBackUnit.h"
#include "battle/entitydata/EnumEntity.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/Entity.h"
#include "platform/render/WorldText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "shell/entities/EntityLoader.h"
#include "shell/util/IntStringUtility.h"
#include "tests/battle/BattleRig.h"
#include "tests/battle/effects/ShownEntities.h"

namespace Corvel {
namespace {

using Testing::BattleRig;

using Testing::FramesUntilGone;
using Testing::Shown;
using Testing::ShowAndWait;

// The rate of 1.5 from the speed-up applies to the coin's animation only; the text fades on plain
// frame time. Both are checked on the same drop, so a change that ties the fade to speedUpRate
// fails here even though the animation checks still pass.
TEST(Marks, ACoinDropShowsItsCompactCountAndFadesOutInEightTenthsOfASecond) {
  BattleRig rig;
  rig.EmptyField();
  rig.control().levelBattlingData.inSpeedUp = true;  // the fade is the same at every speed
  auto* drop = ShowAndWait<EntityCoinDrop>(rig, [&] { rig.control().CreateCoinDropEntity({1, 2}, BIorF(1500)); });
  ASSERT_NE(drop, nullptr);
  ASSERT_NE(drop->coinText(), nullptr);
  EXPECT_EQ(drop->coinText()->text(), "+" + IntStringUtility::BIorFToString3WithoutFloat(BIorF(1500)));
  EXPECT_FLOAT_EQ(drop->speedUpRate, 1.5f);
  EXPECT_FLOAT_EQ(drop->spine()->state().timeScale(), 1.5f);
  // A frame is 0.02 s, so ten frames should bring the fade to about 0.2 s. Were the fade sped up
  // by 1.5 it would stand at 0.3 s, with an alpha near 0.987, which is below the lower bound of
  // about 0.992 taken at 0.24 s.
  rig.RunFrames(10);  // 0.2 s of frame time, whatever the battle speed
  // (plus or minus the frame it was shown in)
  EXPECT_LE(drop->coinText()->color().a, EntityCoinDrop::TextAlphaAt(0.18f));
  // Alpha falls with time, so the later moment gives the lower bound and the earlier one the
  // upper.
  EXPECT_GE(drop->coinText()->color().a, EntityCoinDrop::TextAlphaAt(0.24f));
  EXPECT_LT(drop->coinText()->color().a, 1);
  // An ease-in exponential from 1 to 0 over 0.8 s.
  EXPECT_FLOAT_EQ(EntityCoinDrop::TextAlphaAt(0), 1);
  // Halfway through, the curve has used 2^(10 x (0.5 - 1)) = 2^-5 = 0.03125 of the alpha, leaving
  // 0.96875: most of the fading falls in the last part of the 0.8 s.
  EXPECT_NEAR(EntityCoinDrop::TextAlphaAt(0.4f), 1 - std::pow(2.0f, -5.0f), 1e-5f);
  EXPECT_GT(EntityCoinDrop::TextAlphaAt(0.6f), EntityCoinDrop::TextAlphaAt(0.7f));
  EXPECT_FLOAT_EQ(EntityCoinDrop::TextAlphaAt(0.8f), 0);
  EXPECT_GT(FramesUntilGone<EntityCoinDrop>(rig, 200), -1) << "hidden when the coin's animation completes";
}

TEST(Marks, AHiddenCoinDropHasItsTextOpaqueAgain) {
  BattleRig rig;
  rig.EmptyField();
  auto* drop = ShowAndWait<EntityCoinDrop>(rig, [&] { rig.control().CreateCoinDropEntity({0, 0}, BIorF(5)); });
  ASSERT_NE(drop, nullptr);
  // The pointer is taken while the mark is shown because the last check reads the same text after
  // the mark has been hidden.
  Platform::WorldText* text = drop->coinText();
  // Thirty frames are 0.6 s of the 0.8 s fade, which leaves an alpha of about 0.82.
  rig.RunFrames(30);
  // Without this precondition the final check would also pass for a text that had never faded.
  ASSERT_LT(text->color().a, 1);
  ASSERT_GT(FramesUntilGone<EntityCoinDrop>(rig, 200), -1);
  EXPECT_FLOAT_EQ(text->color().a, 1);
}


TEST(Marks, CriticalAndDeathMarksPlayOnceAndLeaveAndOnlyTheDeathMarkTakesTheSpeedBonus) {
  BattleRig rig;
  rig.EmptyField();
  LevelBattlingData& battle = rig.control().levelBattlingData;
  battle.inSpeedUp = true;
  // Both speed settings are in place before either mark is shown. The critical mark ends up at
  // 1.5, from the speed-up alone, while the bonus of 2 makes the death mark three times as fast,
  // at 4.5.
  battle.gameSpeedBonusNum = 2;
  auto* critical = ShowAndWait<EntityCriticalStrike>(rig, [&] { rig.control().CreateCriticalStrikeEntity({0, 1}); });
  auto* death = ShowAndWait<EntityDeathUnit>(rig, [&] { rig.control().CreateDeathUnitEntity({0, 2}); });
  ASSERT_NE(critical, nullptr);
  ASSERT_NE(death, nullptr);
  EXPECT_FLOAT_EQ(critical->speedUpRate, 1.5f);
  EXPECT_FLOAT_EQ(death->speedUpRate, 4.5f);
  EXPECT_EQ(critical->spine()->state().GetCurrent(0)->name(), "animation");
  EXPECT_EQ(death->spine()->state().GetCurrent(0)->name(), "boom");
  EXPECT_GT(FramesUntilGone<EntityCriticalStrike>(rig, 300), -1);
  // The wait for the critical mark advances the death mark too, so it may already be gone when its
  // own wait starts; a result of zero frames still counts as leaving.
  EXPECT_GT(FramesUntilGone<EntityDeathUnit>(rig, 300), -1);
}

// The id passed to CreateKnockBackEntity chooses the side: AttackerKnockBackId shows the enemy
// spine, another id the unit spine. Both spines belong to the same mark, so each case checks that
// one is active and the other is not.
TEST(Marks, AKnockBackOfTheAttackerUsesTheEnemySideAndAnyOtherTheUnitSideInRed) {
  BattleRig rig;
  rig.EmptyField();
  auto* attacker = ShowAndWait<EntityKnockBackUnit>(
      rig, [&] { rig.control().CreateKnockBackEntity({0, 0}, {0, 0, 30}, EntityKnockBackUnit::AttackerKnockBackId); });
  auto* pushed = ShowAndWait<EntityKnockBackUnit>(rig, [&] { rig.control().CreateKnockBackEntity({1, 0}, {}, 100001); });
  ASSERT_NE(attacker, nullptr);
  ASSERT_NE(pushed, nullptr);
  EXPECT_TRUE(attacker->enemySpine()->gameObject().activeSelf());
  EXPECT_FALSE(attacker->unitSpine()->gameObject().activeSelf());
  EXPECT_EQ(attacker->enemySpine()->state().GetCurrent(0)->name(), "pengzhuang");
  EXPECT_NEAR(attacker->transform().localEulerAngles().z, 30, 1e-4f) << "turned as the record says";
  EXPECT_FALSE(pushed->enemySpine()->gameObject().activeSelf());
  EXPECT_TRUE(pushed->unitSpine()->gameObject().activeSelf());
  EXPECT_EQ(pushed->unitSpine()->state().GetCurrent(0)->name(), "bai");
  EXPECT_EQ(pushed->unitSpine()->color(), (Platform::Color{1, 0, 0, 1}));
  EXPECT_GT(FramesUntilGone<EntityKnockBackUnit>(rig, 300), -1);
}

TEST(Marks, APausedBattleFreezesTheMarksUntilItResumes) {
  BattleRig rig;
  rig.EmptyField();
  auto* drop = ShowAndWait<EntityCoinDrop>(rig, [&] { rig.control().CreateCoinDropEntity({0, 0}, BIorF(3)); });
  auto* knock = ShowAndWait<EntityKnockBackUnit>(rig, [&] { rig.control().CreateKnockBackEntity({0, 0}, {}, 7); });
  ASSERT_NE(drop, nullptr);
  ASSERT_NE(knock, nullptr);
  rig.control().Pause();
  // The track time is read after Pause, so the later comparison is with the frozen moment and
  // tolerates no further progress.
  const float dropTime = drop->spine()->state().GetCurrent(0)->trackTime();
  // These 400 frames are 8 s, longer than the 300 frames in which both marks must leave once
  // resumed, so still being shown means that they were held and not merely slow.
  rig.RunFrames(400);
  EXPECT_EQ(Shown<EntityCoinDrop>(rig).size(), 1u);
  EXPECT_EQ(Shown<EntityKnockBackUnit>(rig).size(), 1u);
  EXPECT_FLOAT_EQ(drop->spine()->state().GetCurrent(0)->trackTime(), dropTime);
  rig.control().Resume(1);
  EXPECT_GT(FramesUntilGone<EntityCoinDrop>(rig, 300), -1);
  EXPECT_GT(FramesUntilGone<EntityKnockBackUnit>(rig, 300), -1);
}

TEST(Marks, AMarkShownWithAnotherRecordClassIsLoggedAndStaysInert) {
  BattleRig rig;
  rig.EmptyField();
  std::vector<std::string> errors;
  // The sink writes into the local vector by reference, so it has to be removed before the vector
  // goes out of scope.
  const int sink = Platform::Log::AddSink([&](Platform::LogLevel level, const std::string& message) {
    if (level == Platform::LogLevel::Error) errors.push_back(message);
  });
  // The request goes straight to the loader because the controller's CreateCoinDropEntity takes no
  // record from its caller. The death unit's record is passed as a plain EntityData pointer, so
  // the mismatch can only show at run time, when the coin drop examines what it was given.
  rig.control().entityLoader->ShowEntity(static_cast<int>(EnumEntity::CoinDrop),
                                         Platform::Framework::LogicType::Of<EntityCoinDrop>(), {},
                                         Platform::UserData(static_cast<EntityData*>(EntityDataDeathUnit::Create(
                                             &rig.control(), {0, 0}))));
  rig.RunFrames(3);
  // Removal comes before the assertions: a failing ASSERT leaves the test at once and would skip
  // it.
  Platform::Log::RemoveSink(sink);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "show entity with EntityDataCoinDrop failed"), errors.end());
  auto shown = Shown<EntityCoinDrop>(rig);
  // The refused record does not stop the entity from being shown; it stays among the shown ones,
  // with a null record.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->entityDataCoinDrop(), nullptr);
}

}  // namespace
}  // namespace Corvel
