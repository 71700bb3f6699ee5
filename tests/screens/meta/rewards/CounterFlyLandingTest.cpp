// The whole-number and card flights of the counter fly in the booted game: each landing moves the
// counter by ceil(amount / pieces), the landing that reaches the balance is the last, and a card
// flies alone without counting.
#include <gtest/gtest.h>

#include <vector>

#include "platform/framework/EventComponent.h"
#include "screens/battle/CounterFly.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIItemsFlyForm.h"
#include "tests/screens/meta/MetaScreensRig.h"

namespace Corvel {
namespace {

// One counter change as reported by the event. The defaulted equality lets a whole run of landings
// be compared with a single EXPECT_EQ on the vectors.
struct Landing {
  std::int64_t from, to;
  bool last;
  bool operator==(const Landing&) const = default;
};

class CounterFlyLanding : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig.Booted());
    GameEntry::Event->Subscribe(ItemUIChangeEventArgs::EventId(), handler);
  }
  void TearDown() override { GameEntry::Event->Unsubscribe(ItemUIChangeEventArgs::EventId(), handler); }

  Testing::MetaScreensRig rig;
  std::vector<Landing> landings;
  // TearDown hands this same object to Unsubscribe, so the subscription ends while the rig and the
  // landings it writes to are still alive.
  Platform::Framework::EventHandler handler{this, [this](const void*, Platform::Framework::GameEventArgs& e) {
                                              auto& change = static_cast<ItemUIChangeEventArgs&>(e);
                                              EXPECT_FALSE(change.IsFirst);
                                              landings.push_back({change.FromItemCount, change.ToItemCount, change.IsLast});
                                            }};
};

TEST_F(CounterFlyLanding, WholeNumbersCountUpInRoundedUpStepsToTheBalance) {
  struct Case {
    std::int64_t amount, balance;
    int pieces;
    std::vector<Landing> expected;
  };
  // For 20 gems in 6 pieces the step is ceil(20 / 6) = 4 and the count starts at 120 - 20 = 100.
  // Five landings reach 120, and the sixth repeats 120 to 120 and is marked last as well. With an
  // amount of 0 the counter never moves, so both landings are already last.
  const std::vector<Case> cases{
      {20, 120, 6, {{100, 104, false}, {104, 108, false}, {108, 112, false}, {112, 116, false}, {116, 120, true}, {120, 120, true}}},
      {6, 6, 6, {{0, 1, false}, {1, 2, false}, {2, 3, false}, {3, 4, false}, {4, 5, false}, {5, 6, true}}},
      {0, 50, 2, {{50, 50, true}, {50, 50, true}}},
  };
  for (const Case& c : cases) {
    // The fixture lives through the whole loop, so landings of the case before would otherwise be
    // compared too.
    landings.clear();
    CounterFly::PlayGems(ItemType::GEM, c.amount, c.balance, c.pieces);
    ASSERT_TRUE(rig.LandFlies());
    EXPECT_EQ(landings, c.expected) << c.amount << " of " << c.balance;
  }
}

TEST_F(CounterFlyLanding, ACardFliesAloneAndCountsNothing) {
  CounterFly::PlayCard(ItemType::EPICCARD);
  // The flight form is looked up after one frame and before LandFlies, because its parameter has
  // to be read while the card is still flying.
  rig.RunFrames(1);
  auto* fly = dynamic_cast<UIItemsFlyForm*>(UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm));
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(fly->uIItemsFlyParam->FlyItemType, ItemType::EPICCARD);
  EXPECT_EQ(fly->uIItemsFlyParam->ItemCount, 1);
  ASSERT_TRUE(rig.LandFlies());
  EXPECT_TRUE(landings.empty());
}

}  // namespace
}  // namespace Corvel
