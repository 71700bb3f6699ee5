// The share popup on its shipped template in the booted game: opening clears the share red
// point, the reward line comes from the default config, and the share rule compares only the
// day of the month of the last share (which nothing writes) with today's.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/meta/share/UIShareForm.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "tests/screens/meta/MetaScreensRig.h"

namespace Corvel {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Testing::MetaScreensRig;

class ShareForm : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(rig.Booted()); }
  MetaScreensRig rig;
};

TEST_F(ShareForm, OpeningClearsTheShareRedPointAndShowsTheConfiguredReward) {
  EXPECT_TRUE(rig.player().CheckRedPoint(RedPointTypeEnum::ShareRedPoint));
  rig.Record(RefreshBattlePrepareFormRedPointEventArgs::EventId());
  auto* form = rig.Open<UIShareForm>(EnumUIForm::UIShareForm);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(rig.player().CheckRedPoint(RedPointTypeEnum::ShareRedPoint));
  EXPECT_EQ(rig.player().userData.lastOpenShareFormTime, DateTime::UtcNow().Date());
  EXPECT_EQ(form->rewardDiamond, 20);  // "share_diamond" of the default config
  EXPECT_EQ(form->shareDailyCount, 3);
  EXPECT_EQ(form->rewardCountText()->text(), "x20");
  EXPECT_EQ(rig.Child(form->gameObject(), "popup_bg/ShareDailyText")->GetComponent<Platform::Text>()->text(),
            "Share with friends each day to earn gems");
  rig.RunFrames(1);
  EXPECT_EQ(rig.Count(RefreshBattlePrepareFormRedPointEventArgs::EventId()), 1);
  // The red point returns with the next day change.
  rig.player().userData.hasOpenedShareForm = false;
  EXPECT_TRUE(rig.player().CheckRedPoint(RedPointTypeEnum::ShareRedPoint));
}

TEST_F(ShareForm, TheShareButtonIsLiveOnEveryDayButTheFirstAndTappingItChangesNothing) {
  auto* form = rig.Open<UIShareForm>(EnumUIForm::UIShareForm);
  EXPECT_TRUE(form->shareButton()->interactable());  // the 15th
  const Data::UserData before = rig.player().userData;
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/ShareBtn"));
  EXPECT_EQ(rig.player().userData.gem, before.gem);
  EXPECT_EQ(rig.player().userData.lastShareTime, before.lastShareTime);

  struct Case {
    DateTime now;
    bool canShare;
  } cases[] = {{DateTime(2024, 6, 1, 9, 0, 0, DateTimeKind::Local), false},
               {DateTime(2024, 6, 2, 9, 0, 0, DateTimeKind::Local), true},
               {DateTime(2024, 12, 31, 23, 0, 0, DateTimeKind::Local), true}};
  for (const Case& c : cases) {
    rig.clock().Set(c.now);
    EXPECT_EQ(form->CanShare(), c.canShare) << c.now.Day();
  }
  rig.player().userData.lastShareTime = DateTime(2024, 5, 20, 8, 0, 0, DateTimeKind::Local);
  rig.clock().Set(DateTime(2024, 6, 10, 9, 0, 0, DateTimeKind::Local));
  EXPECT_FALSE(form->CanShare());  // months are not compared
}

}  // namespace
}  // namespace Corvel
