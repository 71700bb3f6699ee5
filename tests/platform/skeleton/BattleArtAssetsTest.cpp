// The committed battle art and skeletons fit together: every skeleton parses cleanly, every frame
// it can draw is a sprite of its atlas inside the atlas image, every battle entity has its
// skeleton, every strike holds its "atk" event, and every unit that shoots has a muzzle point.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/skeleton/SkeletonData.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

const fs::path kRes = fs::path(CORVEL_SOURCE_DIR) / "assets" / "GameMain" / "Res";

// Bytes are kept as stored, with no newline translation. A file that cannot be opened gives an
// empty string here, so the failure surfaces later, in the caller's parse.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Rows of a tab-separated table as maps keyed by its header's column names.
std::vector<std::map<std::string, std::string>> ReadTable(const std::string& name) {
  // A table that cannot be opened yields no lines, and so no rows.
  std::ifstream in(fs::path(CORVEL_SOURCE_DIR) / "assets" / "GameMain" / "DataTables" / (name + ".txt"));
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::stringstream split(line);
    // Empty cells between tabs are kept, but an empty cell after the last tab is not: "a\t\tb"
    // gives three cells, "a\tb\t" only two.
    for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
    // Lines starting with '#' carry no data. The one whose second cell is "Id" names the columns,
    // which puts the id of each data row in cells[1]; a later such line would replace the header.
    if (line.rfind('#', 0) == 0) {
      if (cells.size() > 2 && cells[1] == "Id") header = cells;
      continue;
    }
    if (header.empty() || cells.size() < 2 || cells[1].empty()) continue;
    std::map<std::string, std::string> row;
    // Cells beyond the header are ignored. A row shorter than the header simply lacks the last
    // keys, and row.at() on one of them throws, which fails the test.
    for (size_t i = 0; i < cells.size() && i < header.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// Parses every skeleton before each test and keeps them by name; atlases are loaded on first
// request.
class BattleArtAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(kRes / "Skeletons")) {
      if (entry.path().extension() != ".skeleton") continue;
      LogCapture log;
      auto data = SkeletonData::Parse(entry.path().stem().string(), ReadFile(entry.path()));
      // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
      // non-null data in the map.
      ASSERT_TRUE(data) << entry.path();
      EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0) << entry.path();
      // The map is keyed by the name inside the data, so that name must match the file for lookups
      // by entity name to find it.
      EXPECT_EQ(data->name(), entry.path().stem().string());
      skeletons[data->name()] = data;
    }
  }
  std::shared_ptr<SpriteAtlas> Atlas(const std::string& name) {
    // A failed load is stored as well, so a null atlas is returned again without a second attempt.
    // Callers have to check the result.
    if (auto found = atlases.find(name); found != atlases.end()) return found->second;
    LogCapture log;
    auto atlas = SpriteAtlas::LoadFile((kRes / "Atlas" / (name + ".atlas")).string());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << name;
    return atlases[name] = atlas;
  }
  std::map<std::string, std::shared_ptr<SkeletonData>> skeletons;
  std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
};

TEST_F(BattleArtAssetsTest, EveryFrameOfEverySkeletonIsASpriteInsideItsAtlasImage) {
  // Without this an empty folder would pass, as the loop below would have nothing to check.
  ASSERT_FALSE(skeletons.empty());
  std::map<std::string, std::pair<int, int>> imageSizes;
  for (const auto& [name, data] : skeletons) {
    auto atlas = Atlas(data->atlas());
    ASSERT_TRUE(atlas) << name << " names atlas '" << data->atlas() << "'";
    ASSERT_FALSE(atlas->texturePath().empty()) << data->atlas();
    // Several skeletons can share an atlas, so its image is decoded once, just for its size.
    if (!imageSizes.count(data->atlas())) {
      SDL_Surface* image = IMG_Load(atlas->texturePath().c_str());
      ASSERT_NE(image, nullptr) << atlas->texturePath();
      imageSizes[data->atlas()] = {image->w, image->h};
      SDL_FreeSurface(image);
    }
    const auto [width, height] = imageSizes[data->atlas()];
    for (const SkeletonSkin& skin : data->skins()) {
      // The setup frame goes in first so that it is checked even when no clip has a key for it.
      std::vector<std::string> frames{data->setupFrame()};
      for (const SkeletonClip& clip : data->animations())
        for (const SkeletonFrameKey& frame : clip.frames) frames.push_back(frame.frame);
      for (const std::string& frame : frames) {
        const std::string full = data->SpriteName(skin, frame);
        // The atlas knows its sprites without the "<atlas>/" part: "BattleUnits/archer_gold_atk"
        // is looked up as "archer_gold_atk". With no slash, find() gives npos, npos + 1 wraps to
        // 0, and the whole name is used.
        auto sprite = atlas->GetSprite(full.substr(full.find('/') + 1));
        ASSERT_TRUE(sprite) << name << " draws '" << full << "'";
        ASSERT_TRUE(sprite->region) << full;
        // A region may end exactly at the image's edge, hence "less or equal".
        EXPECT_LE(sprite->region->xMax(), width) << full;
        EXPECT_LE(sprite->region->yMax(), height) << full;
      }
    }
  }
}

TEST_F(BattleArtAssetsTest, EveryBattleEntityHasItsSkeletonAndEveryStrikeItsEvent) {
  for (const auto& row : ReadTable("Entity")) {
    const std::string& name = row.at("Name");
    if (name == "EnemyBrick" || name == "EnemyBigBrick") continue;  // bricks are sprites of the "Episode" atlas
    ASSERT_TRUE(skeletons.count(name)) << "no skeleton for entity " << row.at("Id") << " " << name;
    const SkeletonClip* atk = skeletons[name]->FindAnimation("atk");
    // An entity without "atk", or with a looping one, needs no event.
    if (atk && !atk->loop) {
      int events = 0;
      for (const SkeletonEventData& event : atk->events) events += event.name == "atk";
      EXPECT_GE(events, 1) << name << "'s \"atk\" has no \"atk\" event";
    }
  }
  std::map<std::string, std::string> nameById;
  for (const auto& row : ReadTable("Entity")) nameById[row.at("Id")] = row.at("Name");
  for (const char* table : {"Unit", "Enemy"}) {
    for (const auto& row : ReadTable(table)) {
      if (row.at("BallisticEntityId") == "0") continue;
      // An id that the Entity table lacks gets an empty name here, which the next check reports.
      // The reference stays valid when the lookup of the projectile below inserts into the map,
      // since std::map does not move its nodes.
      const std::string& unit = nameById[row.at("EntityId")];
      ASSERT_TRUE(skeletons.count(unit)) << unit;
      EXPECT_TRUE(skeletons[unit]->FindPoint("bullet_pos")) << unit << " shoots but has no \"bullet_pos\"";
      EXPECT_TRUE(skeletons.count(nameById[row.at("BallisticEntityId")])) << "projectile of " << unit;
    }
  }
}

}  // namespace
}  // namespace Corvel::Platform
