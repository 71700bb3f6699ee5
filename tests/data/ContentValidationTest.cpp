// The shipped content tables keep every cross-table rule, and each rule really catches the
// fault it is there for: a copy of the shipped tables with one fault put in fails that rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/rows/DataRowCatalog.h"
#include "data/rows/DataTableFile.h"
#include "data/validation/ContentValidator.h"
#include "platform/core/Log.h"
#include "platform/framework/ConfigComponent.h"
#include "tests/platform/framework/FrameworkTestRig.h"
#include "tests/shell/assets/ShippedPackage.h"

namespace Corvel::Data {
namespace {

// Runs the content rules over the shipped tables, once with each English dictionary, and expects
// no issue at all. The fault cases then start from a fresh set of the same tables, edit a table's
// text or a setting, parse the edited text again and expect one named rule to fail. The path is
// the same each time: read the tables and the dictionary, replace tables or settings, and only
// then call the validator. The shipped files are only read; the last test, which needs damaged
// files on disk, works in a temporary folder of its own.
std::filesystem::path ShippedTablesFolder() { return Testing::ShippedGameMain() / "DataTables"; }

// The component lives in the local rig, so both values are copied out before the rig goes away.
// The dungeon level id is read as a float and cut to an int. A failed parse marks the test as
// failed but does not stop it here.
ContentSettings ShippedSettings() {
  Platform::Framework::Testing::FrameworkTestRig rig;
  auto* config = rig.Add<Platform::Framework::ConfigComponent>();
  EXPECT_TRUE(config->ParseData(Testing::ReadFile(Testing::ShippedGameMain() / "Configs/DefaultConfig.txt")));
  return ContentSettings{static_cast<int>(config->GetFloat("dungeon_level_id")), config->GetInt("mission_daily_limit")};
}

// Several issues of one rule collapse into a single entry, so callers can ask whether a rule
// failed but not how often.
std::set<std::string> RulesBroken(const std::vector<ContentIssue>& issues) {
  std::set<std::string> rules;
  for (const auto& issue : issues) rules.insert(issue.rule);
  return rules;
}

// The two dictionaries that hold the English texts: the built-in default and the package's.
const std::vector<std::filesystem::path>& EnglishDictionaries() {
  // The order matters: ShippedTables takes the last entry as its default, which is the package's
  // dictionary.
  static const std::vector<std::filesystem::path> files{
      Testing::ShippedGameMain() / "BuiltinData/DefaultDictionary.json",
      Testing::ShippedGameMain() / "Localization/English/Dictionaries/Default.json"};
  return files;
}

// Each call reads everything again and returns a new object, so a test may overwrite tables in its
// copy without touching another test's.
ContentTables ShippedTables(const std::filesystem::path& dictionary = EnglishDictionaries().back()) {
  ContentTables tables = ContentTables::ReadTextFolder(ShippedTablesFolder());
  tables.ReadTexts(dictionary, "English");
  return tables;
}

TEST(ContentValidationTest, ShippedTablesKeepEveryRule) {
  for (const auto& dictionary : EnglishDictionaries()) {
    // Both passes can report the same issue; the trace adds the dictionary's path to each failure,
    // which tells them apart.
    SCOPED_TRACE(dictionary.string());
    const auto tables = ShippedTables(dictionary);
    const auto issues = ContentValidator::Check(tables, ShippedSettings());
    // Failures added here do not stop the loop, so one run lists every issue.
    for (const auto& issue : issues) ADD_FAILURE() << ContentValidator::Describe(issue);
    EXPECT_TRUE(tables.LoadErrors().empty());
  }
}

// One edit of a shipped text table: the column `column` of the row whose id is `rowId`.
struct Edit {
  std::string table;
  // Matched before the edit is applied, so an edit of column 1 gives the row a new id: Bless row
  // 10 with value 12 leaves no row 10 behind.
  int rowId;
  // Counted from 0, where column 1 is the id. Column 4 is therefore the fifth cell of the line.
  int column;
  std::string value;
};

// Returns the text with the edit applied; fails the test when the row is not there.
std::string ApplyEdit(const std::string& text, const Edit& edit) {
  std::istringstream in(text);
  std::ostringstream out;
  std::string line;
  bool found = false;
  while (std::getline(in, line)) {
    // Empty lines and lines starting with # are copied through as they are.
    if (!line.empty() && line[0] != '#') {
      std::vector<std::string> columns;
      std::stringstream cells(line);
      std::string cell;
      while (std::getline(cells, cell, '\t')) columns.push_back(cell);
      // Reading up to each tab loses an empty last cell: a line of two cells and a closing tab
      // yields only two. Adding the third back keeps the row's column count when it is joined
      // again.
      if (line.back() == '\t') columns.emplace_back();
      // The size check guards the access to column 1. The id is compared as text, so a cell such
      // as "01" does not match row 1. The loop does not stop at a match, so a repeated id would
      // have each of its rows edited.
      if (columns.size() > 1 && columns[1] == std::to_string(edit.rowId)) {
        found = true;
        // A row too short for the edit is widened with empty cells: column 4 on a row of three
        // cells grows it to five.
        if (columns.size() <= static_cast<std::size_t>(edit.column)) columns.resize(edit.column + 1);
        columns[static_cast<std::size_t>(edit.column)] = edit.value;
        line.clear();
        for (std::size_t i = 0; i < columns.size(); ++i) line += (i ? "\t" : "") + columns[i];
      }
    }
    out << line << '\n';
  }
  // Without this check a row that has left the shipped table would leave the text unchanged, and
  // the case would fail later with a message about the rule instead of the row.
  EXPECT_TRUE(found) << edit.table << " has no row " << edit.rowId;
  return out.str();
}

struct FaultCase {
  // Also the source of the test's name, so it has to stay distinct after CaseName has removed
  // spaces and punctuation.
  std::string name;
  // Applied in order, and may be empty when the fault lies in the settings alone.
  std::vector<Edit> edits;
  // Must equal the validator's rule text exactly, since it is looked up both in the issues and in
  // the log.
  std::string brokenRule;
  // Empty for a case that leaves the settings alone, so it has to be tested before it is called.
  std::function<void(ContentSettings&)> settingsChange = {};
};

// For faults that need several rows changed alike. The case without an epic card, for example,
// becomes six edits, writing 1 into column 7 of Card rows 14 to 19.
std::vector<Edit> EditRows(const std::string& table, std::vector<int> rowIds, int column, const std::string& value) {
  std::vector<Edit> edits;
  for (int id : rowIds) edits.push_back(Edit{table, id, column, value});
  return edits;
}

const std::vector<FaultCase>& FaultCases() {
  // Row ids and columns refer to the shipped tables, so a change to those tables can require a
  // change here. A new value must break its rule in the context of the other rows: {"Enemy", 16,
  // 2, "0"} works because it takes one row out of the boss count.
  static const std::vector<FaultCase> cases{
      {"an asset id without an AssetsPath row", {{"Entity", 100001, 4, "999999"}}, "asset-ids"},
      {"a form group that is no UIGroup row", {{"UIForm", 101, 4, "99"}}, "group-ids"},
      {"an entity group without pool parameters", {{"EntityGroup", 1, 4, "99"}}, "pool-params"},
      {"an item group without pool parameters", {{"ItemGroup", 1, 4, "99"}}, "pool-params"},
      {"an enemy entity that is no Entity row", {{"Enemy", 3, 15, "110010"}}, "unit-entities"},
      {"a unit entity without a unit logic", {{"Unit", 5, 16, "100006"}}, "unit-entities"},
      {"a firing unit without a projectile", {{"Unit", 2, 17, "0"}}, "projectiles"},
      {"a projectile id that is an explosion", {{"Enemy", 4, 16, "400002"}}, "projectiles"},
      {"a fire sound that is no Sound row", {{"Unit", 1, 18, "2999"}}, "sound-ids"},
      {"a hit sound that is no Sound row", {{"Enemy", 10, 18, "0"}}, "sound-ids"},
      {"an enemy with attack speed 0", {{"Enemy", 5, 8, "0"}}, "fighters"},
      {"a brick row that can pick targets", {{"Enemy", 1, 14, "1"}}, "bricks"},
      {"IsBoss 2", {{"Enemy", 10, 2, "2"}}, "is-boss"},
      {"six boss rows for seven fights", {{"Enemy", 16, 2, "0"}}, "bosses"},
      {"an episode enemy without an Enemy row", {{"Episode", 1, 2, "3,99"}}, "episode-enemies"},
      {"an episode that draws a boss", {{"Episode", 2, 2, "3,10"}}, "episode-enemies"},
      {"an episode with fewer enemies than icons", {{"Episode", 10, 2, "3,5,6"}}, "episode-enemies"},
      {"a dungeon level that spawns nobody", {{"DungeonEvent", 4, 4, "0"}}, "dungeon-levels"},
      {"a grid cell of two parts", {{"Level", 1, 2, "5_1|2_2_1"}}, "grids"},
      {"a grid cell of kind 4", {{"Level", 2, 2, "3_1_3|5_1_4"}}, "grids"},
      {"a grid without a spawn cell", {{"Level", 1, 2, "1_1_1|9_1_1"}}, "grids"},
      {"a dungeon map id without a Level row", {}, "grids", [](ContentSettings& s) { s.dungeonLevelId = 99; }},
      {"a gap in the bless levels", {{"Bless", 10, 1, "12"}}, "contiguous-ids"},
      {"a gap in the online rewards", {{"OnlineReward", 3, 1, "9"}}, "contiguous-ids"},
      {"a gap in the pass levels", {{"Pass", 2, 1, "40"}}, "contiguous-ids"},
      {"an eighth login day", {{"DailyLogin", 7, 1, "8"}}, "contiguous-ids"},
      {"a pass mission whose type is not its id", {{"PassMIssionLang", 3, 2, "4"}}, "contiguous-ids"},
      {"a reward without an amount", {{"OnlineReward", 1, 3, "1_1000"}}, "reward-texts"},
      {"a reward currency that is neither coins nor gems", {{"Pass", 1, 3, "1_1002_10"}}, "reward-texts"},
      {"a seven-day card the screens cannot fly", {{"DailyLogin", 3, 2, "2_7_3"}}, "reward-texts"},
      {"a card as a daily task reward", {{"MissionLang", 1, 5, "2_11_1"}}, "reward-texts"},
      {"a pass mission that gives no experience", {{"PassMIssionLang", 1, 5, "1_1001_30"}}, "reward-texts"},
      {"no epic card", EditRows("Card", {14, 15, 16, 17, 18, 19}, 7, "1"), "card-rarities"},
      {"rarity 3", {{"Card", 1, 7, "3"}}, "card-rarities"},
      {"a trigger card without a cooldown", {{"Card", 17, 8, "0"}}, "cards"},
      {"a cooldown on a card without a trigger", {{"Card", 1, 8, "2"}, {"Card", 1, 9, "5_5"}}, "cards"},
      {"a cooldown whose minimum is above its maximum", {{"Card", 15, 9, "18_12"}}, "cards"},
      {"an attack-count cooldown on a unit that does not exist", {{"Card", 17, 10, "1|9"}}, "cards"},
      {"a card level without a CardLevel row", {{"Card", 2, 16, "11"}}, "cards"},
      {"a daily task text that counts something else", {{"MissionLang", 1, 3, "Win {1} battles ({0}/{1})"}},
       "mission-texts"},
      {"a daily task key that the dictionary lacks", {{"MissionLang", 3, 3, "Mission_99_Description"}},
       "mission-texts"},
      {"a pass mission text that counts something else", {{"PassMIssionLang", 1, 3, "Fight {0} battles"}},
       "mission-texts"},
      {"a pass mission text with a placeholder its screen leaves empty",
       {{"PassMIssionLang", 2, 3, "Watch {0} videos ({1} left)"}}, "mission-texts"},
      {"an unlock task that names another unit", {{"MissionLang", 9, 3, "Unlock the archer ({0}/{1})"}},
       "mission-texts"},
      {"too few daily tasks with a weight", EditRows("MissionLang", {1, 2, 3, 4, 5, 6, 7, 8}, 6, "0"),
       "daily-missions"},
      {"a CostBase of 40", {{"Workshop", 1, 10, "40"}}, "workshop-cost"},
      {"a CostBase 15000 upgrade priced beyond the float range", {{"Workshop", 25, 14, "43"}}, "workshop-levels"},
      {"a CostBase 30 upgrade priced beyond the float range", {{"Workshop", 1, 14, "956"}}, "workshop-levels"},
      {"an upgrade listed by two groups", {{"WorkshopGroup", 2, 7, "3,4,1"}}, "workshop-groups"},
      {"an upgrade in no group", {{"WorkshopGroup", 13, 7, "24"}}, "workshop-groups"},
      {"two groups after the same group", {{"WorkshopGroup", 3, 3, "1"}}, "workshop-groups"},
      {"a group that follows a group of another category", {{"WorkshopGroup", 7, 3, "2"}}, "workshop-groups"},
      {"a research chain with a gap", {{"Research", 103, 1, "106"}}, "research"},
      {"a research cooldown that reaches 0", {{"Research", 104, 8, "-2"}}, "research"},
      {"a boss skill that is missing", {{"Skill", 1004, 1, "1005"}}, "boss-skills"},
      {"a feature that never unlocks", {{"Function", 5, 4, "3"}}, "functions"},
      {"a card gift other than 40 gems", {{"Function", 2, 7, "50"}}, "functions"},
      {"a key row that grants gems", {{"Shop", 4, 7, "icon_zuanshi"}}, "shop-rows"},
      {"a workshop video placement without {0}", {{"Shop", 24, 12, "rv_workshop"}}, "shop-rows"},
      {"online reward times that fall", {{"OnlineReward", 3, 2, "100"}}, "progression"},
      {"a guide step that is missing", {{"Guide", 7, 1, "8"}}, "guide-steps"},
  };
  return cases;
}

class ContentFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ContentFaultTest, BreaksItsRule) {
  const FaultCase& fault = GetParam();
  Platform::LogCapture log;  // broken texts are also logged by the records that parse them
  ContentTables tables = ShippedTables();
  std::map<std::string, std::string> texts;
  for (const auto& edit : fault.edits) {
    // The first edit of a table stores its shipped text, and a later one finds the text already
    // edited. Card row 1 thus gets column 8 and then column 9 in the same copy.
    auto [it, added] = texts.try_emplace(edit.table, Testing::ShippedTableText(edit.table));
    it->second = ApplyEdit(it->second, edit);
  }
  // Parsing waits until all edits are in, so each table is replaced once with its final text.
  for (const auto& [table, text] : texts) tables.SetTable(table, DataTableFile::ParseText(table, text));
  ContentSettings settings = ShippedSettings();
  if (fault.settingsChange) fault.settingsChange(settings);

  const auto issues = ContentValidator::Check(tables, settings);
  const auto broken = RulesBroken(issues);
  // Only the named rule is required. One fault may break other rules too, and those are accepted.
  EXPECT_TRUE(broken.count(fault.brokenRule)) << fault.name << ": rule " << fault.brokenRule << " did not fail";
  // This call also writes the log lines that the next check looks for, so it must come first.
  EXPECT_FALSE(ContentValidator::LogIssues(issues));
  // The brackets make the rule name match as a whole, not as part of a longer word.
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[" + fault.brokenRule + "]"));
}

// GoogleTest accepts only letters, digits and underscores in a case name and needs each to be
// unique. Other characters are dropped and the next letter or digit starts a new word, so "a grid
// cell of kind 4" becomes AGridCellOfKind4.
std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
  std::string name;
  bool upper = true;
  for (char ch : info.param.name) {
    // The cast is needed because the character functions are undefined for negative values, which
    // a plain char may hold.
    if (std::isalnum(static_cast<unsigned char>(ch))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRule, ContentFaultTest, ::testing::ValuesIn(FaultCases()), CaseName);

TEST(ContentValidationTest, AMissingOrBrokenTableFileIsReportedAndTheOthersAreStillChecked) {
  Platform::LogCapture log;
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("corvel-content-validation-" + std::to_string(::getpid()));
  // Clears what an interrupted earlier run with the same process id may have left, since copying
  // onto an existing file would throw.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const auto& entry : DataRowCatalog::Entries())
    if (entry.tableName != "Skill" && entry.tableName != "Bless")
      std::filesystem::copy_file(ShippedTablesFolder() / (entry.tableName + ".txt"), folder / (entry.tableName + ".txt"));
  // The unnamed stream is closed at the end of this statement, so the rows are on disk before the
  // folder is read.
  std::ofstream(folder / "Bless.txt") << "\t1\t2\t0.1\t0.1\t0.1\n\t1\t3\t0.2\t0.2\t0.2\n";  // a repeated id

  const auto tables = ContentTables::ReadTextFolder(folder);
  // One error for the absent Skill file and one for the Bless file that repeats an id.
  EXPECT_EQ(tables.LoadErrors().size(), 2u);
  const auto issues = ContentValidator::Check(tables, ShippedSettings());
  // No dictionary is read in this test, so it asserts only the rules named below and not the full
  // set.
  const auto broken = RulesBroken(issues);
  EXPECT_TRUE(broken.count("tables-load"));
  EXPECT_TRUE(broken.count("boss-skills"));  // the missing Skill table also leaves the bosses without skills
  EXPECT_FALSE(broken.count("grids"));       // tables that did load are checked as usual
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Skill.txt"));
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "already used"));
  // Failed expectations above do not end the test, so the folder is still removed after them.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Corvel::Data
