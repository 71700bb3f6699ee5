// The card-skill page and its popups drawn in a window (SDL's offscreen driver), in English and
// the page once in Chinese: each shot must be drawn (many colours) and differ from the others.
// The PNGs are kept in the build dir ("cards-*.png") for a look.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/Language.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/UIRenderer.h"
#include "screens/meta/cards/CardSkillDetailParam.h"
#include "screens/meta/cards/DrawnCardSkill.h"
#include "screens/meta/cards/UIBlindboxCardSkillForm.h"
#include "screens/meta/cards/UICardSkillDetailPopupForm.h"
#include "screens/meta/cards/UICardSkillForm.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "tests/screens/meta/cards/CardScreensRig.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Testing::CardScreensRig;

// Owns one surface and frees it when destroyed. It is handed round by shared_ptr, since two copies
// of the struct would free the same surface twice.
struct Shot {
  SDL_Surface* image = nullptr;
  ~Shot() {
    if (image) SDL_FreeSurface(image);
  }
  // Assumes four bytes per pixel, which Take's conversion gives. Rows are stepped by pitch, not by
  // w * 4, because SDL may pad them; x and y must lie inside the image.
  const Uint8* At(int x, int y) const { return static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4; }
};

class CardScreensScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the window is made, as SDL reads this variable when it starts video; the 1
    // replaces a value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = Platform::SdlRenderer::Create({});
    // A skip leaves system null and the test body unrun, but TearDown still runs, hence its check.
    if (!window) GTEST_SKIP() << "SDL's offscreen video driver is not available";
    ASSERT_TRUE(rig.booted);
    system = std::make_unique<Platform::RenderSystem>(window.get());
    ui.Attach(system.get());
  }
  void TearDown() override {
    if (system) ui.Detach();
    // The test ends in Chinese and the package is a singleton, so English is put back for tests
    // that follow in the same process.
    ChangeLanguage(Platform::LocalizationPackage::English);
  }

  // Renders the current state, writes it as a PNG and reads that file back, so the pixels compared
  // are those kept on disk. Null when saving or loading fails.
  std::shared_ptr<Shot> Take(const std::string& name) {
    system->Render();
    const fs::path path = fs::path(CORVEL_BINARY_DIR) / ("cards-" + name + ".png");
    if (!window->SaveScreenshot(path.string())) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) return nullptr;
    auto shot = std::make_shared<Shot>();
    // RGBA32 fixes the byte order to R, G, B, A on any machine, which At, Colours and Differing
    // rely on.
    shot->image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    shots[name] = shot;
    return shot;
  }
  // Samples every fourth pixel both ways: a 750 x 1560 shot gives 188 x 390 = 73,320 samples.
  static int Colours(const Shot& shot) {
    std::set<Uint32> colours;
    for (int y = 0; y < shot.image->h; y += 4)
      for (int x = 0; x < shot.image->w; x += 4) {
        const Uint8* p = shot.At(x, y);
        colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
      }
    return static_cast<int>(colours.size());
  }
  // Counts sampled points that changed visibly. The loop bounds come from a, so b must be at least
  // as large.
  static int Differing(const Shot& a, const Shot& b) {
    int changed = 0;
    for (int y = 0; y < a.image->h; y += 4)
      for (int x = 0; x < a.image->w; x += 4) {
        const Uint8* p = a.At(x, y);
        const Uint8* q = b.At(x, y);
        // Adds 1 when the channel gaps sum to more than 30: three gaps of 10 do not count, 10, 10
        // and 11 do. Alpha is ignored.
        changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
      }
    return changed;
  }
  // Words of a language: its dictionary file, then the built-in English ones it lacks (the
  // settings own the real switch; this is the least a shot in Chinese needs).
  static void ChangeLanguage(int language) {
    auto& package = Platform::LocalizationPackage::Instance();
    package.SetCurrentLanguage(language);
    auto* localization = GameEntry::Localization;
    if (localization == nullptr) return;
    localization->SetLanguage(Platform::LocalizationPackage::ToFrameworkLanguage(language));
    // Clears the former language's words first, so that HasRawString below reports what the new
    // dictionary brought.
    localization->RemoveAllRawStrings();
    const std::string folder(Platform::Framework::LanguageName(localization->language()));
    // English is what the game starts with: the built-in dictionary.
    const fs::path assets = fs::path(CORVEL_SOURCE_DIR) / "assets/GameMain";
    std::ifstream file(language == Platform::LocalizationPackage::English
                           ? assets / "BuiltinData/DefaultDictionary.json"
                           : assets / "Localization" / folder / "Dictionaries/Default.json");
    std::stringstream text;
    text << file.rdbuf();
    localization->ParseData(text.str());
    if (language == Platform::LocalizationPackage::English) return;
    // Keys this language lacks keep their English words.
    localization->SetLanguage(Platform::Framework::Language::English);
    std::ifstream english(fs::path(CORVEL_SOURCE_DIR) / "assets/GameMain/BuiltinData/DefaultDictionary.json");
    std::stringstream englishText;
    englishText << english.rdbuf();
    // Parsed here rather than by ParseData, so that a key is added only where the language has no
    // word of its own.
    Platform::Json builtin = Platform::Json::parse(englishText.str());
    for (auto& [key, value] : builtin[0]["dic"].items())
      if (!localization->HasRawString(key)) localization->AddRawString(key, value.get<std::string>());
    // Undoes the switch to English above, so the component agrees with the package again.
    localization->SetLanguage(Platform::LocalizationPackage::ToFrameworkLanguage(language));
  }

  UICardSkillForm* OpenPage() { return rig.Open<UICardSkillForm>(EnumUIForm::UICardSkillForm); }
  void Close(UGuiForm* form) {
    if (form != nullptr) UIExtension::CloseUIForm(*GameEntry::UI, form);
    rig.game.RunFrames(3);
  }
  // 150 gems pay for one draw (20) but not for ten (180), so the page shows both a price the
  // player can meet and one he cannot.
  void Prepare() {
    auto& user = rig.user();
    user.gem = 150;
    user.GuideInfo[Data::GuideStep::CardSkillUnlock] = true;
    user.GuideInfo[Data::GuideStep::UseCardSKill] = true;
    // The triple is locked flag, level, copies: card 14 is at level 3, card 2 has two copies, the
    // other four are at level 1 with one copy.
    for (int id : {1, 2, 4, 7, 14, 16}) user.CollectedCardSkills[id] = {false, id == 14 ? 3 : 1, id == 2 ? 2 : 1};
    user.hasLookedCardDetail[2] = true;
    user.cardSkillSlots = {{Data::SkillSlotState::Equipped, Data::EnumCard::Accelerator},
                           {Data::SkillSlotState::Equipped, Data::EnumCard::AttackSpeed},
                           {Data::SkillSlotState::Free, Data::EnumCard::None},
                           {Data::SkillSlotState::Lock, Data::EnumCard::None}};
  }

  // Declared first, so the game is booted before SetUp makes the window and is destroyed after the
  // renderers.
  CardScreensRig rig;
  std::unique_ptr<Platform::SdlRenderer> window;
  std::unique_ptr<Platform::RenderSystem> system;
  Platform::UIRenderer ui;
  std::map<std::string, std::shared_ptr<Shot>> shots;
};

TEST_F(CardScreensScreenshot, EveryCardScreenIsDrawnAndDistinct) {
  Prepare();
  UICardSkillForm* page = OpenPage();
  ASSERT_NE(page, nullptr);
  rig.game.RunFrames(5);
  ASSERT_TRUE(Take("page"));

  // The reward is offered as the page opens, so the page must be closed and opened again.
  rig.user().unlockRewardInfo[Data::EnumFunction::Card_Unlock] = false;
  Close(page);
  page = OpenPage();
  rig.game.RunFrames(5);
  ASSERT_TRUE(Take("feature-reward"));
  Close(CardScreensRig::Form<UGuiForm>(EnumUIForm::UIUnlockCardSkillRewardForm));
  // The form was closed without a claim; left false, the flag would bring the reward up again when
  // the page is reopened for the Chinese shot.
  rig.user().unlockRewardInfo[Data::EnumFunction::Card_Unlock] = true;

  auto* detail = rig.Open<UICardSkillDetailPopupForm>(EnumUIForm::UICardSkillDetailPopupForm, CardSkillDetailParam{2, false});
  ASSERT_NE(detail, nullptr);
  rig.game.RunFrames(5);
  ASSERT_TRUE(Take("detail"));
  Close(detail);

  // Every usable slot taken: the equip button slides the full tip.
  rig.user().cardSkillSlots[2] = {Data::SkillSlotState::Equipped, Data::EnumCard::Power};
  // Card 16 is owned but in no slot, and the fourth slot is still locked, so nothing is free.
  detail = rig.Open<UICardSkillDetailPopupForm>(EnumUIForm::UICardSkillDetailPopupForm, CardSkillDetailParam{16, false});
  ASSERT_NE(detail, nullptr);
  rig.Tap(*detail, "popupBg/equipBtn");
  // 20 frames, well within the time the tip stays up.
  rig.Seconds(0.4f);
  ASSERT_TRUE(Take("slots-full"));
  Close(detail);

  detail = rig.Open<UICardSkillDetailPopupForm>(EnumUIForm::UICardSkillDetailPopupForm, CardSkillDetailParam{9, true});
  ASSERT_NE(detail, nullptr);
  rig.game.RunFrames(5);
  ASSERT_TRUE(Take("detail-locked"));
  Close(detail);

  DrawnCardSkills drawn;
  for (int id : {3, 5, 14, 1, 8, 2, 16, 6, 19, 7}) drawn.push_back({id, id == 14 || id == 19, id >= 14});
  auto* result = rig.Open<UIBlindboxCardSkillForm>(EnumUIForm::UIBlindboxStierCardSkillForm, drawn);
  ASSERT_NE(result, nullptr);
  rig.Seconds(0.6f);
  ASSERT_TRUE(Take("draw-opening"));
  rig.Seconds(2.2f);
  ASSERT_TRUE(Take("draw-result"));
  Close(result);

  Close(page);
  ChangeLanguage(Platform::LocalizationPackage::ChineseSimplified);
  page = OpenPage();
  ASSERT_NE(page, nullptr);
  rig.game.RunFrames(5);
  ASSERT_TRUE(Take("page-chinese"));
  EXPECT_EQ(CardScreensRig::TextOf(*page, "adapt/activeBg/activeTitle/titleText"), "已装备技能");

  for (const auto& [name, shot] : shots) {
    EXPECT_EQ(shot->image->w, 750) << name;
    EXPECT_EQ(shot->image->h, 1560) << name;
    EXPECT_GT(Colours(*shot), 300) << name << " is nearly blank";
  }
  // Compares each pair once: eight shots make 28 pairs.
  for (auto a = shots.begin(); a != shots.end(); ++a)
    for (auto b = std::next(a); b != shots.end(); ++b)
      EXPECT_GT(Differing(*a->second, *b->second), 200) << a->first << " and " << b->first << " look the same";
  EXPECT_EQ(rig.game.log().Count(Platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Corvel
