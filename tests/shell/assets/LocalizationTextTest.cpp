// LocalizationText: the font map built from the nine pairs, and the switch of a text's font and
// material to the current language's pair of its group.
#include "shell/assets/LocalizationText.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Text.h"
#include "shell/assets/FontLoadManage.h"
#include "shell/assets/TextMaterial.h"
#include "shell/entry/GameEntry.h"
#include "tests/platform/framework/FrameworkTestRig.h"
#include "tests/shell/assets/ShippedPackage.h"

namespace Corvel {
namespace {

using Platform::LocalizationPackage;
using Platform::LogCapture;
using Platform::LogLevel;

// These names are the first half of a font key, which is font, hyphen, material: the Latin font
// with its dark material gives "MontserratAlternates-Black-11 SDF-MontserratAlternates-Black-11
// dark".
constexpr const char* Latin = "MontserratAlternates-Black-11 SDF";
constexpr const char* Chinese = "CangErYuMoW04-CN-Min SDF";

class LocalizationTextTest : public ::testing::Test {
 protected:
  // The order matters. The font cache is static, so it is emptied first; the resource component
  // and its package root must be in place before the load is asked for; the font map is built once
  // the fonts are ready. The language is saved before it is set to English, the starting language
  // of every test here.
  void SetUp() override {
    FontLoadManage::Reset();
    GameEntry::Resource = rig.resource;
    rig.resource->SetPackageRoot(Testing::ShippedAssetsRoot().string());
    FontLoadManage::LoadDefaultFontAndMaterial();
    // The load only finishes while frames run, so readiness can't be checked straight after the
    // request.
    rig.RunFrames(2);
    ASSERT_TRUE(FontLoadManage::IsPreloadReady());
    LocalizationText::SetLocalFontMap();
    savedLanguage = LocalizationPackage::Instance().currentLanguage();
    LocalizationPackage::Instance().SetCurrentLanguage(LocalizationPackage::English);
  }
  // Runs before the rig member is destroyed, so GameEntry::Resource does not keep pointing at a
  // component that is gone. It also runs when the assertion in SetUp fails.
  void TearDown() override {
    LocalizationPackage::Instance().SetCurrentLanguage(savedLanguage);
    FontLoadManage::Reset();
    GameEntry::Resource = nullptr;
  }

  // A text in `font`, with `material` named on it unless empty.
  Platform::Text* MakeText(const std::string& font, const std::string& material) {
    auto* object = rig.engine().world().CreateGameObject("label");
    auto* text = object->AddComponent<Platform::Text>();
    text->SetFontName(font);
    // With an empty name the text gets no TextMaterial at all, which is a different case from one
    // with an empty name in it.
    if (!material.empty()) object->AddComponent<TextMaterial>()->SetMaterialName(material);
    return text;
  }
  // An empty string means that the text has no TextMaterial.
  static std::string MaterialOf(const Platform::Text* text) {
    auto* material = text->gameObject().GetComponent<TextMaterial>();
    return material ? material->materialName() : "";
  }

  Platform::Framework::Testing::FrameworkTestRig rig;
  // The initial value counts when SetUp stops at its assertion before saving the language:
  // TearDown then restores English.
  int savedLanguage = LocalizationPackage::English;
};

TEST_F(LocalizationTextTest, EveryPairOfAGroupSharesOnePerLanguageChoice) {
  ASSERT_EQ(LocalizationText::localFontMap.size(), 9u);
  const auto& darkLatin = LocalizationText::localFontMap.at(std::string(Latin) + "-MontserratAlternates-Black-11 dark");
  const auto& darkChinese = LocalizationText::localFontMap.at(std::string(Chinese) + "-CangErYuMoW04-CN-Min SDF dark");
  // The map's values are pointers, so this checks that both keys lead to one and the same table,
  // not to two equal ones.
  EXPECT_EQ(darkLatin, darkChinese);
  EXPECT_EQ(darkLatin->at(LocalizationPackage::English).second, "MontserratAlternates-Black-11 dark");
  EXPECT_EQ(darkLatin->at(LocalizationPackage::ChineseSimplified).second, "CangErYuMoW04-CN-Min SDF dark");
  // Group 5 has the Chinese pair only.
  const auto& group5 = LocalizationText::localFontMap.at(std::string(Chinese) + "-CangErYuMoW04-CN-Min SDF Material");
  EXPECT_EQ(group5->count(LocalizationPackage::English), 0u);

  LocalizationText::SetLocalFontMap();  // running again rebuilds the same map
  EXPECT_EQ(LocalizationText::localFontMap.size(), 9u);
}

TEST_F(LocalizationTextTest, SwitchesATextToItsGroupsPairForTheCurrentLanguage) {
  // The text starts in the Chinese pair while the current language is English, so the first update
  // has something to change.
  auto* text = MakeText(Chinese, "CangErYuMoW04-CN-Min SDF dark");
  LocalizationText::UpdateLocalTextUI(text);
  EXPECT_EQ(text->fontName(), Latin);
  // The font itself changes along with the name: the Latin preset draws with this file.
  EXPECT_EQ(text->font().path(), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(MaterialOf(text), "MontserratAlternates-Black-11 dark");
  EXPECT_GT(text->outlineDistance(), 0);  // the dark material's outline is applied

  LocalizationPackage::Instance().SetCurrentLanguage(LocalizationPackage::ChineseSimplified);
  // The text now carries the Latin dark pair, so this lookup starts from the key the first update
  // left behind. Both keys must be in the map for a text to switch back and forth.
  LocalizationText::UpdateLocalTextUI(text);
  EXPECT_EQ(text->fontName(), Chinese);
  EXPECT_EQ(MaterialOf(text), "CangErYuMoW04-CN-Min SDF dark");
}

TEST_F(LocalizationTextTest, ATextWithoutAMaterialUsesItsFontsDefaultMaterial) {
  auto* text = MakeText(Latin, "");
  // The text has no material of its own, so the second half of the key is the default material of
  // its font.
  EXPECT_EQ(LocalizationText::FontKeyOf(*text), std::string(Latin) + "-MontserratAlternates-Black-11 Atlas Material");
  LocalizationPackage::Instance().SetCurrentLanguage(LocalizationPackage::ChineseSimplified);
  LocalizationText::UpdateLocalTextUI(text);
  EXPECT_EQ(text->fontName(), Chinese);
  // The switch had to add a TextMaterial here, or MaterialOf would return an empty string.
  EXPECT_EQ(MaterialOf(text), "CangErYuMoW04-CN-Min SDF default");  // group 1's Chinese pair
}

TEST_F(LocalizationTextTest, AnInstanceMaterialFindsTheKeyOfItsSource) {
  auto* text = MakeText(Chinese, "CangErYuMoW04-CN-Min SDF dark (Instance)");
  // The " (Instance)" ending is dropped from the material name before the key is made; with it the
  // key would match no pair and the text could not switch.
  EXPECT_EQ(LocalizationText::FontKeyOf(*text), std::string(Chinese) + "-CangErYuMoW04-CN-Min SDF dark");
  LocalizationText::UpdateLocalTextUI(text);
  EXPECT_EQ(text->fontName(), Latin);
}

TEST_F(LocalizationTextTest, TextsThatCanNotSwitchKeepTheirFont) {
  LogCapture log;
  // Group 5 has no English pair: nothing changes and nothing is logged.
  auto* groupFive = MakeText(Chinese, "CangErYuMoW04-CN-Min SDF Material");
  LocalizationText::UpdateLocalTextUI(groupFive);
  EXPECT_EQ(groupFive->fontName(), Chinese);
  EXPECT_EQ(MaterialOf(groupFive), "CangErYuMoW04-CN-Min SDF Material");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // Gives the key "SomeOtherFont-Plain", which is in no group. Unlike a group without the
  // language, this is logged as an error.
  auto* unknown = MakeText("SomeOtherFont", "Plain");
  LocalizationText::UpdateLocalTextUI(unknown);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "font key invalid. font_key:SomeOtherFont-Plain"));
  EXPECT_EQ(unknown->fontName(), "SomeOtherFont");

  LocalizationText::UpdateLocalTextUI(nullptr);
  // One error for the unknown key and one for the null text, which is reported and not
  // dereferenced.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(LocalizationTextTest, TemplatesNamingAFontPresetDrawWithItsFile) {
  // No update is run in this test: setting the name is enough to resolve the font. A preset name
  // turns into the preset's file, while a path, as in the second text, is kept as it is.
  auto* text = MakeText(Chinese, "");
  EXPECT_EQ(text->font().path(), "wqy-microhei.ttc");
  auto* byPath = MakeText("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "");
  EXPECT_EQ(byPath->font().path(), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

}  // namespace
}  // namespace Corvel

namespace Corvel {
namespace {

// Forms built before the fonts arrive (and in tests without them) find their keys all the same.
TEST(LocalizationTextWithoutFontsTest, ATextAlreadyInItsLanguagesPairNeedsNoFont) {
  FontLoadManage::Reset();
  // The map is static and the fixture's TearDown does not empty it, so pairs from earlier tests
  // could still be there.
  LocalizationText::localFontMap.clear();
  Platform::Framework::Testing::FrameworkTestRig rig;
  auto* object = rig.engine().world().CreateGameObject("label");
  auto* text = object->AddComponent<Platform::Text>();
  text->SetFontName(Latin);
  const int saved = LocalizationPackage::Instance().currentLanguage();
  LocalizationPackage::Instance().SetCurrentLanguage(LocalizationPackage::English);

  LogCapture log;
  // Font cache and map were both emptied above, so the default material's name must be found
  // without a loaded font.
  EXPECT_EQ(LocalizationText::FontKeyOf(*text), std::string(Latin) + "-MontserratAlternates-Black-11 Atlas Material");
  LocalizationText::UpdateLocalTextUI(text);
  // No line at any level: a text already in the right pair is left alone without asking for its
  // font.
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_EQ(text->fontName(), Latin);

  // A switch that needs a font not loaded yet says so and keeps the text as it is.
  LocalizationPackage::Instance().SetCurrentLanguage(LocalizationPackage::ChineseSimplified);
  LocalizationText::UpdateLocalTextUI(text);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "CangErYuMoW04-CN-Min SDF"));
  EXPECT_EQ(text->fontName(), Latin);
  // There is no fixture here to put the language back.
  LocalizationPackage::Instance().SetCurrentLanguage(saved);
}

}  // namespace
}  // namespace Corvel
