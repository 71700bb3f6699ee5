// Tests of the consent form on its shipped template: texts by text id, accepting (stored and
// saved), declining (quits), the terms address setting and the links of the description.
#include "shell/forms/UIAgreementForm.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/CanvasUtility.h"
#include "platform/ui/Text.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/TextIds.h"
#include "tests/shell/forms/BuiltinFormRig.h"

namespace Corvel {
namespace {

using Platform::Application;
using Platform::LocalizationPackage;
using Platform::LogCapture;
using Platform::LogLevel;
using Testing::BuiltinFormRig;

// The id of the description's text. The text source answers it with desText and any other id with
// a made-up text that contains the id.
constexpr const char* kDesKey = "UIAgreementForm_popup_bg_des";

class UIAgreementFormTest : public ::testing::Test {
 protected:
  // Sets up what the form reads while it is built: the registered text ids, the language, the
  // fonts and a text source. The source looks at desText when it is asked, so a test can change
  // the description as long as it does so before building the form.
  UIAgreementFormTest() {
    TextIds::RegisterAll();
    LocalizationPackage::Instance().SetCurrentLanguage(LocalizationPackage::English);
    rig.LoadFonts();
    LocalizationPackage::Instance().SetTextSource(
        [this](const std::string& key) { return key == kDesKey ? desText : "text of " + key; });
  }
  // The localization package is shared and outlives the fixture, while the text source holds a
  // pointer to it; the source has to be taken out before the fixture goes.
  ~UIAgreementFormTest() override { LocalizationPackage::Instance().SetTextSource({}); }

  // Builds the form and lets it start (its texts are filled then).
  UIAgreementForm* Show() {
    // Returns null when the template cannot be built or has no agreement form on it, so the tests
    // assert on the result.
    Platform::GameObject* root = rig.Instantiate("UIAgreementForm");
    if (root == nullptr) return nullptr;
    rig.rig.RunFrames(1);
    return root->GetComponent<UIAgreementForm>();
  }
  // The application keeps a list of the addresses it was asked to open. The tests read that list
  // to see where a tap led.
  const std::vector<std::string>& Opened() const { return Application::Current().openedUrls(); }

  std::string desText = "Read our <link=\"https://corvel.invalid/terms\">terms</link> first.";
  BuiltinFormRig rig;
};

TEST_F(UIAgreementFormTest, TheTemplateBindsItsTextsAndFillsThemFromTheirTextIds) {
  LogCapture log;
  UIAgreementForm* form = Show();
  ASSERT_NE(form, nullptr);
  // A template path, component or button method that fails to resolve is reported in the log, so a
  // log without warnings covers the bindings that are not checked by name below.
  for (const auto& line : log.Lines())
    EXPECT_LT(line.level, LogLevel::Warning) << "every path, component, button method and font resolves: " << line.message;
  ASSERT_NE(form->title(), nullptr);
  ASSERT_NE(form->des(), nullptr);
  ASSERT_NE(form->TermsServiceText(), nullptr);
  ASSERT_NE(form->PrivacyPolicyText(), nullptr);
  ASSERT_NE(form->AcceptText(), nullptr);
  // Each text contains the id it was asked for, so a label bound to the wrong id shows up as a
  // mismatch.
  EXPECT_EQ(form->title()->text(), "text of UIAgreementForm_titleBg_title");
  EXPECT_EQ(form->des()->text(), desText);
  EXPECT_EQ(form->TermsServiceText()->text(), "text of UIAgreementForm_TermsService_Text");
  EXPECT_EQ(form->PrivacyPolicyText()->text(), "text of UIAgreementForm_PrivacyPolicy_Text");
  EXPECT_EQ(form->AcceptText()->text(), "text of UIAgreementForm_Accept_Text");
  EXPECT_NE(rig.Find("UIAgreementForm/popup_bg/Accept"), nullptr) << "the accept button is named Accept";
  for (Platform::Text* text : {form->title(), form->des(), form->AcceptText()})
    EXPECT_EQ(text->font().path(), "DejaVuSans-Bold.ttf") << "the language's font";
}

TEST_F(UIAgreementFormTest, AcceptingStoresTheAgreementAndSavesIt) {
  ASSERT_NE(Show(), nullptr);
  ASSERT_FALSE(rig.setting->GetBool("Agreement"));
  rig.TapOn("UIAgreementForm/popup_bg/Accept");
  EXPECT_TRUE(rig.setting->GetBool("Agreement"));
  // Reads the settings back from the file, so the next check sees what was saved and not what was
  // still in memory.
  ASSERT_TRUE(rig.setting->Load()) << "the settings file was written";
  EXPECT_TRUE(rig.setting->GetBool("Agreement")) << "the saved file holds the answer";
  EXPECT_FALSE(Application::Current().quitRequested());
}

TEST_F(UIAgreementFormTest, DecliningQuitsWithoutStoringAnything) {
  ASSERT_NE(Show(), nullptr);
  rig.TapOn("UIAgreementForm/popup_bg/Cancel");
  EXPECT_TRUE(Application::Current().quitRequested());
  // Asks whether the setting exists, not for its value: a stored false would read the same as no
  // answer at all.
  EXPECT_FALSE(rig.setting->HasSetting("Agreement"));
}

// With no address stored, the two buttons open the same default page, one entry in the list for
// each tap.
TEST_F(UIAgreementFormTest, TermsAndPrivacyOpenTheAddressOfTheSetting) {
  ASSERT_NE(Show(), nullptr);
  rig.TapOn("UIAgreementForm/popup_bg/TermsService");
  rig.TapOn("UIAgreementForm/popup_bg/PrivacyPolicy");
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://corvel.invalid/terms", "https://corvel.invalid/terms"}));

  // Changed while the form is open, and the next tap already uses it, so the address is read at
  // the tap and not when the form is built.
  rig.setting->SetString("Setting.TermsAddress", "http://legal.corvel.invalid/page");
  rig.TapOn("UIAgreementForm/popup_bg/PrivacyPolicy");
  EXPECT_EQ(Opened().back(), "http://legal.corvel.invalid/page");
}

TEST_F(UIAgreementFormTest, AnAddressThatIsNotHttpIsRefused) {
  UIAgreementForm* form = Show();
  ASSERT_NE(form, nullptr);
  for (const std::string address : {"ftp://corvel.invalid/terms", "javascript:alert(1)", "file:///etc/passwd", ""}) {
    SCOPED_TRACE(address);
    // A new capture for each address, so the count of 2 stands for one warning from each of the
    // two handlers called below.
    LogCapture log;
    rig.setting->SetString("Setting.TermsAddress", address);
    // Calls the handlers directly; the tests above already cover the way from the buttons to them.
    form->OnTermsService();
    form->OnPrivacyPolicy();
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  }
}

// Screen points of the description (a grid over its rect) and the link each reports.
std::map<std::string, Platform::Vector2> LinkPoints(Platform::Text& des, Platform::Vector2& blank, int& blankCount) {
  // Finds out by trial where the links are, so the tests do not depend on font metrics or line
  // breaks. A link keeps the first point that hit it, and blank ends up as the last point that hit
  // none. If blankCount is 0, blank was never set and must not be used.
  std::map<std::string, Platform::Vector2> points;
  const Platform::Rect area = Platform::CanvasUtility::ScreenRect(*des.rectTransform());
  blankCount = 0;
  // Steps of 4, starting 2 inside the edge: fine enough to hit a word while staying within the
  // rectangle.
  for (float y = area.y + 2; y < area.yMax(); y += 4) {
    for (float x = area.x + 2; x < area.xMax(); x += 4) {
      const std::string link = des.FindLinkAtScreenPoint({x, y});
      if (link.empty()) {
        blank = {x, y};
        ++blankCount;
      } else {
        points.try_emplace(link, Platform::Vector2(x, y));
      }
    }
  }
  return points;
}

TEST_F(UIAgreementFormTest, OnlyATapOnALinksOwnTextOpensThatLink) {
  // Two links with plain words before, between and after them, so the grid finds points of all
  // three kinds.
  desText = "Please read our <link=\"https://corvel.invalid/terms\">Terms of Service</link> and "
            "<link=\"https://corvel.invalid/privacy\">Privacy Policy</link>. Tap Accept to agree.";
  UIAgreementForm* form = Show();
  ASSERT_NE(form, nullptr);
  Platform::Vector2 blank;
  int blankCount = 0;
  const auto points = LinkPoints(*form->des(), blank, blankCount);
  // Both links must have been found and at least one plain point too, otherwise the taps below
  // would prove nothing.
  ASSERT_EQ(points.size(), 2u);
  ASSERT_GT(blankCount, 0);
  // Tapped in the opposite order to the text, so the recorded order shows that each tap opened its
  // own link and not simply the first one.
  rig.TapAt(points.at("https://corvel.invalid/privacy"));
  rig.TapAt(points.at("https://corvel.invalid/terms"));
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://corvel.invalid/privacy", "https://corvel.invalid/terms"}));
  rig.TapAt(blank);
  // The title bar lies outside the description. Neither this tap nor the blank one may add to the
  // two addresses already opened.
  rig.TapOn("UIAgreementForm/popup_bg/titleBg");
  EXPECT_EQ(Opened().size(), 2u) << "a tap on plain text, blank space or beside the description opens nothing";
  // Link words are told apart from the rest.
  EXPECT_NE(form->des()->linkColor(), form->des()->color());
}

TEST_F(UIAgreementFormTest, ALinkThatIsNotAWebAddressIsIgnored) {
  desText = "Write to <link=\"mailto:legal@corvel.invalid\">us</link>.";
  UIAgreementForm* form = Show();
  ASSERT_NE(form, nullptr);
  Platform::Vector2 blank;
  int blankCount = 0;
  const auto points = LinkPoints(*form->des(), blank, blankCount);
  // Makes sure that the link is there and can be hit. The empty list after the tap then means that
  // its address was refused, not that the tap missed.
  ASSERT_EQ(points.size(), 1u);
  rig.TapAt(points.begin()->second);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(UIAgreementFormTest, TheFormOpensWithItsRealTexts) {
  // No frame has run: what the first frame draws is already the language's text.
  Platform::GameObject* root = rig.Instantiate("UIAgreementForm");
  // Built straight through the rig and not with Show, which would run a frame and hide a text that
  // was filled too late.
  ASSERT_NE(root, nullptr);
  UIAgreementForm* form = root->GetComponent<UIAgreementForm>();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->des()->text(), desText);
  EXPECT_EQ(form->AcceptText()->text(), "text of UIAgreementForm_Accept_Text");
}

}  // namespace
}  // namespace Corvel
