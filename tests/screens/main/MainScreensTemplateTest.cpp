// The shipped layouts of the main form, the battle page and the online reward popup name only
// sprites their atlases hold and words both dictionaries hold (a wrong name draws nothing, a
// missing word shows its key).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Parses the shipped JSON files from the source tree and cross-checks the names in them without
// booting the game. Walk hands every component of a form's node tree to a visitor, which gathers
// sprite names and word keys and looks them up in the sets built by AtlasSprites and
// DictionaryKeys. The build must define CORVEL_SOURCE_DIR, since all paths start there.
const fs::path kGameMain = fs::path(CORVEL_SOURCE_DIR) / "assets" / "GameMain";

// Exceptions are turned off, so a missing or malformed file gives a discarded value that is not an
// object. Callers test for that with is_object.
Json Read(const fs::path& path) {
  std::ifstream in(path);
  return Json::parse(in, nullptr, false);
}

// Merges the keys of all languages in the file, so a key counts as present when a single language
// has it.
std::set<std::string> DictionaryKeys(const fs::path& path) {
  std::set<std::string> keys;
  for (const auto& language : Read(path))
    for (const auto& [key, text] : language["dic"].items()) keys.insert(key);
  return keys;
}

// An unreadable atlas gives an empty set, and each sprite named from it is then reported as
// missing.
std::set<std::string> AtlasSprites(const std::string& atlas) {
  std::set<std::string> names;
  const Json file = Read(kGameMain / "Res" / "Atlas" / (atlas + ".atlas"));
  if (file.is_object())
    for (const auto& sprite : file["sprites"]) names.insert(sprite["name"].get<std::string>());
  return names;
}

// Visits a node's own components before its children. Absent arrays read as empty, which ends the
// recursion at the leaves.
void Walk(const Json& node, const std::function<void(const std::string&, const Json&)>& visit) {
  for (const auto& component : node.value("components", Json::array())) visit(node.value("name", ""), component);
  for (const auto& child : node.value("children", Json::array())) Walk(child, visit);
}

TEST(MainScreensTemplates, NameOnlySpritesAndWordsThatExist) {
  const std::set<std::string> builtin = DictionaryKeys(kGameMain / "BuiltinData" / "DefaultDictionary.json");
  const std::set<std::string> english = DictionaryKeys(kGameMain / "Localization" / "English" / "Dictionaries" / "Default.json");
  ASSERT_FALSE(builtin.empty());
  ASSERT_FALSE(english.empty());
  for (const char* form : {"UIMainForm", "UIBattlePrepareForm", "UIOnlineRewardForm"}) {
    const Json root = Read(kGameMain / "UI" / "UIForms" / (std::string(form) + ".template"));
    ASSERT_TRUE(root.is_object()) << form;
    int words = 0;
    Walk(root, [&](const std::string& node, const Json& component) {
      const std::string type = component.value("type", "");
      std::vector<std::string> sprites;
      if (type == "Image") sprites.push_back(component.value("sprite", ""));
      // State sprites are taken from any component that has them, not just from images.
      if (component.contains("spriteState"))
        for (const auto& [state, sprite] : component["spriteState"].items()) sprites.push_back(sprite.get<std::string>());
      for (const std::string& sprite : sprites) {
        if (sprite.empty()) continue;
        // The text before the first slash names the atlas file, the rest the sprite:
        // Icons/icon_jinbi is icon_jinbi in Icons.atlas. A failed assertion leaves only this
        // visitor call, and the walk goes on.
        const auto slash = sprite.find('/');
        ASSERT_NE(slash, std::string::npos) << form << "/" << node << ": " << sprite;
        EXPECT_TRUE(AtlasSprites(sprite.substr(0, slash)).count(sprite.substr(slash + 1)))
            << form << "/" << node << " names the missing sprite " << sprite;
      }
      if (type == "LocalizeText") {
        ++words;
        const std::string key = component.value("dictionaryKey", "");
        EXPECT_TRUE(builtin.count(key)) << form << "/" << node << ": " << key << " is not in the built-in dictionary";
        EXPECT_TRUE(english.count(key)) << form << "/" << node << ": " << key << " is not in the English dictionary";
      }
    });
    // Guards against a walk that finds no text and so passes without checking a word. The online
    // reward popup is exempt from the count.
    if (std::string(form) != "UIOnlineRewardForm") {
      EXPECT_GT(words, 0) << form;
    }
  }
}

}  // namespace
}  // namespace Corvel
