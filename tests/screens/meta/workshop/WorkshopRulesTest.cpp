// The workshop page's decisions apart from its widgets: value texts by ValueFraction, when a row
// offers its video button, and which groups of a category show before the first locked one.
#include "screens/meta/workshop/WorkshopRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/modules/DataWorkshop.h"
#include "tests/data/modules/DataModuleTestRig.h"

namespace Corvel {
namespace {

// Builds a row through the real table parser, with only the format and the fraction left open. The
// other columns are fixed, so the tests can rely on one known value curve.
Data::WorkshopData Row(int valueFraction, const std::string& format = "x(v)") {
  auto row = std::make_shared<DRWorkshop>();
  // The columns are split by tabs and read by position, and the leading tab stands for an empty
  // first column. Adding or dropping a tab shifts every value after it.
  const std::string line = "\t1\t\tPower\t\tT\tD\t2\t" + format + "\t" + std::to_string(valueFraction) +
                           "\t30\t1\t0.1\t0\t300\t100\t0.1\t0.9\t1\t0.2\t-9.2\t1";
  row->ParseDataRow(std::string_view(line), {});
  return Data::WorkshopData(row);
}

TEST(WorkshopRules, ValueTextFollowsTheRowsFraction) {
  struct Case {
    int fraction;
    float value;
    const char* text;
  };
  // The fraction is not simply a number of digits. 0 rounds to a whole number, with 12.4 giving 12
  // and 12.5 giving 13, while 1 still prints 12.25 in full. With 2, 1.105 rounds to 1.11, and
  // zeros at the end are dropped, so 12.0 becomes 12.
  const Case cases[] = {
      {2, 12.5f, "12.5"}, {2, 12.0f, "12"},  {2, 1.105f, "1.11"}, {0, 12.4f, "12"},
      {0, 12.5f, "13"},   {1, 0.5f, "0.5"},  {1, 12.25f, "12.25"}, {3, 100.0f, "100"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WorkshopRules::ValueNumber(Row(c.fraction), c.value), c.text) << c.fraction << " " << c.value;
  // Level 0 of the power curve: 0.9 + 0.1 x 1, placed in the format.
  EXPECT_EQ(WorkshopRules::ValueText(Row(2, "x(v)"), 0), "x1");
  // Level 4 uses the fifth step: 0.9 + 0.1 x 5 = 1.4.
  EXPECT_EQ(WorkshopRules::ValueText(Row(2, "x(v)"), 4), "x1.4");
}

TEST(WorkshopRules, TheVideoButtonOnlyStandsInForALevelTheCoinsCanNotBuy) {
  struct Case {
    bool affordable, videoAvailable, isMax, offers;
  };
  // The fourth case is the one to watch: coins short and a video available, but at the maximum
  // there is no level left to offer.
  const Case cases[] = {
      {false, true, false, true},  {true, true, false, false},  {false, false, false, false},
      {false, true, true, false},  {true, false, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WorkshopRules::OffersVideo(c.affordable, c.videoAvailable, c.isMax), c.offers)
        << c.affordable << c.videoAvailable << c.isMax;
}

TEST(WorkshopRules, WholeCoinsPayAPrice) {
  // The part of a coin after the point does not count: 43.9 is worth 43 and falls short of 44,
  // while 44.9 pays it.
  EXPECT_TRUE(WorkshopRules::CanPay(BIorF(44), Platform::BigInteger(44)));
  EXPECT_FALSE(WorkshopRules::CanPay(BIorF(43.9f), Platform::BigInteger(44)));
  EXPECT_TRUE(WorkshopRules::CanPay(BIorF(44.9f), Platform::BigInteger(44)));
}

class WorkshopCategoryTest : public ::testing::Test {
 protected:
  // The tables have to be written before PreloadAndLoad, which reads them.
  void SetUp() override {
    rig.WriteTable("Workshop", "\t1\t\tPower\t\tT\tD\t2\tx(v)\t2\t30\t1\t0.1\t0\t300\t100\t0.1\t0.9\t1\t0.2\t-9.2\t1\n");
    // Category 1 chains 1 -> 2 -> 4; group 3 also follows 1, but the first in row order wins.
    rig.WriteTable("WorkshopGroup",
                   "\t1\t1\t-1\tG1\t0\t0\t1\n"
                   "\t2\t1\t1\tG2\t600\t0\t1\n"
                   "\t3\t1\t1\tG3\t700\t0\t1\n"
                   "\t4\t1\t2\tG4\t6000\t0\t1\n"
                   "\t5\t2\t-1\tG5\t0\t0\t1\n");
    rig.UseData({"Corvel.Data.DataWorkshop"});
    rig.PreloadAndLoad();
    workshop = GameEntry::Data->GetData<Data::DataWorkshop>();
    ASSERT_NE(workshop, nullptr);
  }

  Data::Testing::DataModuleTestRig rig;
  // Borrowed from the game's data modules, so the fixture does not delete it.
  Data::DataWorkshop* workshop = nullptr;
};

TEST_F(WorkshopCategoryTest, GroupsShowInChainOrderUpToTheFirstLockedOne) {
  struct Case {
    int category;
    std::vector<int> unlocked;
    std::vector<int> shown;
    int firstLocked;  // 0: none
  };
  // In the third case group 3 is unlocked but stays hidden: the chain goes from 1 to 2, and 2 is
  // locked. With 1, 2 and 4 unlocked the chain ends and no locked group is left. Category 3 has no
  // groups at all, so both results are empty.
  const Case cases[] = {
      {1, {}, {}, 1},           {1, {1}, {1}, 2},          {1, {1, 3}, {1}, 2},
      {1, {1, 2}, {1, 2}, 4},   {1, {1, 2, 4}, {1, 2, 4}, 0}, {2, {5}, {5}, 0},
      {3, {1, 2, 3, 4, 5}, {}, 0},
  };
  for (const Case& c : cases) {
    Data::UserData user;
    // Every group gets an explicit false first, so these cases test locked entries; entries that
    // are missing are left to the next test.
    user.workshopGroups.clear();
    for (int id : {1, 2, 3, 4, 5}) user.workshopGroups[id] = false;
    for (int id : c.unlocked) user.workshopGroups[id] = true;
    const WorkshopRules::CategoryView view = WorkshopRules::ViewCategory(*workshop, user, c.category);
    std::vector<int> shown;
    for (const auto* group : view.shown) shown.push_back(group->Id());
    EXPECT_EQ(shown, c.shown) << "category " << c.category;
    EXPECT_EQ(view.firstLocked ? view.firstLocked->Id() : 0, c.firstLocked) << "category " << c.category;
  }
}

TEST_F(WorkshopCategoryTest, AGroupTheRecordLacksCountsAsLocked) {
  Data::UserData user;
  user.workshopGroups.clear();
  const WorkshopRules::CategoryView view = WorkshopRules::ViewCategory(*workshop, user, 1);
  EXPECT_TRUE(view.shown.empty());
  ASSERT_NE(view.firstLocked, nullptr);
  EXPECT_EQ(view.firstLocked->Id(), 1);
  EXPECT_TRUE(WorkshopRules::CanUnlock(BIorF(0), *view.firstLocked)) << "the first group costs nothing";
  // The cost itself is enough: 600 coins unlock a group priced 600 and 599 do not.
  EXPECT_FALSE(WorkshopRules::CanUnlock(BIorF(599), *workshop->GetWorkshopGroupData(2)));
  EXPECT_TRUE(WorkshopRules::CanUnlock(BIorF(600), *workshop->GetWorkshopGroupData(2)));
}

}  // namespace
}  // namespace Corvel
