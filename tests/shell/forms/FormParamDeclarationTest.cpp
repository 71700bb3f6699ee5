// Tests of the pooled form parameter records: Create argument order, Clear, and starting values.
#include "shell/forms/FormParamDeclaration.h"

#include <gtest/gtest.h>

#include "shell/forms/UIBattlingParam.h"
#include "shell/forms/UIGameOverFormOpenParam.h"
#include "shell/forms/UISettlementParam.h"
#include "shell/forms/UISkillAscendParam.h"

namespace Corvel {
namespace {

using Platform::Framework::ReferencePool;

// Checks what the pooled parameter records hold after Create, after a release to the pool and when
// newly constructed. The records are read again after Release, which runs their Clear, to see
// which fields were reset. Clear is not a full reset for each type, so a reused record can carry
// old values until they are set again.
TEST(FormParamDeclarationTest, SettlementCreateTakesTheLevelBeforeTheRewards) {
  // All the numbers differ, so two swapped arguments would show up in the checks below.
  UISettlementParam* p = UISettlementParam::Create(true, Data::LevelType::Boss, 3, 12, 500, 20, 7);
  EXPECT_TRUE(p->IsBattleSuccess);
  EXPECT_EQ(p->SettlementLevelType, Data::LevelType::Boss);
  EXPECT_EQ(p->CurrentEpisode, 3);
  EXPECT_EQ(p->CurrentEpisodeLevel, 12);
  EXPECT_EQ(p->RewardNum, 500);
  EXPECT_EQ(p->RewardGemNum, 20);
  EXPECT_EQ(p->RewardPotionNum, 7);

  ReferencePool::Release(p);
  EXPECT_FALSE(p->IsBattleSuccess);
  EXPECT_EQ(p->SettlementLevelType, Data::LevelType::MainLine);
  EXPECT_EQ(p->RewardNum, 0);
  EXPECT_EQ(p->RewardGemNum, 20) << "Clear keeps the other four";
  EXPECT_EQ(p->CurrentEpisodeLevel, 12);
}

// Built directly and not through the pool, so these values come from the records' own initial
// values.
TEST(FormParamDeclarationTest, NewRecordsStartWhereClearLeavesThem) {
  const UISettlementParam fresh;
  EXPECT_FALSE(fresh.IsBattleSuccess);
  EXPECT_EQ(fresh.SettlementLevelType, Data::LevelType::MainLine);
  const UIGameOverFormOpenParam gameOver;
  EXPECT_EQ(gameOver.LevelData, nullptr);
  EXPECT_EQ(gameOver.EnumGameOverType, EnumGameOverType::Fail);
  EXPECT_EQ(gameOver.StarCount, 0);
}

TEST(FormParamDeclarationTest, ClearResetsOnlyWhatItLists) {
  int refreshed = 0;
  UISkillAscendParam* skill = UISkillAscendParam::Create([&] { ++refreshed; }, 42);
  skill->Refresh();
  EXPECT_EQ(refreshed, 1);
  ReferencePool::Release(skill);
  // The callback is emptied too, so the released record no longer holds the lambda and its
  // reference to the local counter.
  EXPECT_FALSE(skill->Refresh);
  EXPECT_EQ(skill->SkillId, 0);

  UIBattlingParam* battling = UIBattlingParam::Create(true, Data::LevelType::Dungeon, 2, 9, 31);
  ReferencePool::Release(battling);
  EXPECT_TRUE(battling->IsWin) << "its Clear does nothing";
  EXPECT_EQ(battling->CurrentBossMainLineLevel, 31);
}

}  // namespace
}  // namespace Corvel
