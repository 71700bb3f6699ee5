// The settings popup on its shipped template in the booted game: the two switches (snapping at
// opening, sliding afterwards, the volumes stored), the language chooser that redraws the texts
// in Chinese and back, and the two web links.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/RectTransform.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "platform/render/Sprite.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/meta/settings/UISettingForm.h"
#include "shell/events/LanguageChangeEventArgs.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIExtension.h"
#include "tests/screens/meta/MetaScreensRig.h"

namespace Corvel {
namespace {

using Platform::LocalizationPackage;
using Testing::MetaScreensRig;

// A missing image or sprite gives an empty name, so the test fails with a readable comparison
// instead of dereferencing null.
std::string SpriteOf(const Platform::Image* image) {
  return image != nullptr && image->sprite() ? image->sprite()->name : std::string();
}

class SettingsForm : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(rig.Booted()); }
  UISettingForm* OpenSettings() { return rig.Open<UISettingForm>(EnumUIForm::UISettingForm); }
  // The path is relative to popup_bg and must lead to an object with a Text component, because the
  // result is used without a null check.
  std::string TextAt(UISettingForm* form, const std::string& path) {
    return rig.Child(form->gameObject(), "popup_bg/" + path)->GetComponent<Platform::Text>()->text();
  }
  float GroupVolume(const char* group) { return GameEntry::Sound->GetSoundGroup(group)->Volume(); }
  MetaScreensRig rig;
};

TEST_F(SettingsForm, OpeningShowsBothSwitchesAtTheirSavedStatesWithoutSliding) {
  // Set before opening, because the form takes the switch positions from the record as it opens.
  // With only the effects switched off, one opening covers both states: the knob rests at x = 0
  // when on and at x = -64 when off.
  rig.player().userData.isOpenSoundEffect = false;
  UISettingForm* form = OpenSettings();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isAnimeActive);
  EXPECT_EQ(form->ambinenceKnob()->localPosition().x, 0.0f);
  EXPECT_EQ(SpriteOf(form->ambinenceTrack()), "sz_huagui");
  EXPECT_EQ(SpriteOf(form->ambinenceKnob()->gameObject().GetComponent<Platform::Image>()), "sz_anniu_2");
  EXPECT_EQ(form->soundEffectKnob()->localPosition().x, -64.0f);
  EXPECT_EQ(SpriteOf(form->soundEffectTrack()), "ui_shengji_zong");
  EXPECT_EQ(SpriteOf(form->soundEffectKnob()->gameObject().GetComponent<Platform::Image>()), "sz_anniu_1");
  EXPECT_EQ(TextAt(form, "titleBg/title_text"), "Settings");
  EXPECT_EQ(TextAt(form, "music_row/music_text"), "Music");
}

TEST_F(SettingsForm, TheMusicSwitchSlidesChangesItsPicturesAtTheEndAndStoresTheVolume) {
  UISettingForm* form = OpenSettings();
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/music_row/ambinence_switich_btn"));
  // No frame has run since the click. The live record, the saved record, the group volume and the
  // stored setting must all have changed already; only the slide takes time.
  EXPECT_FALSE(rig.player().userData.isOpenAmbinence);
  EXPECT_FALSE(rig.SavedRecord().isOpenAmbinence);
  EXPECT_EQ(GroupVolume("Music"), 0.0f);
  // The fallback is 1, so a key that was never written fails here instead of passing as silence.
  EXPECT_EQ(GameEntry::Setting->GetFloat("Setting.MusicVolume", 1.0f), 0.0f);
  // Four frames in, the knob must be strictly between its two ends, which tells a slide from a
  // jump. After ten more it must rest exactly at -64.
  rig.RunFrames(4);
  const float midway = form->ambinenceKnob()->localPosition().x;
  EXPECT_LT(midway, 0.0f);
  EXPECT_GT(midway, -64.0f);
  EXPECT_EQ(SpriteOf(form->ambinenceTrack()), "sz_huagui");  // the pictures change at the end of the slide
  rig.RunFrames(10);
  EXPECT_EQ(form->ambinenceKnob()->localPosition().x, -64.0f);
  EXPECT_EQ(SpriteOf(form->ambinenceTrack()), "ui_shengji_zong");

  // The way back has to restore the volume to 1 and the knob to 0, not just flip the flag in the
  // record.
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/music_row/ambinence_switich_btn"));
  rig.RunFrames(12);
  EXPECT_TRUE(rig.player().userData.isOpenAmbinence);
  EXPECT_EQ(GroupVolume("Music"), 1.0f);
  EXPECT_EQ(form->ambinenceKnob()->localPosition().x, 0.0f);
}

TEST_F(SettingsForm, TheSoundEffectSwitchSetsBothEffectGroupsAndLeavesTheMusic) {
  UISettingForm* form = OpenSettings();
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/sound_row/sound_effect_switich_btn"));
  EXPECT_FALSE(rig.SavedRecord().isOpenSoundEffect);
  EXPECT_EQ(GroupVolume("SFX"), 0.0f);
  EXPECT_EQ(GroupVolume("SFX/UI"), 0.0f);
  // The music group is checked to show that the effects switch reaches only its own two groups.
  EXPECT_EQ(GroupVolume("Music"), 1.0f);
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/sound_row/sound_effect_switich_btn"));
  EXPECT_EQ(GroupVolume("SFX"), 1.0f);
  EXPECT_EQ(GroupVolume("SFX/UI"), 1.0f);
}

TEST_F(SettingsForm, TheLanguageArrowsSwitchToChineseAndBackRedrawingEveryText) {
  UISettingForm* form = OpenSettings();
  // Recording starts before the click so that the change event is counted. The count is read only
  // after a frame has run, and it must be exactly one for one switch.
  rig.Record(LanguageChangeEventArgs::EventId());
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/language_row/chooser/right_btn"));
  EXPECT_EQ(LocalizationPackage::Instance().currentLanguage(), LocalizationPackage::ChineseSimplified);
  EXPECT_EQ(TextAt(form, "titleBg/title_text"), "设置");
  EXPECT_EQ(TextAt(form, "music_row/music_text"), "音乐");
  // Words fixed in the layout follow too, in the Chinese font.
  auto* name = rig.Child(form->gameObject(), "popup_bg/language_row/chooser/languageName")->GetComponent<Platform::Text>();
  EXPECT_EQ(name->text(), "简体中文");
  EXPECT_EQ(name->fontName(), "CangErYuMoW04-CN-Min SDF");
  // The fallback of 0 is neither of the two languages used here, so a missing key cannot pass for
  // a stored choice.
  EXPECT_EQ(GameEntry::Setting->GetInt("Setting.Language", 0), LocalizationPackage::ChineseSimplified);
  {
    Platform::Framework::SettingComponent reread;  // stored at once, not only set
    reread.SetFilePath(rig.game().userDir());
    EXPECT_EQ(reread.GetInt("Setting.Language", 0), LocalizationPackage::ChineseSimplified);
  }
  rig.RunFrames(1);
  EXPECT_EQ(rig.Count(LanguageChangeEventArgs::EventId()), 1);

  // The popup stays open across both switches, so the text component fetched earlier is read again
  // and must change back in both wording and font.
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/language_row/chooser/left_btn"));
  EXPECT_EQ(LocalizationPackage::Instance().currentLanguage(), LocalizationPackage::English);
  EXPECT_EQ(TextAt(form, "titleBg/title_text"), "Settings");
  EXPECT_EQ(name->text(), "English");
  EXPECT_EQ(name->fontName(), "MontserratAlternates-Black-11 SDF");
  EXPECT_EQ(GameEntry::Setting->GetInt("Setting.Language", 0), LocalizationPackage::English);
}

TEST(SettingsLanguageStep, StepsWrapAtBothEndsAndAnUnknownLanguageStays) {
  const std::vector<int> two{10, 40};
  const std::vector<int> three{10, 40, 50};
  // In the list 10, 40, 50 a step of +1 from 50 runs past the end and gives 10, and a step of -1
  // from 10 gives 50. The last case starts from 30, which is not in its list, and must come back
  // as 30 rather than land on some neighbour.
  struct Case {
    const std::vector<int>* list;
    int from, direction, to;
  } cases[] = {{&two, 10, +1, 40}, {&two, 40, +1, 10}, {&two, 10, -1, 40}, {&two, 40, -1, 10},
               {&three, 50, +1, 10}, {&three, 10, -1, 50}, {&three, 40, +1, 50}, {&two, 30, +1, 30}};
  for (const Case& c : cases)
    EXPECT_EQ(UISettingForm::StepLanguage(c.from, c.direction, *c.list), c.to) << c.from << " " << c.direction;
}

TEST_F(SettingsForm, ListenersAreAddedPerOpeningSoRateUsOpensTheStorePageOnce) {
  // Two earlier openings come first. If a listener were added at each opening and never removed,
  // the single click below would open the store page three times.
  for (int opening = 0; opening < 2; ++opening) {
    OpenSettings();
    rig.Close(EnumUIForm::UISettingForm);
    rig.RunFrames(2);
  }
  UISettingForm* form = OpenSettings();
  // The count is taken as a number before the clicks, and the new addresses are then found
  // relative to it, so pages opened earlier do not matter.
  const size_t before = Platform::Application::Current().openedUrls().size();
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/rate_us_btn"));
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/privacy_btn"));
  const auto& urls = Platform::Application::Current().openedUrls();
  // This has to be an ASSERT, since the next lines index into the list. An exact match also rules
  // out a second page from either button.
  ASSERT_EQ(urls.size(), before + 2);
  EXPECT_EQ(urls[before], "https://corvel.invalid/store/android");
  EXPECT_EQ(urls[before + 1], "https://corvel.invalid/privacy");
  ASSERT_TRUE(rig.Click(form->gameObject(), "popup_bg/close_btn"));
  EXPECT_TRUE(rig.game().RunUntil([&] { return !rig.IsOpen(EnumUIForm::UISettingForm); }, 60));
}

}  // namespace
}  // namespace Corvel
