// The five preload caches: what the default loads ask for, readiness, repeated and failed
// requests, unloading, and the shipped package loading cleanly.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteResolver.h"
#include "shell/assets/FontLoadManage.h"
#include "shell/assets/MaterialLoadManage.h"
#include "shell/assets/PrefabLoadManage.h"
#include "shell/assets/SpineLoadManage.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entry/GameEntry.h"
#include "tests/platform/framework/FrameworkTestRig.h"
#include "tests/shell/assets/ShippedPackage.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// Lists the names in the order in which loadFlag holds them, whether loaded or not, so comparing
// the result with a vector checks the order of the requests as well as their names.
template <typename Cache>
std::vector<std::string> Requested(const Cache& cache) {
  std::vector<std::string> names;
  for (const auto& [name, loaded] : cache.loadFlag) names.push_back(name);
  return names;
}

// The caches are static and would carry flags and assets from one test to the next. The sprite
// resolver is reset with them because it answers for the loaded atlases too.
void ResetCaches() {
  SpriteLoadManage::Reset();
  MaterialLoadManage::Reset();
  PrefabLoadManage::Reset();
  SpineLoadManage::Reset();
  FontLoadManage::Reset();
  Platform::SpriteResolver::Reset();
}

class PreloadCacheTest : public ::testing::Test {
 protected:
  // Sets no package root: a test either calls UseShippedPackage or writes its own assets into the
  // rig.
  void SetUp() override {
    ResetCaches();
    GameEntry::Resource = rig.resource;
  }
  // GameEntry::Resource is cleared while the rig still exists, so it never points at a destroyed
  // component.
  void TearDown() override {
    ResetCaches();
    GameEntry::Resource = nullptr;
  }
  void UseShippedPackage() { rig.resource->SetPackageRoot(Testing::ShippedAssetsRoot().string()); }

  Platform::Framework::Testing::FrameworkTestRig rig;
};

// Runs no frame, so nothing finishes loading and each request can still be counted at the end. For
// the same reason no package is needed.
TEST_F(PreloadCacheTest, DefaultLoadsRequestExactlyTheListedAssetsInOrder) {
  LogCapture log;
  SpriteLoadManage::LoadDefaultAtlas();
  MaterialLoadManage::LoadDefaultMaterial();
  SpineLoadManage::LoadDefaultSKData();
  PrefabLoadManage::LoadDefaultPrefab();
  FontLoadManage::LoadDefaultFontAndMaterial();

  const std::string atlas = "Assets/GameMain/Res/Atlas/";
  std::vector<std::string> atlases;
  for (const char* name : {"BattleBg", "BattleForm", "BlessForm", "CardSkillIcon", "Community", "DungeonForm", "Episode",
                           "Icons", "Loading", "MainForm", "Shop", "Texture", "UnitAtk", "UnitIcon", "UnitSkill",
                           "UpgradeIcon", "Pass", "SevenDaysLoginForm", "ShopSettings", "CardSkillForm",
                           "WorkshopForm", "DungeonEvents", "TaskPass"})
    atlases.push_back(atlas + name + ".atlas");
  // The flags are kept under the full asset path with its extension, while lookups such as Sprite
  // take the short name "Icons".
  EXPECT_EQ(Requested(SpriteLoadManage::dicSpriteAtlas()), atlases);

  EXPECT_EQ(Requested(MaterialLoadManage::dicMaterial()),
            std::vector<std::string>{"Assets/GameMain/Res/Materials/UI/UIGray.mat"});

  std::vector<std::string> backgrounds;
  // bg_10 is expected last. Sorted by name it would stand between bg_1 and bg_2, so this also
  // shows that the flags keep the order of the requests.
  for (int i = 1; i <= 10; ++i) backgrounds.push_back("Assets/GameMain/Res/BattleBg/bg_" + std::to_string(i) + ".template");
  EXPECT_EQ(Requested(PrefabLoadManage::dicPrefab()), backgrounds);

  const std::string fonts = "Assets/GameMain/Res/Fonts/";
  EXPECT_EQ(Requested(FontLoadManage::dicFont()),
            (std::vector<std::string>{fonts + "MontserratAlternates-Black-11 SDF.font", fonts + "CangErYuMoW04-CN-Min SDF.font"}));
  std::vector<std::string> materials;
  for (const char* name : {"MontserratAlternates-Black-11 Atlas Material", "MontserratAlternates-Black-11 dark",
                           "MontserratAlternates-Black-11 NewOutline", "MontserratAlternates-Black-11 dungeonColor",
                           "CangErYuMoW04-CN-Min SDF Material", "CangErYuMoW04-CN-Min SDF default",
                           "CangErYuMoW04-CN-Min SDF dark", "CangErYuMoW04-CN-Min SDF dark-2",
                           "CangErYuMoW04-CN-Min SDF dungeonColor"})
    materials.push_back(fonts + name + ".mat");
  EXPECT_EQ(Requested(FontLoadManage::dicFontMaterial()), materials);

  // One resource request per asset; the skeleton cache asked for nothing and is ready at once.
  EXPECT_EQ(rig.resource->loadingCount(), 23 + 1 + 10 + 2 + 9);
  EXPECT_TRUE(SpineLoadManage::IsPreloadReady());
  EXPECT_FALSE(SpriteLoadManage::IsPreloadReady());
  EXPECT_FALSE(FontLoadManage::IsPreloadReady());
}

TEST_F(PreloadCacheTest, ShippedPackageLoadsEveryDefaultAssetAndAnswersLookups) {
  UseShippedPackage();
  LogCapture log;
  SpriteLoadManage::LoadDefaultAtlas();
  MaterialLoadManage::LoadDefaultMaterial();
  PrefabLoadManage::LoadDefaultPrefab();
  FontLoadManage::LoadDefaultFontAndMaterial();
  // Even files on disk do not load within the call; the frames below are what completes them.
  EXPECT_FALSE(SpriteLoadManage::IsPreloadReady());

  rig.RunFrames(2);
  EXPECT_TRUE(SpriteLoadManage::IsPreloadReady());
  EXPECT_TRUE(MaterialLoadManage::IsPreloadReady());
  EXPECT_TRUE(PrefabLoadManage::IsPreloadReady());
  EXPECT_TRUE(FontLoadManage::IsPreloadReady());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);

  // The sprites other code names, through the cache and through the resolver.
  for (auto [atlasName, spriteName] : std::vector<std::pair<const char*, const char*>>{
           {"Icons", "icon_jinbi"}, {"Icons", "icon_zuanshi"}, {"Icons", "icon_yaoshi"}, {"Icons", "icon_quan"},
           {"Icons", "icon_yaoshui"}, {"Icons", "icon_darou"}, {"CardSkillIcon", "skill_11"}, {"CardSkillIcon", "skill_19"},
           {"UnitIcon", "ui_unit_1"}, {"Community", "ui_tcdk_2"}, {"Community", "sz_huagui"}, {"Pass", "ui_pass_point_1"},
           {"Episode", "brick_1"}, {"Episode", "bigbrick_1"}, {"BattleBg", "bg_10"}}) {
    EXPECT_NE(SpriteLoadManage::Sprite(atlasName, spriteName), nullptr) << atlasName << "/" << spriteName;
    // The cache takes atlas and sprite apart, the resolver takes them joined, as in
    // "Icons/icon_jinbi". Both must know the sprite.
    EXPECT_NE(Platform::SpriteResolver::Resolve(std::string(atlasName) + "/" + spriteName), nullptr);
  }
  EXPECT_EQ(SpriteLoadManage::Sprite("Icons", "no_such_sprite"), nullptr);
  // The sprite name exists in Icons, but the lookup does not go on to other atlases. Either miss
  // gives null and no exception.
  EXPECT_EQ(SpriteLoadManage::Sprite("NeverLoaded", "icon_jinbi"), nullptr);

  ASSERT_NE(MaterialLoadManage::Material("UIGray"), nullptr);
  EXPECT_TRUE(MaterialLoadManage::Material("UIGray")->grayscale());

  auto font = FontLoadManage::GetFont("MontserratAlternates-Black-11 SDF");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->font().path(), "DejaVuSans-Bold.ttf");
  // A text without a material of its own gets its font key from this name, so it must agree with a
  // pair in the font map of LocalizationText.
  EXPECT_EQ(font->defaultMaterial(), "MontserratAlternates-Black-11 Atlas Material");
  ASSERT_NE(FontLoadManage::GetFontMaterial("CangErYuMoW04-CN-Min SDF dark"), nullptr);
  EXPECT_GT(FontLoadManage::GetFontMaterial("CangErYuMoW04-CN-Min SDF dark")->outlineWidth(), 0);

  // A background instantiates with the "bg" child whose renderer the level manager sizes.
  auto background = PrefabLoadManage::Prefab("BattleBg/bg_3");
  ASSERT_NE(background, nullptr);
  // A loaded prefab is only a template; its objects come into being in the world given here.
  auto* object = background->Instantiate(rig.engine().world());
  ASSERT_NE(object, nullptr);
  auto* bg = object->transform().Find("bg");
  ASSERT_NE(bg, nullptr);
  auto* renderer = bg->gameObject().GetComponent<Platform::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_NE(renderer->sprite(), nullptr);
}

TEST_F(PreloadCacheTest, ASecondRequestLoadsOnceAndStillRunsItsCallback) {
  rig.WriteAsset("Assets/GameMain/Res/Atlas/Solo.atlas", R"({"sprites": [{"name": "dot", "shape": "circle"}]})");
  int first = 0, second = 0, third = 0;
  SpriteLoadManage::LoadAtlas("Solo", [&] { ++first; });
  // Asked for while the first load is still under way: it starts no second load, but its callback
  // is kept beside the first, and both run when the atlas arrives.
  SpriteLoadManage::LoadAtlas("Solo", [&] { ++second; });
  EXPECT_EQ(rig.resource->loadingCount(), 1);

  rig.RunFrames(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(SpriteLoadManage::IsPreloadReady());

  // Already cached: the callback runs at once and nothing is asked of the resource component.
  SpriteLoadManage::LoadAtlas("Solo", [&] { ++third; });
  EXPECT_EQ(third, 1);
  EXPECT_EQ(rig.resource->loadingCount(), 0);
  // Three requests for one atlas leave a single flag, so repeated requests can't hold up
  // readiness.
  EXPECT_EQ(SpriteLoadManage::dicSpriteAtlas().loadFlag.size(), 1u);
}

TEST_F(PreloadCacheTest, AFailedLoadIsLoggedNamingTheAssetAndKeepsTheCacheNotReady) {
  struct Case {
    const char* what;
    const char* content;  // null: no file at all
  };
  // The missing file has to come first: the second case writes Broken.atlas into the package, and
  // resetting the caches does not remove it.
  for (const Case& c : {Case{"missing file", nullptr}, Case{"not an atlas", "this is not JSON"}}) {
    // Drops the flag of the case before, which would otherwise count as a request already made.
    ResetCaches();
    if (c.content) rig.WriteAsset("Assets/GameMain/Res/Atlas/Broken.atlas", c.content);
    LogCapture log;
    bool called = false;
    SpriteLoadManage::LoadAtlas("Broken", [&] { called = true; });
    rig.RunFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Assets/GameMain/Res/Atlas/Broken.atlas")) << c.what;
    EXPECT_FALSE(SpriteLoadManage::IsPreloadReady()) << c.what;
    // The callback tells of success only. A caller that waits for it learns of a failure from the
    // log or from the cache staying not ready.
    EXPECT_FALSE(called) << c.what;
    EXPECT_EQ(SpriteLoadManage::Atlas("Broken"), nullptr) << c.what;
  }
}

TEST_F(PreloadCacheTest, UnloadDropsTheAtlasEverywhereButKeepsItsFlag) {
  rig.WriteAsset("Assets/GameMain/Res/Atlas/Solo.atlas", R"({"sprites": [{"name": "dot", "shape": "circle"}]})");
  // The callback may be left out.
  SpriteLoadManage::LoadAtlas("Solo");
  rig.RunFrames(2);
  ASSERT_NE(Platform::SpriteResolver::Resolve("Solo/dot"), nullptr);

  SpriteLoadManage::UnLoadAtlas("Solo");
  EXPECT_EQ(SpriteLoadManage::Sprite("Solo", "dot"), nullptr);
  // The resolver must forget the atlas along with the cache, or "Solo/dot" would still give a
  // sprite of an unloaded atlas.
  EXPECT_EQ(Platform::SpriteResolver::Resolve("Solo/dot"), nullptr);
  // Readiness is read from the flags, and the flag stays set after the unload. Ready therefore
  // does not mean that the atlas can still be looked up.
  EXPECT_TRUE(SpriteLoadManage::IsPreloadReady());
  SpriteLoadManage::UnLoadAtlas("Solo");  // a second unload finds nothing and does nothing
}

TEST_F(PreloadCacheTest, SkeletonDataCallbackIsReplacedWhileLoadingAndReceivesTheData) {
  rig.WriteAsset("Assets/GameMain/Res/Skeletons/warrior.skeleton", R"({"animations": {}})");
  int first = 0;
  Platform::Framework::AssetPtr received;
  SpineLoadManage::LoadSKDataAssets("warrior", [&](const auto&) { ++first; });
  // Here the cache differs from the atlas cache, which runs every callback: a second request
  // during the load replaces the first one's callback, so first stays 0.
  SpineLoadManage::LoadSKDataAssets("warrior", [&](const auto& data) { received = data; });
  // With nothing requested this cache is ready at once; one pending request is enough to change
  // that.
  EXPECT_FALSE(SpineLoadManage::IsPreloadReady());
  rig.RunFrames(2);
  EXPECT_EQ(first, 0);
  ASSERT_NE(received, nullptr);
  // The callback receives the very asset the cache holds, not a copy.
  EXPECT_EQ(received, SpineLoadManage::Spine("warrior"));
  EXPECT_TRUE(SpineLoadManage::IsPreloadReady());
}

TEST_F(PreloadCacheTest, OnlyTheBattleBackgroundDirectoryIsKnown) {
  PrefabLoadManage::LoadAllPrefabInDirectory("Units");
  // An unknown directory leaves no flag behind, so it can't keep the prefab cache from becoming
  // ready.
  EXPECT_TRUE(PrefabLoadManage::dicPrefab().loadFlag.empty());
  EXPECT_EQ(rig.resource->loadingCount(), 0);
}

}  // namespace
}  // namespace Corvel
