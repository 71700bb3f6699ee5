// The rating popup on its shipped template in the booted game: the star row keeps every star up
// to the tapped one lit, and the submit button asks the store review flow for four or five stars.
#include <gtest/gtest.h>

#include "platform/services/StoreReviewStandIn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/meta/settings/UIRatingForm.h"
#include "services/review/GoogleManager.h"
#include "tests/screens/meta/MetaScreensRig.h"

namespace Corvel {
namespace {

using Platform::LogLevel;
using Platform::Services::StoreReviewStandIn;
using Testing::MetaScreensRig;

class RatingForm : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig.Booted());
    StoreReviewStandIn::Instance().Reset();
  }
  void TearDown() override { StoreReviewStandIn::Instance().Reset(); }
  UIRatingForm* OpenRating() { return rig.Open<UIRatingForm>(EnumUIForm::UIRatingForm); }
  bool TapStar(UIRatingForm* form, int star) {
    // Stars count from 1 in the layout names, while clickToggleIndex counts from 0. Tapping star 5
    // clicks star_5/off and should leave the index at 4.
    return rig.Click(form->gameObject(), "popup_bg/stars/star_" + std::to_string(star) + "/off");
  }
  // Gives one flag per toggle in the form's own order, so a whole star row is compared as one
  // value.
  static std::vector<bool> Lit(UIRatingForm* form) {
    std::vector<bool> lit;
    for (Platform::Toggle* toggle : form->Toggles()) lit.push_back(toggle->isOn());
    return lit;
  }
  MetaScreensRig rig;
};

struct StarCase {
  std::vector<int> taps;
  int rating;  // stars
};

TEST_F(RatingForm, TheLastTappedStarSetsTheRatingAndLightsTheStarsUpToIt) {
  // The pair {5, 2} proves that a later, lower tap darkens stars 3 to 5 again, and {3, 3} that
  // tapping the same star twice does not clear it.
  const StarCase cases[] = {{{2, 5}, 5}, {{5, 2}, 2}, {{3, 3}, 3}, {{1}, 1}, {{4, 4, 1, 5}, 5}};
  for (const StarCase& c : cases) {
    UIRatingForm* form = OpenRating();
    ASSERT_NE(form, nullptr);
    for (int star : c.taps) ASSERT_TRUE(TapStar(form, star)) << star;
    EXPECT_EQ(form->clickToggleIndex, c.rating - 1);
    // A rating of 2 gives true, true, false, false, false.
    std::vector<bool> expected(5, false);
    for (int i = 0; i < c.rating; ++i) expected[static_cast<size_t>(i)] = true;
    EXPECT_EQ(Lit(form), expected) << "last tap " << c.taps.back();
    // Each case needs its own opening, since the stars and the index must start unset. The two
    // frames let the closing finish before the form is opened again.
    rig.Close(EnumUIForm::UIRatingForm);
    rig.RunFrames(2);
  }
}

TEST_F(RatingForm, SubmitWaitsForAStarAndOnlyFourOrFiveStarsAskForAReview) {
  struct Case {
    int stars;
    const char* routeLine;  // the review flow's first log line, or null
  } cases[] = {{5, "requestFlowOperation Start"}, {4, "playReviewInfoAsyncOperation start"}, {3, nullptr}, {1, nullptr}};
  ASSERT_NE(GoogleManager::Instance, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    StoreReviewStandIn::Instance().Reset();
    // Without this, the Contains checks below could be satisfied by lines that an earlier case
    // logged.
    rig.game().log().ClearLines();
    UIRatingForm* form = OpenRating();
    // The index alone cannot tell an untouched form from a one-star rating, as both have index 0.
    // The button's state is what shows that a star was really chosen.
    EXPECT_FALSE(form->submitButton()->interactable());
    ASSERT_TRUE(TapStar(form, c.stars));
    EXPECT_TRUE(form->submitButton()->interactable());
    ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/submitBtn"));
    // Submitting closes the popup by itself. The frames that follow give the review flow time to
    // run, which matters most for the low ratings, where the check is that nothing was called.
    ASSERT_TRUE(rig.game().RunUntil([&] { return !rig.IsOpen(EnumUIForm::UIRatingForm); }, 60));
    rig.RunFrames(12);
    EXPECT_TRUE(rig.game().log().Contains(LogLevel::Info, "clickToggleIndex:" + std::to_string(c.stars - 1)));
    if (c.routeLine != nullptr) {
      EXPECT_TRUE(rig.game().log().Contains(c.routeLine));
      EXPECT_EQ(StoreReviewStandIn::Instance().reviewsShown(), 1);
    } else {
      EXPECT_TRUE(StoreReviewStandIn::Instance().calls().empty());
    }
  }
}

TEST_F(RatingForm, OpeningMarksTheRatingAsOfferedAndClosingDarkensTheStars) {
  UIRatingForm* form = OpenRating();
  EXPECT_TRUE(rig.player().userData.isRating);
  EXPECT_FALSE(rig.SavedRecord().isRating);  // stored with the next save
  ASSERT_TRUE(TapStar(form, 3));
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/close_btn"));
  ASSERT_TRUE(rig.game().RunUntil([&] { return !rig.IsOpen(EnumUIForm::UIRatingForm); }, 60));
  EXPECT_TRUE(rig.player().userData.isRating);
  // The second opening must not show the three stars tapped in the first one.
  form = OpenRating();
  EXPECT_EQ(Lit(form), std::vector<bool>(5, false));
  EXPECT_EQ(form->clickToggleIndex, 0);
  EXPECT_TRUE(StoreReviewStandIn::Instance().calls().empty());
}

}  // namespace
}  // namespace Corvel
