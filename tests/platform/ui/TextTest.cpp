#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/RichTextMarkup.h"
#include "platform/ui/TextLinkLayout.h"
#include "tests/platform/ui/UITestScene.h"

namespace Corvel::Platform::UITest {
namespace {

TEST(RichTextMarkupTest, StripsKnownTagsAndKeepsEverythingElse) {
  struct Case {
    const char* text;
    const char* plain;
  };
  const Case cases[] = {
      {"<b>Bold</b> and <i>it</i>", "Bold and it"},
      {"<color=#FF0000>red</color> <size=30>big</size>", "red big"},
      {"see <link=\"https://a.b\">terms</link>.", "see terms."},
      {"1 < 2 and <unknown>tag</unknown>", "1 < 2 and <unknown>tag</unknown>"},
      {"dangling <b", "dangling <b"},
  };
  for (const Case& c : cases) EXPECT_EQ(RichTextMarkup::Strip(c.text), c.plain) << c.text;
}

TEST(RichTextMarkupTest, LinksKeepTheirIdsAndTexts) {
  auto links = RichTextMarkup::Links("A <link=\"one\">first</link>, <link=two><b>second</b></link>, <link='3'>x</link>");
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0].id, "one");
  EXPECT_EQ(links[0].text, "first");
  EXPECT_EQ(links[1].id, "two");
  EXPECT_EQ(links[1].text, "second");
  EXPECT_EQ(links[2].id, "3");
  EXPECT_TRUE(RichTextMarkup::Links("no links").empty());
}

class TextTest : public UITestScene {
 public:
  TextTest() {
    text_ = MakeRect("Label", MakeCanvas("Canvas"), {100, 100, 200, 50})->AddComponent<Text>();
  }
  Text* text_;
};

// Default metrics: 7.7 units a character at size 14, lines 14 high. The 200-wide rect holds
// "Accept the terms and " on its first line and "policy" on the second.
TEST_F(TextTest, OnlyALinksOwnWordsReportItsId) {
  text_->SetText("Accept the <link=\"https://terms\">terms</link> and <link=\"https://privacy\">policy</link>");
  struct Case {
    Vector2 local;  // origin at the pivot (lower-left), y up
    const char* link;
  };
  const Case cases[] = {
      {{90, 43}, "https://terms"},    // on "terms"
      {{122, 37}, "https://terms"},   // its last letter
      {{20, 30}, "https://privacy"},  // on "policy", second line
      {{10, 43}, ""},                 // on "Accept"
      {{140, 43}, ""},                // on "and"
      {{150, 10}, ""},                // blank space below the text
      {{60, 30}, ""},                 // after "policy" on its line
      {{250, 10}, ""},                // outside the rect
  };
  for (const auto& c : cases) EXPECT_EQ(text_->FindLinkAt(c.local), c.link) << c.local.x << "," << c.local.y;
  EXPECT_EQ(text_->FindLinkAtScreenPoint({190, 143}), "https://terms");
  EXPECT_EQ(text_->FindLinkAtScreenPoint({50, 50}), "");
  text_->SetText("plain");
  EXPECT_EQ(text_->FindLinkAt({10, 43}), "");
}

TEST(TextLinkLayoutTest, RunsFollowAlignmentLineBreaksAndLinkBounds) {
  auto width = [](const std::string& s) { return 10.0f * static_cast<float>(s.size()); };
  // Centred in a 100 x 50 rect, lines 10 high: "ab cd" (50 wide) and "ef" after the break.
  const auto runs = TextLinkLayout::Layout("ab <link=x>cd\nef</link>", {100, 50}, true, 10,
                                           TextAlignment::MiddleCenter, width);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "ab ");
  EXPECT_EQ(runs[0].box, Rect(25, 15, 30, 10));
  EXPECT_EQ(runs[1].linkId, "x");
  EXPECT_EQ(runs[1].box, Rect(55, 15, 20, 10));
  EXPECT_EQ(runs[2].text, "ef");
  EXPECT_EQ(runs[2].box, Rect(40, 25, 20, 10));
  EXPECT_EQ(TextLinkLayout::LinkAt(runs, {45, 30}), "x");
  EXPECT_EQ(TextLinkLayout::LinkAt(runs, {30, 20}), "");
  // A word wider than the rect keeps a line of its own; spaces at a wrap are dropped.
  const auto wrapped = TextLinkLayout::Layout("a verylongword b", {50, 50}, true, 10, TextAlignment::UpperLeft, width);
  ASSERT_EQ(wrapped.size(), 3u);
  EXPECT_EQ(wrapped[0].text, "a");
  EXPECT_EQ(wrapped[1].box, Rect(0, 10, 120, 10));
  EXPECT_EQ(wrapped[2].box, Rect(0, 20, 10, 10));
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  text_->SetText("ABCDEFGHIJ");  // 10 characters, 0.55 x size each, on one line when it fits
  text_->SetResizeTextForBestFit(true);
  text_->SetResizeTextMinSize(10);
  text_->SetResizeTextMaxSize(60);
  text_->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  EXPECT_EQ(text_->EffectiveFontSize(), 36);  // 36 x 5.5 = 198 <= 200 wide, 36 <= 50 high
  text_->SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
  EXPECT_EQ(text_->EffectiveFontSize(), 36);
  text_->SetText(std::string(200, 'x'));
  EXPECT_EQ(text_->EffectiveFontSize(), 10);  // nothing fits: the minimum
}

TEST_F(TextTest, TemplateFieldsIncludingOutlineAndAlignmentNames) {
  auto label = ObjectTemplate::Parse("Label", R"({
    "name": "Label", "rect": {"sizeDelta": [300, 40]},
    "components": [{"type": "Text", "text": "Hi", "fontSize": 32, "alignment": "LowerRight",
                    "color": "#FF000080", "outline": {"color": [0, 0, 0, 1], "distance": 2},
                    "richText": false, "horizontalOverflow": "Overflow", "raycastTarget": false}]
  })");
  GameObject* root = label->Instantiate(world(), &MakeCanvas("UI")->transform());
  auto* text = root->GetComponent<Text>();
  EXPECT_EQ(text->text(), "Hi");
  EXPECT_EQ(text->fontSize(), 32);
  EXPECT_EQ(text->alignment(), TextAlignment::LowerRight);
  EXPECT_NEAR(text->color().a, 128 / 255.0f, 1e-3f);
  EXPECT_FLOAT_EQ(text->outlineDistance(), 2);
  EXPECT_FALSE(text->supportRichText());
  EXPECT_FALSE(text->wraps());
  EXPECT_FALSE(text->raycastTarget());
}

}  // namespace
}  // namespace Corvel::Platform::UITest
