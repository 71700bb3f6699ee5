/*
 * Checks the data tables against a fixed list of named rules and collects what breaks them as
 * ContentIssue records. Check builds one RuleContext and runs the rules of AllRules in list order,
 * naming the current rule before its check so that Fail can label the issue. Rules share nothing
 * but that context: each one reads the rows it needs from the tables, so a rule works the same
 * whether or not an earlier one found faults. The shared helpers above the rules cover references
 * between tables, runs of ids and reward texts. Nothing here changes a table.
 */
#include "data/validation/ContentValidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "data/modules/CompoundText.h"
#include "data/modules/DataLevel.h"
#include "data/modules/LevelData.h"
#include "data/modules/RewardTriple.h"
#include "data/modules/WorkshopData.h"
#include "data/rows/DRAssetsPath.h"
#include "data/rows/DRBless.h"
#include "data/rows/DRBossEvent.h"
#include "data/rows/DRCard.h"
#include "data/rows/DRCardLevel.h"
#include "data/rows/DRDailyLogin.h"
#include "data/rows/DRDungeonEvent.h"
#include "data/rows/DREnemy.h"
#include "data/rows/DREntity.h"
#include "data/rows/DREntityGroup.h"
#include "data/rows/DREpisode.h"
#include "data/rows/DRFunction.h"
#include "data/rows/DRGuide.h"
#include "data/rows/DRItem.h"
#include "data/rows/DRItemGroup.h"
#include "data/rows/DRLevel.h"
#include "data/rows/DRMissionLang.h"
#include "data/rows/DROnlineReward.h"
#include "data/rows/DRPass.h"
#include "data/rows/DRPassMIssionLang.h"
#include "data/rows/DRPoolParam.h"
#include "data/rows/DRResearch.h"
#include "data/rows/DRScene.h"
#include "data/rows/DRShop.h"
#include "data/rows/DRSkill.h"
#include "data/rows/DRSound.h"
#include "data/rows/DRSoundGroup.h"
#include "data/rows/DRSoundPlayParam.h"
#include "data/rows/DRUIForm.h"
#include "data/rows/DRUIGroup.h"
#include "data/rows/DRUnit.h"
#include "data/rows/DRWorkshop.h"
#include "data/rows/DRWorkshopGroup.h"
#include "data/rows/DataRowCatalog.h"
#include "platform/core/Log.h"
#include "shell/util/NumericalValueUtility.h"

namespace Corvel::Data {
namespace {

// Facts of the game code that the tables must agree with.
constexpr int FieldedUnitCount = 5;       // the battle HUD starts with unit 1 and locks 2 to 5
constexpr int MainLineLevelCount = 30;    // Level rows 1..30 are the maps of every episode
constexpr int EpisodeRowCount = 10;       // episodes wrap onto Episode rows 1..10
constexpr int DungeonLevelCount = 10;     // levels of a dungeon tier
constexpr int BossLevelCount = 7;         // boss fights of a boss tier
constexpr int CardCount = 20;             // EnumCard Power 1 .. HeroMode 20
constexpr int WorkshopCount = 26;         // EnumWorkshop Power 1 .. InterestPerLevel 26
constexpr int FunctionCount = 8;          // EnumFunction Upgrade_Unlock 1 .. Bless 8
constexpr int DailyTaskTypeCount = 12;    // DailyTaskType SpawnUnit 1 .. CollectMeatOffer 12
constexpr int PassMissionTypeCount = 10;  // PassMissionType DefeatEnemy 1 .. UpgradeWorkShop 10
constexpr int LoginDayCount = 7;
constexpr int ShopRowCount = 31;          // EnumShop GameSpeedForever 1 .. AdBlessCoin 31
constexpr int GuideStepCount = 7;         // GuideStep Battle 1 .. ResearchShow 7
// These two ids are the ones RequireGrantable accepts for a reward of kind 1.
constexpr int CoinItem = 1000;
constexpr int GemItem = 1001;
constexpr int PassExpItem = 8;
constexpr int CardUnlockGiftGems = 40;    // the card feature's gift flies exactly 40 gems
constexpr int BrickRow = 1;
constexpr int BigBrickRow = 2;
constexpr int BrickCharacterType = 2;     // characters of kind 2 never pick a target

// Entity ids that have a unit logic class, and those among them that fire projectiles.
const std::set<int>& UnitLogicEntities() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. An entity id missing here fails the unit-entities rule even when the Entity table has
  // its row.
  static const std::set<int> ids{100001, 100002, 100003, 100004, 100005, 110001, 110002, 110003,
                                 110004, 110005, 110006, 110007, 110008, 110009, 120001, 120002,
                                 120003, 120004, 120005, 120006, 120007};
  return ids;
}
const std::set<int>& FiringEntities() {
  // Each of these ids is also in the set above. A Unit or Enemy row using one must name a
  // projectile; a row with another entity may leave BallisticEntityId at 0.
  static const std::set<int> ids{100002, 100004, 110004, 110005, 110007, 110008, 120002, 120003, 120005, 120006};
  return ids;
}
const std::set<int>& ProjectileEntities() {
  // The ids accepted in a nonzero BallisticEntityId. Being listed here and being an Entity row are
  // tested separately, so one wrong id can give two issues.
  static const std::set<int> ids{200002, 200003, 200004, 200005, 200007, 210004, 210005,
                                 210007, 210008, 220002, 220003, 220005, 220006, 220008};
  return ids;
}
// Card skills that run from a battle cooldown, and which of them do something.
constexpr int FirstTriggerCard = 15;  // StunChance
// CheckCards uses the two upper bounds for different tests: cards 15 to 20 may have a cooldown,
// cards 15 to 19 must have one. Card 20 therefore passes either way.
constexpr int LastActingTriggerCard = 19;  // Inferno; HeroMode 20 has a trigger that does nothing
constexpr int LastTriggerCard = 20;
const std::set<int>& BossSkills() {
  static const std::set<int> ids{1001, 1002, 1004, 1006};
  return ids;
}
// The only card copies that the seven-day, pass and online reward screens know how to fly.
const std::set<int>& RewardCards() {
  static const std::set<int> ids{11, 19};
  return ids;
}

// What a rule is handed: the tables and settings to read, and Fail to report with. It keeps
// references, not copies, so the tables, the settings and the issue list must outlive it.
class RuleContext {
 public:
  RuleContext(const ContentTables& tables, const ContentSettings& settings, std::vector<ContentIssue>& issues)
      : tables(tables), settings(settings), issues_(issues) {}

  // Has to run before the rule's check: Fail copies this name into the issue, so without the call
  // the issues would be filed under the previous rule.
  void Begin(const std::string& rule) { rule_ = rule; }
  // Adds an issue and returns, so the check goes on unless it leaves by itself, and one row can
  // collect several issues. Row 0 stands for the table as a whole.
  void Fail(std::string_view table, int rowId, std::string message) {
    issues_.push_back(ContentIssue{rule_, std::string(table), rowId, std::move(message)});
  }

  template <typename Row>
  std::vector<const Row*> Rows(std::string_view table) const {
    // The pointers lead into row objects that the tables own. An absent table gives an empty list,
    // which lets rules loop without asking first whether the table is there.
    return tables.Rows<Row>(table);
  }
  // Builds a new set on each call, so the reference checks fetch it once ahead of their row loop.
  // Repeated ids collapse into one here; RequireIdsFromOne is the check that notices them.
  std::set<int> Ids(std::string_view table) const {
    std::set<int> ids;
    for (const auto* row : tables.Rows<DataRow>(table)) ids.insert(row->Id());
    return ids;
  }

  const ContentTables& tables;
  const ContentSettings& settings;

 private:
  std::vector<ContentIssue>& issues_;
  std::string rule_;
};

// One entry of AllRules. The check returns nothing: a rule has passed when it added no issue to
// the context.
struct Rule {
  std::string name;
  std::string description;
  std::function<void(RuleContext&)> check;
};

// ---- shared checks ---------------------------------------------------------------------------

void RequireIn(RuleContext& c, std::string_view table, int rowId, std::string_view column, int value,
               const std::set<int>& targets, std::string_view targetTable) {
  // Zero gets no special treatment. Where 0 means "none", the caller has to sort it out first, as
  // CheckFighterProjectiles does.
  if (!targets.count(value))
    c.Fail(table, rowId, fmt::format("{0} {1} is no {2} row", column, value, targetTable));
}

// A reference column of one table into the ids of another.
struct Reference {
  std::string table;
  std::string column;
  std::string targetTable;
  // Hides the row class behind a plain function, so references read from different row classes fit
  // into one vector.
  std::function<std::vector<std::pair<int, int>>(const ContentTables&)> values;  // (row id, value)
};

// Ties a getter of Row to its table and target. The rows are not read here but when `values` is
// called, with the tables passed at that point.
template <typename Row>
Reference MakeReference(std::string table, std::string column, int (Row::*getter)() const,
                        std::string targetTable) {
  // Copied before `table` is moved into the Reference below. The braces are evaluated left to
  // right, so a lambda capturing `table` itself would get a moved-from string.
  std::string name = table;
  return Reference{std::move(table), std::move(column), std::move(targetTable),
                   [name, getter](const ContentTables& tables) {
                     std::vector<std::pair<int, int>> values;
                     for (const auto* row : tables.Rows<Row>(name)) values.emplace_back(row->Id(), (row->*getter)());
                     return values;
                   }};
}

void CheckReferences(RuleContext& c, const std::vector<Reference>& references) {
  for (const auto& reference : references) {
    // Collected once per reference. If the target table is empty or absent the set is empty, and
    // each row of the source table is reported.
    const std::set<int> targets = c.Ids(reference.targetTable);
    for (const auto& [rowId, value] : reference.values(c.tables))
      RequireIn(c, reference.table, rowId, reference.column, value, targets, reference.targetTable);
  }
}

// Lookups by id expect the rows 1, 2, 3 ... in row order; `expected` > 0 also fixes the count.
void RequireIdsFromOne(RuleContext& c, std::string_view table, int expected) {
  // Reads the rows through their base class, so the check works on a table of whatever row class.
  const auto rows = c.Rows<DataRow>(table);
  int next = 1;
  for (const auto* row : rows) {
    // Ids 1, 2, 4, 5 give a single issue, "id 4 where 3 was due". Returning there keeps the rows
    // after a gap from being reported as well; the count is not checked in that case. A repeated
    // id stops the run in the same way.
    if (row->Id() != next) {
      c.Fail(table, row->Id(), fmt::format("id {0} where {1} was due: ids must run 1, 2, 3 ... in row order",
                                           row->Id(), next));
      return;
    }
    ++next;
  }
  if (rows.empty()) c.Fail(table, 0, "the table has no row");
  // With `expected` at 0 the length is left free. An empty table with a fixed count gets two
  // issues, the one above and this one.
  if (expected > 0 && static_cast<int>(rows.size()) != expected)
    c.Fail(table, 0, fmt::format("the table has {0} rows; {1} are needed", rows.size(), expected));
}

// The table must hold rows 1..count (other rows may follow).
void RequireRowsOneTo(RuleContext& c, std::string_view table, int count) {
  // Works on a set, so the order of the rows does not matter. Each missing id becomes its own
  // issue, filed under the id that should exist.
  const std::set<int> ids = c.Ids(table);
  for (int id = 1; id <= count; ++id)
    if (!ids.count(id)) c.Fail(table, id, fmt::format("row {0} is missing (rows 1 to {1} are read)", id, count));
}

// A reward text "kind_id_amount" as the screens read it; empty when the text does not parse.
std::optional<RewardTriple> ParseReward(RuleContext& c, std::string_view table, int rowId, std::string_view column,
                                        std::string_view text) {
  const RewardTriple reward = RewardTriple::Parse(text, fmt::format("{0} {1} {2}", table, rowId, column));
  // A triple equal to the default one is taken as the sign of a failed parse. The issue is filed
  // here, so a caller that gets an empty result has nothing more to report.
  if (reward == RewardTriple{}) {
    c.Fail(table, rowId, fmt::format("{0} '{1}' is not kind_id_amount", column, text));
    return std::nullopt;
  }
  return reward;
}

// A reward that the screens grant: coins or gems, or copies of a card they can fly.
void RequireGrantable(RuleContext& c, std::string_view table, int rowId, std::string_view column,
                      std::string_view text, bool cardsAllowed) {
  // Read as kind, id and amount: '1_1001_40' is 40 gems and passes. '2_11_3' is three copies of
  // card 11 and passes if cards are allowed and Card has row 11; with cardsAllowed false it ends
  // in the last branch.
  auto reward = ParseReward(c, table, rowId, column, text);
  if (!reward) return;
  // Does not return, so the amount and the kind are judged independently: '1_5_0' gets one issue
  // for granting nothing and one for the unknown currency.
  if (reward->amount <= 0.0f) c.Fail(table, rowId, fmt::format("{0} '{1}' grants nothing", column, text));
  if (reward->kind == 1) {
    if (reward->id != CoinItem && reward->id != GemItem)
      c.Fail(table, rowId, fmt::format("{0} '{1}': currency {2} is neither coins ({3}) nor gems ({4})", column, text,
                                       reward->id, CoinItem, GemItem));
  } else if (reward->kind == 2 && cardsAllowed) {
    // The Card table is asked about ids the screens can fly; another id is already reported by the
    // first test, so a card id gives at most one issue.
    if (!RewardCards().count(reward->id))
      c.Fail(table, rowId, fmt::format("{0} '{1}': card {2} is not a card the reward screens fly (11 or 19)", column,
                                       text, reward->id));
    else if (!c.Ids("Card").count(reward->id))
      c.Fail(table, rowId, fmt::format("{0} '{1}': card {2} is no Card row", column, text, reward->id));
  } else {
    c.Fail(table, rowId, fmt::format("{0} '{1}': reward kind {2} is not granted here", column, text, reward->kind));
  }
}

// ---- the rules ---------------------------------------------------------------------------

void CheckTablesLoad(RuleContext& c) {
  // A load error is plain text without a table or row of its own, hence the empty table name and
  // row 0.
  for (const auto& error : c.tables.LoadErrors()) c.Fail("", 0, error);
  for (const auto& entry : DataRowCatalog::Entries()) {
    // HasTable has to be asked first: Rows is empty for an absent table as well as for one without
    // rows, so the second test alone could not tell the two apart.
    if (!c.tables.HasTable(entry.tableName)) c.Fail(entry.tableName, 0, "the table is missing");
    else if (c.tables.Rows<DataRow>(entry.tableName).empty()) c.Fail(entry.tableName, 0, "the table has no row");
  }
}

void CheckAssetIds(RuleContext& c) {
  // No value is exempt in these five columns: an AssetId of 0 is reported unless AssetsPath has a
  // row 0.
  CheckReferences(c, {MakeReference("Entity", "AssetId", &DREntity::AssetId, "AssetsPath"),
                      MakeReference("Sound", "AssetId", &DRSound::AssetId, "AssetsPath"),
                      MakeReference("Scene", "AssetId", &DRScene::AssetId, "AssetsPath"),
                      MakeReference("UIForm", "AssetId", &DRUIForm::AssetId, "AssetsPath"),
                      MakeReference("Item", "AssetId", &DRItem::AssetId, "AssetsPath")});
}

void CheckGroupIds(RuleContext& c) {
  // Sound appears twice because it has two reference columns, one for its group and one for its
  // play parameters, each with its own target table.
  CheckReferences(c, {MakeReference("Entity", "EntityGroupId", &DREntity::EntityGroupId, "EntityGroup"),
                      MakeReference("Item", "ItemGroupId", &DRItem::ItemGroupId, "ItemGroup"),
                      MakeReference("Sound", "SoundGroupId", &DRSound::SoundGroupId, "SoundGroup"),
                      MakeReference("Sound", "SoundPlayParamId", &DRSound::SoundPlayParamId, "SoundPlayParam"),
                      MakeReference("UIForm", "UIGroupId", &DRUIForm::UIGroupId, "UIGroup")});
}

void CheckPoolParams(RuleContext& c) {
  // Continues the chain that group-ids starts: that rule ties an Entity row to its EntityGroup,
  // this one ties the EntityGroup to its PoolParam row. Items go through ItemGroup in the same
  // way.
  CheckReferences(c, {MakeReference("EntityGroup", "PoolParamId", &DREntityGroup::PoolParamId, "PoolParam"),
                      MakeReference("ItemGroup", "PoolParamId", &DRItemGroup::PoolParamId, "PoolParam")});
}

// Unit and Enemy rows share the run of columns from Radius to Scale.
template <typename Row>
void CheckFighterEntities(RuleContext& c, std::string_view table) {
  const std::set<int> entities = c.Ids("Entity");
  for (const auto* row : c.Rows<Row>(table)) {
    // Two separate conditions: the id must be a row of the Entity table, and it must have a unit
    // logic class. An id such as 200002 can meet the first and still fail the second, because it
    // belongs to the projectiles.
    RequireIn(c, table, row->Id(), "EntityId", row->EntityId(), entities, "Entity");
    if (!UnitLogicEntities().count(row->EntityId()))
      c.Fail(table, row->Id(), fmt::format("EntityId {0} has no unit logic", row->EntityId()));
  }
}

void CheckUnitEntities(RuleContext& c) {
  CheckFighterEntities<DRUnit>(c, "Unit");
  CheckFighterEntities<DREnemy>(c, "Enemy");
}

template <typename Row>
void CheckFighterProjectiles(RuleContext& c, std::string_view table) {
  const std::set<int> entities = c.Ids("Entity");
  for (const auto* row : c.Rows<Row>(table)) {
    const int ballistic = row->BallisticEntityId();
    // 0 means "no projectile", which is wrong just for entities that fire: entity 110004 with 0 is
    // reported, entity 110001 with 0 passes.
    if (ballistic == 0) {
      if (FiringEntities().count(row->EntityId()))
        c.Fail(table, row->Id(), fmt::format("entity {0} fires projectiles but BallisticEntityId is 0", row->EntityId()));
      // Leaves before the reference test, which would report 0 as a missing Entity row.
      continue;
    }
    RequireIn(c, table, row->Id(), "BallisticEntityId", ballistic, entities, "Entity");
    if (!ProjectileEntities().count(ballistic))
      c.Fail(table, row->Id(), fmt::format("BallisticEntityId {0} is not a projectile", ballistic));
  }
}

void CheckProjectiles(RuleContext& c) {
  CheckFighterProjectiles<DRUnit>(c, "Unit");
  CheckFighterProjectiles<DREnemy>(c, "Enemy");
}

void CheckSoundIds(RuleContext& c) {
  // Both sounds are required for units and enemies alike: 0 does not mean silence here and fails
  // unless Sound has a row 0.
  CheckReferences(c, {MakeReference("Unit", "FireSoundId", &DRUnit::FireSoundId, "Sound"),
                      MakeReference("Unit", "HitSoundID", &DRUnit::HitSoundID, "Sound"),
                      MakeReference("Enemy", "FireSoundId", &DREnemy::FireSoundId, "Sound"),
                      MakeReference("Enemy", "HitSoundID", &DREnemy::HitSoundID, "Sound")});
}

template <typename Row>
void CheckFighterStats(RuleContext& c, std::string_view table) {
  for (const auto* row : c.Rows<Row>(table)) {
    // Written as !(x > 0) and not as x <= 0 because comparisons with NaN are false: this form
    // reports NaN, the other would let it through.
    if (!(row->BaseHealth() > 0.0f)) c.Fail(table, row->Id(), "BaseHealth must be above 0");
    if (!(row->BaseAttackSpeed() > 0.0f))
      c.Fail(table, row->Id(), "BaseAttackSpeed must be above 0 (strike timers divide by it)");
    // The four columns share one test and one message, so a row with several bad values among them
    // gets a single issue. Scale must be above 0; the other three may be 0.
    if (row->BasePower() < 0.0f || row->MoveSpeed() < 0.0f || row->AttackDistance() < 0.0f || row->Scale() <= 0.0f)
      c.Fail(table, row->Id(), "BasePower, MoveSpeed and AttackDistance must not be negative, Scale above 0");
  }
}

void CheckFighters(RuleContext& c) {
  // Rows 1 to 5 must be there; further units may follow.
  RequireRowsOneTo(c, "Unit", FieldedUnitCount);
  for (const auto* unit : c.Rows<DRUnit>("Unit"))
    if (!(unit->BasePower() > 0.0f)) c.Fail("Unit", unit->Id(), "BasePower must be above 0");
  // Allows a BasePower of 0, which is fine for enemies but was refused for units just above. A
  // unit with -1 is therefore reported twice, once by each test.
  CheckFighterStats<DRUnit>(c, "Unit");
  CheckFighterStats<DREnemy>(c, "Enemy");
}

void CheckBricks(RuleContext& c) {
  std::map<int, const DREnemy*> enemies;
  for (const auto* row : c.Rows<DREnemy>("Enemy")) enemies[row->Id()] = row;
  // Bricks are found by row id, so each id is tied to one entity: row 1 to 110001 and row 2 to
  // 110002. A missing row is reported and the other one is still checked.
  for (auto [rowId, entity] : {std::pair{BrickRow, 110001}, std::pair{BigBrickRow, 110002}}) {
    auto it = enemies.find(rowId);
    if (it == enemies.end()) {
      c.Fail("Enemy", rowId, "the map bricks need this row");
      continue;
    }
    const DREnemy& row = *it->second;
    // One issue covers the three conditions, and its text names the values that the row should
    // have.
    if (row.EntityId() != entity || row.IsBoss() != 0 || row.CharacterType() != BrickCharacterType)
      c.Fail("Enemy", rowId, fmt::format("a map brick row needs entity {0}, IsBoss 0 and CharacterType {1}", entity,
                                         BrickCharacterType));
  }
}

void CheckIsBoss(RuleContext& c) {
  // Other rules depend on this. CheckBosses counts rows where IsBoss equals 1, while CheckBricks
  // and RequireDrawableEnemies take anything but 0 for a boss, so a value of 2 would be a boss to
  // some rules and not to others.
  for (const auto* row : c.Rows<DREnemy>("Enemy"))
    if (row->IsBoss() != 0 && row->IsBoss() != 1)
      c.Fail("Enemy", row->Id(), fmt::format("IsBoss {0} is neither 0 nor 1", row->IsBoss()));
}

void CheckBosses(RuleContext& c) {
  int bosses = 0;
  for (const auto* row : c.Rows<DREnemy>("Enemy")) bosses += row->IsBoss() == 1 ? 1 : 0;
  // Taken from the table itself, so extra BossEvent rows raise the number of bosses needed.
  const int fights = static_cast<int>(c.Rows<DataRow>("BossEvent").size());
  RequireIdsFromOne(c, "BossEvent", BossLevelCount);
  // Needs the larger of the two numbers. With 8 fights, 7 boss rows are too few; with 5 fights, 7
  // are still needed, and RequireIdsFromOne reports the short BossEvent table on its own.
  if (bosses < std::max(fights, BossLevelCount))
    c.Fail("Enemy", 0, fmt::format("{0} boss rows; boss level n fights the n-th, so {1} are needed", bosses,
                                   std::max(fights, BossLevelCount)));
}

// A list of enemies that levels draw from: present, not empty, no boss.
void RequireDrawableEnemies(RuleContext& c, std::string_view table, int rowId, std::span<const int> ids,
                            const std::map<int, const DREnemy*>& enemies) {
  // Reported here because the loop below does nothing for an empty list and would let it pass.
  if (ids.empty()) c.Fail(table, rowId, "EnermyIds is empty");
  for (int id : ids) {
    // An id without an Enemy row has no IsBoss to look at, so each listed id gives at most one
    // issue: unknown or boss.
    auto it = enemies.find(id);
    if (it == enemies.end()) c.Fail(table, rowId, fmt::format("EnermyIds names {0}, no Enemy row", id));
    else if (it->second->IsBoss() != 0) c.Fail(table, rowId, fmt::format("EnermyIds names the boss {0}", id));
  }
}

// Shared by the episode and dungeon rules. The pointers lead into the tables' own rows; if an id
// is repeated, the later row is the one kept.
std::map<int, const DREnemy*> EnemiesById(RuleContext& c) {
  std::map<int, const DREnemy*> enemies;
  for (const auto* row : c.Rows<DREnemy>("Enemy")) enemies[row->Id()] = row;
  return enemies;
}

void CheckEpisodeEnemies(RuleContext& c) {
  // Rows past 10 may exist, and the loop below checks them too.
  RequireRowsOneTo(c, "Episode", EpisodeRowCount);
  const auto enemies = EnemiesById(c);
  for (const auto* row : c.Rows<DREpisode>("Episode")) {
    RequireDrawableEnemies(c, "Episode", row->Id(), row->EnermyIds(), enemies);
    // The battle page shows the first 1, 2, 3 or 5 enemies of a row as icons.
    const int r = row->Id() % 10;
    // Worked out from the last digit of the row id: row 1 needs 1 enemy, rows 2 to 6 need 2, rows
    // 7 to 9 need 3. Row 10 has r = 0, fails the three tests and needs 5. The pattern repeats, so
    // row 11 needs 1 again.
    const std::size_t icons = r == 1 ? 1 : r <= 6 && r != 0 ? 2 : r != 0 ? 3 : 5;
    if (row->EnermyIds().size() < icons)
      c.Fail("Episode", row->Id(), fmt::format("the battle page shows {0} enemy icons; EnermyIds has {1}", icons,
                                               row->EnermyIds().size()));
  }
}

void CheckDungeonLevels(RuleContext& c) {
  // Unlike the episodes, this table must have exactly ten rows, numbered in order.
  RequireIdsFromOne(c, "DungeonEvent", DungeonLevelCount);
  const auto enemies = EnemiesById(c);
  for (const auto* row : c.Rows<DRDungeonEvent>("DungeonEvent")) {
    RequireDrawableEnemies(c, "DungeonEvent", row->Id(), row->EnermyIds(), enemies);
    // A level without enemies is refused, whereas rewards of 0 are allowed.
    if (row->EnemyCount() <= 0) c.Fail("DungeonEvent", row->Id(), "EnemyCount must be above 0");
    if (row->Potion() < 0 || row->Gem() < 0) c.Fail("DungeonEvent", row->Id(), "rewards must not be negative");
  }
  // CheckBosses looks at the ids and the number of BossEvent rows but not at their rewards, so
  // those are tested here.
  for (const auto* row : c.Rows<DRBossEvent>("BossEvent"))
    if (row->Potion() < 0 || row->Gem() < 0) c.Fail("BossEvent", row->Id(), "rewards must not be negative");
}

void CheckGrids(RuleContext& c) {
  RequireRowsOneTo(c, "Level", MainLineLevelCount);
  // Gathers the ids during the loop for the dungeon map test at the end.
  std::set<int> levels;
  for (const auto* row : c.Rows<DRLevel>("Level")) {
    levels.insert(row->Id());
    // The parsed cells are compared with the number of parts between the '|' signs. Three parts
    // that yield two cells are reported as "1 of 3 grid cells".
    const auto cells = LevelData(*row).Grid();
    const auto written = CompoundText::Split(row->Grid(), '|').size();
    if (cells.size() != written) {
      c.Fail("Level", row->Id(), fmt::format("{0} of {1} grid cells are not column_row_kind",
                                             written - cells.size(), written));
      // Skips the cell tests for a grid that did not parse fully; otherwise an unreadable spawn
      // cell would also be reported as a missing one.
      continue;
    }
    int spawnCells = 0;
    for (const auto& cell : cells) {
      if (cell.column < 1 || cell.row < 1 || cell.kind < 1 || cell.kind > 3)
        c.Fail("Level", row->Id(), fmt::format("grid cell {0}_{1}_{2}: column and row start at 1, kinds are 1 to 3",
                                               cell.column, cell.row, cell.kind));
      // Counts kind 3 alone; a map may have several such cells but needs at least one.
      spawnCells += cell.kind == 3 ? 1 : 0;
    }
    if (spawnCells == 0) c.Fail("Level", row->Id(), "the grid has no spawn cell (kind 3)");
  }
  // The default setting of 0 is not exempt: without a Level row 0 it is reported, and Describe
  // then prints the issue without a row number.
  if (!levels.count(c.settings.dungeonLevelId))
    c.Fail("Level", c.settings.dungeonLevelId, "the dungeon map named by \"dungeon_level_id\" is missing");
}

void CheckContiguousIds(RuleContext& c) {
  // The 0 leaves the number of rows open, so these four tables can grow as long as their ids stay
  // in sequence. Card, Workshop, Shop, Function, BossEvent and DungeonEvent get the same check
  // inside their own rules.
  RequireIdsFromOne(c, "Bless", 0);
  RequireIdsFromOne(c, "OnlineReward", 0);
  RequireIdsFromOne(c, "Pass", 0);
  RequireIdsFromOne(c, "CardLevel", 0);
  RequireIdsFromOne(c, "DailyLogin", LoginDayCount);
  RequireIdsFromOne(c, "PassMIssionLang", PassMissionTypeCount);
  for (const auto* row : c.Rows<DRPassMIssionLang>("PassMIssionLang"))
    if (row->Type() != row->Id())
      c.Fail("PassMIssionLang", row->Id(), fmt::format("Type {0} differs from the id (missions are kept by type)",
                                                       row->Type()));
}

void CheckRewardTexts(RuleContext& c) {
  // The last argument allows card copies. It is true for login, pass and online rewards and false
  // for daily tasks.
  for (const auto* row : c.Rows<DRDailyLogin>("DailyLogin")) {
    RequireGrantable(c, "DailyLogin", row->Id(), "FreeRewardId", row->FreeRewardId(), true);
    RequireGrantable(c, "DailyLogin", row->Id(), "AdRewardId", row->AdRewardId(), true);
  }
  for (const auto* row : c.Rows<DRPass>("Pass")) {
    RequireGrantable(c, "Pass", row->Id(), "FreeRewardId", row->FreeRewardId(), true);
    RequireGrantable(c, "Pass", row->Id(), "AdRewardId", row->AdRewardId(), true);
  }
  for (const auto* row : c.Rows<DROnlineReward>("OnlineReward"))
    RequireGrantable(c, "OnlineReward", row->Id(), "Reward", row->Reward(), true);
  // The daily-task banner grants only currencies.
  for (const auto* row : c.Rows<DRMissionLang>("MissionLang"))
    RequireGrantable(c, "MissionLang", row->Id(), "Reward", row->Reward(), false);
  // These rows go through ParseReward and not RequireGrantable, because that helper would refuse
  // id 8 under each kind it knows. A text that did not parse is already reported, so an empty
  // result is passed over.
  for (const auto* row : c.Rows<DRPassMIssionLang>("PassMIssionLang")) {
    auto reward = ParseReward(c, "PassMIssionLang", row->Id(), "Reward", row->Reward());
    if (reward && (reward->id != PassExpItem || reward->amount < 1.0f))
      c.Fail("PassMIssionLang", row->Id(), fmt::format("Reward '{0}' must be pass experience (id {1}, at least 1)",
                                                       row->Reward(), PassExpItem));
  }
}

void CheckCardRarities(RuleContext& c) {
  std::map<int, int> byRarity;
  for (const auto* row : c.Rows<DRCard>("Card")) {
    const int rarity = row->Rarity();
    if (rarity != 0 && rarity != 1 && rarity != 2 && rarity != 4)
      c.Fail("Card", row->Id(), fmt::format("Rarity {0} is no quality (0, 1, 2 or 4)", rarity));
    // Counts unknown rarities too, which does no harm: the loop below asks about 0, 1 and 2.
    ++byRarity[rarity];
  }
  // Rarity 4 is a legal quality but needs no card. Indexing the map gives 0 for a rarity that did
  // not occur, so that case needs no separate lookup.
  for (int drawable : {0, 1, 2})
    if (byRarity[drawable] == 0) c.Fail("Card", 0, fmt::format("no card of the drawable rarity {0}", drawable));
}

// "min_max" of a cooldown: two whole numbers, 1 <= min <= max.
bool ValidCooldown(std::string_view text) {
  // '3_5' and '4_4' are valid; '5_3' has min above max, '0_4' starts below 1 and '4' has just one
  // part. In the return line both numbers are tested for presence before they are dereferenced, so
  // the order of the conditions matters.
  auto parts = CompoundText::Split(text, '_');
  if (parts.size() < 2) return false;
  auto low = CompoundText::ParseInt(parts[0]);
  auto high = CompoundText::ParseInt(parts[1]);
  return low && high && *low >= 1 && *low <= *high;
}

void CheckCards(RuleContext& c) {
  RequireIdsFromOne(c, "Card", CardCount);
  // Keyed by the CardLevel row id, which is the level that the copies lead to.
  std::map<int, int> copiesByLevel;
  for (const auto* row : c.Rows<DRCardLevel>("CardLevel")) copiesByLevel[row->Id()] = row->CardNum();
  const std::set<int> units = c.Ids("Unit");
  for (const auto* row : c.Rows<DRCard>("Card")) {
    const int id = row->Id();
    if (row->CalcuType() < 1 || row->CalcuType() > 3)
      c.Fail("Card", id, fmt::format("CalcuType {0} is no calculation (1 to 3)", row->CalcuType()));
    if (row->Level() < 1) c.Fail("Card", id, "the highest level (Level) must be at least 1");
    // Starts at 2 because level 1 is where a card begins. A card with Level 4 needs CardLevel rows
    // 2, 3 and 4, each with copies above 0, and gets one issue per level that lacks them. With
    // Level at 1 or below the loop does not run.
    for (int level = 2; level <= row->Level(); ++level) {
      auto it = copiesByLevel.find(level);
      if (it == copiesByLevel.end() || it->second <= 0)
        c.Fail("Card", id, fmt::format("reaching level {0} needs a CardLevel row with copies above 0", level));
    }
    // Covers cards 15 to 20. The first test below forbids a cooldown outside that range, the
    // second demands one for cards 15 to 19.
    const bool trigger = id >= FirstTriggerCard && id <= LastTriggerCard;
    const int type = row->CDType();
    if ((type == 1 || type == 2) && !trigger)
      c.Fail("Card", id, fmt::format("CDType {0} on a card without a battle trigger", type));
    if (id >= FirstTriggerCard && id <= LastActingTriggerCard && type != 1 && type != 2)
      c.Fail("Card", id, fmt::format("CDType {0}: this card acts only through a cooldown (1 or 2)", type));
    // CDValue and CDTarget matter just for cooldown types 1 and 2, so for other types their
    // content is not looked at.
    if (type != 1 && type != 2) continue;
    if (!ValidCooldown(row->CDValue()))
      c.Fail("Card", id, fmt::format("CDValue '{0}' is not min_max with 1 <= min <= max", row->CDValue()));
    const auto targets = CompoundText::Split(row->CDTarget(), '|');
    // A lone -1 names no unit. That is accepted for type 2 but not for type 1, which counts the
    // attacks of the units listed.
    if (type == 1 && targets.size() == 1 && targets[0] == "-1")
      c.Fail("Card", id, "an attack-count cooldown needs target units in CDTarget");
    // Each part must be a number, and -1 is the one value that needs no Unit row. '1|3' asks for
    // Unit rows 1 and 3.
    for (auto target : targets) {
      auto unit = CompoundText::ParseInt(target);
      if (!unit) c.Fail("Card", id, fmt::format("CDTarget '{0}' is not unit ids joined by |", row->CDTarget()));
      else if (*unit != -1 && !units.count(*unit))
        c.Fail("Card", id, fmt::format("CDTarget names {0}, no Unit row", *unit));
    }
  }
}

void CheckDailyMissions(RuleContext& c) {
  int drawable = 0;
  for (const auto* row : c.Rows<DRMissionLang>("MissionLang")) {
    // The id doubles as the task type, so it must lie in 1 to 12 and Type must repeat it. The two
    // tests are separate, and a row can fail both.
    if (row->Id() < 1 || row->Id() > DailyTaskTypeCount)
      c.Fail("MissionLang", row->Id(), fmt::format("the id is the task type, 1 to {0}", DailyTaskTypeCount));
    if (row->Type() != row->Id()) c.Fail("MissionLang", row->Id(), "Type differs from the id (the task type)");
    if (row->Weight() < 0) c.Fail("MissionLang", row->Id(), "Weight must not be negative");
    if (row->Value() < 1) c.Fail("MissionLang", row->Id(), "Value (the target count) must be at least 1");
    // A weight of 0 is legal and takes the task out of the draw, so such a row does not count
    // towards the daily limit.
    drawable += row->Weight() > 0 ? 1 : 0;
  }
  // With a limit of 5, four rows of positive weight are too few, however many rows of weight 0
  // there are besides.
  if (drawable < c.settings.missionDailyLimit)
    c.Fail("MissionLang", 0, fmt::format("{0} tasks with a positive weight; \"mission_daily_limit\" draws {1}",
                                         drawable, c.settings.missionDailyLimit));
}

// What each mission kind counts, as words its text must hold; a word "$unit" stands for the
// EnumKey of the Unit row `unitId` (the unit whose unlock is counted).
struct CountedKind {
  // Compared with the row id, not with the row's Type column.
  int type;
  std::vector<std::string> words;
  // Read when a word is "$unit"; the other kinds leave it at 0.
  int unitId = 0;
};

// Daily tasks: the row id is the DailyTaskType the progress notices carry.
const std::vector<CountedKind>& DailyTaskKinds() {
  // The words are in lower case because they are looked up in a lowered text. Stems keep them
  // loose: "enem" is found in both "enemy" and "enemies". A text must hold each word of its kind,
  // in whatever order.
  static const std::vector<CountedKind> kinds{
      {1, {"summon"}},       {2, {"power"}},    {3, {"health"}},    {4, {"attack speed"}},
      {5, {"defeat", "enem"}}, {6, {"speed up"}}, {7, {"unlock", "unit"}},
      {8, {"unlock", "$unit"}, 2}, {9, {"unlock", "$unit"}, 3}, {10, {"unlock", "$unit"}, 4},
      {11, {"unlock", "$unit"}, 5}, {12, {"meat"}}};
  return kinds;
}

// Battle-pass missions: the row id is the PassMissionType the battle counts.
const std::vector<CountedKind>& PassMissionKinds() {
  // Kinds that share a word are told apart by the other one: 7 and 8 both need "card", but 7 also
  // needs "draw" and 8 "upgrade".
  static const std::vector<CountedKind> kinds{
      {1, {"defeat", "enem"}}, {2, {"video"}},   {3, {"dungeon"}},         {4, {"double"}},
      {5, {"chest"}},          {6, {"speed up"}}, {7, {"draw", "card"}},    {8, {"upgrade", "card"}},
      {9, {"gem"}},            {10, {"workshop"}}};
  return kinds;
}

std::string Lower(std::string text) {
  // The cast is needed because std::tolower is undefined for negative values other than EOF, and
  // plain char can be negative for bytes outside ASCII.
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// The numbers of the "{n}" and "{n:format}" placeholders of a format text.
std::set<int> Placeholders(std::string_view text) {
  std::set<int> found;
  // "Defeat {0} of {1:N0} {x}" gives 0 and 1; "{x}" is passed over because no digit follows the
  // brace. The search goes on one character after the last opening brace, so a brace right behind
  // another is looked at too.
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Asks for at least one digit and then '}' or ':'. The length test comes before text[end] is
    // read, so a text ending in "{12" is left out without reading past its end.
    if (end > open + 1 && end < text.size() && (text[end] == '}' || text[end] == ':'))
      found.insert(std::stoi(std::string(text.substr(open + 1, end - open - 1))));
  }
  // A set, so a placeholder used twice in one text is reported once.
  return found;
}

// A mission text as its screen shows it: the Desc names a dictionary key or is the format itself.
// It must say what the row counts and use only the placeholders that screen fills.
template <typename Row>
void CheckMissionTextsOf(RuleContext& c, std::string_view table, const std::vector<CountedKind>& kinds,
                       const std::set<int>& filled, std::string_view fills) {
  std::map<int, std::string> unitKeys;
  // Lowered like the mission text, since a "$unit" word is replaced by this name before the
  // comparison.
  for (const auto* unit : c.Rows<DRUnit>("Unit")) unitKeys[unit->Id()] = Lower(std::string(unit->EnumKey()));
  for (const auto* row : c.Rows<Row>(table)) {
    const std::string* text = c.tables.FindText(row->Desc());
    // A Desc without a space or '{' looks like a dictionary key; 'Defeat {0} enemies' has both and
    // is taken as the format itself. The guess counts when the lookup above found nothing.
    const bool isKeyName = row->Desc().find(' ') == std::string::npos && row->Desc().find('{') == std::string::npos;
    if (text == nullptr && isKeyName) {
      // Without loaded texts a key cannot be judged, so the row is skipped without an issue. With
      // texts loaded, the unknown key is reported, and the tests below are skipped because there
      // is no format to test.
      if (c.tables.HasTexts()) c.Fail(table, row->Id(), fmt::format("Desc '{0}' is no dictionary key", row->Desc()));
      continue;
    }
    const std::string_view format = text ? std::string_view(*text) : row->Desc();
    for (int placeholder : Placeholders(format))
      if (!filled.count(placeholder))
        c.Fail(table, row->Id(), fmt::format("text '{0}' uses {{{1}}}; its screen fills only {2}", format,
                                             placeholder, fills));
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const CountedKind& k) { return k.type == row->Id(); });
    if (kind == kinds.end()) continue;  // an id outside the kinds is the id rules' finding
    const std::string lower = Lower(std::string(format));
    for (const std::string& word : kind->words) {
      // Indexing gives an empty name when the Unit row is missing. The next line has to test for
      // that first, because searching for an empty string succeeds in each text. For daily task 8
      // the text must hold "unlock" and the lowered EnumKey of unit 2.
      const std::string wanted = word == "$unit" ? unitKeys[kind->unitId] : word;
      if (wanted.empty() || lower.find(wanted) == std::string::npos)
        c.Fail(table, row->Id(), fmt::format("text '{0}' does not say what the row counts: it needs '{1}'", format,
                                             wanted.empty() ? fmt::format("the name of unit {0}", kind->unitId) : wanted));
    }
  }
}

void CheckMissionTexts(RuleContext& c) {
  // The daily-task banner fills {0} with the progress and {1} with the target; the pass form
  // fills {0} with the target.
  CheckMissionTextsOf<DRMissionLang>(c, "MissionLang", DailyTaskKinds(), {0, 1}, "{0} (progress) and {1} (target)");
  // The stricter of the two: a {1} that is fine in a daily task is reported in a pass mission.
  CheckMissionTextsOf<DRPassMIssionLang>(c, "PassMIssionLang", PassMissionKinds(), {0}, "{0} (target)");
}

// Shared by two rules: workshop-cost reports other values, and CheckWorkshopLevels leaves out the
// price test for them, so a bad CostBase is reported once.
bool KnownCostBase(int costBase) { return costBase == 30 || costBase == 300 || costBase == 15000; }

void CheckWorkshopCost(RuleContext& c) {
  for (const auto* row : c.Rows<DRWorkshop>("Workshop"))
    if (!KnownCostBase(row->CostBase()))
      c.Fail("Workshop", row->Id(), fmt::format("CostBase {0} is not 30, 300 or 15000", row->CostBase()));
}

void CheckWorkshopLevels(RuleContext& c) {
  RequireIdsFromOne(c, "Workshop", WorkshopCount);
  for (const auto* row : c.Rows<DRWorkshop>("Workshop")) {
    const int id = row->Id();
    if (row->CalcuType() < 1 || row->CalcuType() > 3)
      c.Fail("Workshop", id, fmt::format("CalcuType {0} is no calculation (1 to 3)", row->CalcuType()));
    // The level tests below need a real range; with a highest level under 1 the row is reported
    // and left.
    const int maxLevel = row->ValueMaxLevel();
    if (maxLevel < 1) {
      c.Fail("Workshop", id, "ValueMaxLevel must be at least 1");
      continue;
    }
    // The page prices the next level even at the highest one.
    if (KnownCostBase(row->CostBase()) &&
        !std::isfinite(NumericalValueUtility::WorkshopCostFloat(row->CostBase(), maxLevel + 1)))
      c.Fail("Workshop", id, fmt::format("the cost of level {0} leaves the float range", maxLevel + 1));
    const WorkshopData workshop(*row);
    // Tests the two ends of the level range, not the levels between them. maxLevel is at least 1
    // here, so the two differ.
    for (int level : {0, maxLevel}) {
      const float value = NumericalValueUtility::WorkShopEffectValue(workshop, level);
      // The second condition also refuses a result that sits at the largest float, which isfinite
      // alone would accept.
      if (!std::isfinite(value) || std::fabs(value) >= std::numeric_limits<float>::max())
        c.Fail("Workshop", id, fmt::format("the effect at level {0} leaves the float range", level));
    }
  }
}

void CheckWorkshopGroups(RuleContext& c) {
  const auto groups = c.Rows<DRWorkshopGroup>("WorkshopGroup");
  const std::set<int> workshops = c.Ids("Workshop");
  std::map<int, const DRWorkshopGroup*> byId;
  std::map<int, int> listed;  // workshop id -> groups listing it
  for (const auto* group : groups) {
    // Lets the chain test below find a group by id and compare categories, across the whole table.
    byId[group->Id()] = group;
    if (group->WorkshopCategory() < 1 || group->WorkshopCategory() > 3)
      c.Fail("WorkshopGroup", group->Id(), fmt::format("WorkshopCategory {0} is not 1 to 3", group->WorkshopCategory()));
    if (group->Cost() < 0.0f) c.Fail("WorkshopGroup", group->Id(), "Cost must not be negative");
    if (group->WorkshopIds().empty()) c.Fail("WorkshopGroup", group->Id(), "WorkshopIds is empty");
    for (int workshop : group->WorkshopIds()) {
      RequireIn(c, "WorkshopGroup", group->Id(), "WorkshopIds", workshop, workshops, "Workshop");
      // Also counts ids that are no Workshop row. Those do not come up again, because the loop
      // below goes through the real Workshop ids.
      ++listed[workshop];
    }
  }
  // An upgrade that no group lists reads as 0 here and fails just like one listed twice.
  for (int workshop : workshops)
    if (listed[workshop] != 1)
      c.Fail("Workshop", workshop, fmt::format("listed by {0} groups; the page shows it only in exactly one",
                                               listed[workshop]));
  // Each category is one chain from its group with NeedGroup -1; the page follows the first
  // group naming the previous one, so a second successor or a loose group is never shown.
  for (int category = 1; category <= 3; ++category) {
    std::map<int, std::vector<int>> successors;  // NeedGroup -> groups of this category
    int members = 0;
    for (const auto* group : groups) {
      if (group->WorkshopCategory() != category) continue;
      ++members;
      // Kept in table order, so the front of each list is the first group that names the given
      // predecessor.
      successors[group->NeedGroup()].push_back(group->Id());
      if (group->NeedGroup() != -1) {
        // The predecessor must exist and belong to the same category; a chain cannot cross from
        // one category into another.
        auto it = byId.find(group->NeedGroup());
        if (it == byId.end() || it->second->WorkshopCategory() != category)
          c.Fail("WorkshopGroup", group->Id(),
                 fmt::format("NeedGroup {0} is no group of category {1}", group->NeedGroup(), category));
      }
    }
    if (members == 0) {
      c.Fail("WorkshopGroup", 0, fmt::format("category {0} has no group", category));
      continue;
    }
    std::set<int> reached;
    // Walks from -1 along the first successor. If group 1 needs -1 and groups 2 and 3 both need 1,
    // the walk is 1, 2 and then ends. Group 3 is reported as the second one after 1, and the count
    // below adds "2 of 3 groups".
    for (int current = -1;;) {
      auto it = successors.find(current);
      if (it == successors.end()) break;
      if (it->second.size() > 1)
        c.Fail("WorkshopGroup", it->second[1], fmt::format("a second group after {0} in category {1}", current, category));
      current = it->second.front();
      // Keeps the walk finite. With unique ids the walk does not enter a ring such as 5 and 6
      // needing each other, since neither follows from -1; such groups show up in the count below.
      // This stop is for tables where an id is repeated.
      if (!reached.insert(current).second) {
        c.Fail("WorkshopGroup", current, "the group chain loops");
        break;
      }
    }
    if (static_cast<int>(reached.size()) != members)
      c.Fail("WorkshopGroup", 0, fmt::format("category {0}: {1} of {2} groups are reachable from its first group",
                                             category, reached.size(), members));
  }
}

void CheckResearch(RuleContext& c) {
  // The legal ids are the keys of the game's own map from research to effect, so a new research
  // needs an entry there before its row passes.
  std::set<int> known;
  for (const auto& [research, effect] : DataLevel::Research2EffectType()) known.insert(static_cast<int>(research));
  const std::set<int> units = c.Ids("Unit");
  std::map<int, int> lastOfUnit;
  for (const auto* row : c.Rows<DRResearch>("Research")) {
    const int id = row->Id();
    if (!known.count(id)) c.Fail("Research", id, "the id is no research upgrade");
    if (row->UnitId() != id / 100) c.Fail("Research", id, fmt::format("UnitId {0} is not id / 100", row->UnitId()));
    RequireIn(c, "Research", id, "UnitId", row->UnitId(), units, "Unit");
    auto last = lastOfUnit.find(row->UnitId());
    // The first row of unit 2 must be 201 and the next one 202. Rows of other units may stand in
    // between, because the last id is kept per unit.
    const int expected = last == lastOfUnit.end() ? row->UnitId() * 100 + 1 : last->second + 1;
    if (id != expected)
      c.Fail("Research", id, fmt::format("the chain of unit {0} needs {1} here (ids run on in table order)",
                                         row->UnitId(), expected));
    // Set even when the id was wrong: after 201 and 204 the gap is reported at 204, and 205 then
    // passes, so one gap gives one issue.
    lastOfUnit[row->UnitId()] = id;
    if (row->CalcuType() < 1 || row->CalcuType() > 3)
      c.Fail("Research", id, fmt::format("CalcuType {0} is no calculation (1 to 3)", row->CalcuType()));
    if (row->MaxLevel() < 1) c.Fail("Research", id, "MaxLevel must be at least 1");
    // A value at or below 0 switches an ability off or zeroes an attribute.
    for (int level = 1; level <= row->MaxLevel(); ++level)
      if (!(row->Base() + row->GrowthRate() * static_cast<float>(level - 1) > 0.0f)) {
        // The value is Base + GrowthRate * (level - 1). With Base 10 and GrowthRate -2, level 5
        // still gives 2 and level 6 gives 0. The loop stops there, so the issue names the first
        // bad level and not the ones after it.
        c.Fail("Research", id, fmt::format("the value at level {0} is not above 0", level));
        break;
      }
  }
}

void CheckBossSkills(RuleContext& c) {
  std::map<int, const DRSkill*> skills;
  for (const auto* row : c.Rows<DRSkill>("Skill")) skills[row->Id()] = row;
  // Goes by the four required ids and not by the table, so other Skill rows are not checked. An
  // Interval of 999 would come to 0 whole seconds, which makes 1000 the lowest value accepted.
  for (int skill : BossSkills()) {
    auto it = skills.find(skill);
    if (it == skills.end()) c.Fail("Skill", skill, "the boss skill row is missing");
    else if (it->second->Interval() < 1000)
      c.Fail("Skill", skill, "Interval must be at least 1000 ms (it counts in whole seconds)");
  }
}

void CheckFunctions(RuleContext& c) {
  RequireIdsFromOne(c, "Function", FunctionCount);
  // The gift amount is fixed for row 2 alone; the RewardValue of the other rows is not checked. A
  // Value of 0 is allowed.
  for (const auto* row : c.Rows<DRFunction>("Function")) {
    if (row->Type() != 1 && row->Type() != 2)
      c.Fail("Function", row->Id(), fmt::format("Type {0} is neither battles (1) nor episode (2): never unlocked",
                                                row->Type()));
    if (row->Value() < 0) c.Fail("Function", row->Id(), "Value must not be negative");
    if (row->Id() == 2 && row->RewardValue() != CardUnlockGiftGems)
      c.Fail("Function", row->Id(), fmt::format("the card gift flies {0} gems; RewardValue is {1}", CardUnlockGiftGems,
                                                row->RewardValue()));
  }
}

void CheckShopRows(RuleContext& c) {
  RequireIdsFromOne(c, "Shop", ShopRowCount);
  for (const auto* row : c.Rows<DRShop>("Shop")) {
    const int id = row->Id();
    // Once the two lengths are equal, testing one list for emptiness covers both.
    if (row->ItemsId().size() != row->ItemsNum().size() || row->ItemsNum().empty())
      c.Fail("Shop", id, "ItemsId and ItemsNum must be parallel lists of at least one entry");
    // Rows 4 to 7, 8 to 14 and 15 to 18 each need a certain icon. For other ids the pointer is
    // null, and the next line must test that before comparing, as a null pointer cannot be
    // compared with a text.
    const char* icon = id >= 4 && id <= 7 ? "icon_yaoshi" : id >= 8 && id <= 14 ? "icon_zuanshi"
                     : id >= 15 && id <= 18 ? "icon_quan" : nullptr;
    if (icon != nullptr && row->Icon() != icon)
      c.Fail("Shop", id, fmt::format("Icon '{0}' grants nothing; this row needs '{1}'", row->Icon(), icon));
    // Asks for two entries because both indices are read; the general test above is content with
    // one.
    if ((id == 2 || id == 3) && row->ItemsNum().size() < 2)
      c.Fail("Shop", id, "a pack shows ItemsNum[0] (coin rate) and ItemsNum[1] (gems)");
    if (id == 3 && row->UITitle() != "Epic Pack") c.Fail("Shop", id, "the epic pack is told apart by UITitle 'Epic Pack'");
    // Row 14 belongs to an icon range and to the video rows, so it needs its icon and an AdId.
    const bool videoRow = id == 14 || id >= 19;  // the daily gem video and the video offers
    if (videoRow && row->AdId().empty()) c.Fail("Shop", id, "AdId (the video placement) is empty");
    // These rows are video rows as well, so an empty AdId is reported twice here: as empty and as
    // lacking {0}.
    if (id >= 24 && id <= 26 && row->AdId().find("{0}") == std::string::npos)
      c.Fail("Shop", id, fmt::format("AdId '{0}' is filled with a number and needs {{0}}", row->AdId()));
  }
}

void CheckProgressionTables(RuleContext& c) {
  for (const auto* row : c.Rows<DRBless>("Bless")) {
    if (row->EXP() <= 0) c.Fail("Bless", row->Id(), "EXP must be above 0");
    if (row->AtkMultiple() < 0.0f || row->HpMultiple() < 0.0f || row->CoinMultiple() < 0.0f)
      c.Fail("Bless", row->Id(), "the multiples must not be negative");
  }
  for (const auto* row : c.Rows<DRPass>("Pass"))
    if (row->Exp() <= 0) c.Fail("Pass", row->Id(), "Exp must be above 0");
  // Starting at 0 means that the first Time must be at least 1. Equal times fail as well, since
  // each must be above the one before.
  int lastTime = 0;
  for (const auto* row : c.Rows<DROnlineReward>("OnlineReward")) {
    if (row->Time() <= lastTime)
      c.Fail("OnlineReward", row->Id(), "Time must rise from row to row (rewards are reached in row order)");
    // Follows the row even after an issue: for 60, 30, 40 the 30 is reported, and 40 passes
    // because it is compared with 30.
    lastTime = row->Time();
  }
}

void CheckGuideSteps(RuleContext& c) {
  RequireRowsOneTo(c, "Guide", GuideStepCount);
  std::set<int> groups;
  // Gathered in a loop of its own, so that PrevGroup may name a group that comes later in the
  // table.
  for (const auto* row : c.Rows<DRGuide>("Guide")) groups.insert(row->Group());
  // A PrevGroup of 0 or below means that there is no earlier group and is not looked up.
  for (const auto* row : c.Rows<DRGuide>("Guide"))
    if (row->PrevGroup() > 0 && !groups.count(row->PrevGroup()))
      c.Fail("Guide", row->Id(), fmt::format("PrevGroup {0} is no guide group", row->PrevGroup()));
}

const std::vector<Rule>& AllRules() {
  // A check runs just when it is listed here, and the list order is the order of the issues. The
  // name given here is the one that issues carry. Built once, on first use.
  static const std::vector<Rule> rules{
      {"tables-load", "every table reads and has rows", CheckTablesLoad},
      {"asset-ids", "asset ids of entities, sounds, scenes, forms and items are AssetsPath rows", CheckAssetIds},
      {"group-ids", "entity, item, sound and form groups and sound parameters exist", CheckGroupIds},
      {"pool-params", "entity and item groups name PoolParam rows", CheckPoolParams},
      {"unit-entities", "Unit and Enemy entity ids are Entity rows with a unit logic", CheckUnitEntities},
      {"projectiles", "projectile ids are Entity projectile rows; firing kinds have one", CheckProjectiles},
      {"sound-ids", "fire and hit sounds of units and enemies are Sound rows", CheckSoundIds},
      {"fighters", "the five fielded units exist; attack speeds and health are positive", CheckFighters},
      {"bricks", "Enemy rows 1 and 2 are the brick and the big brick", CheckBricks},
      {"is-boss", "IsBoss is 0 or 1", CheckIsBoss},
      {"bosses", "one boss row per boss fight, fights 1 to 7", CheckBosses},
      {"episode-enemies", "episodes 1 to 10 draw from existing non-boss enemies", CheckEpisodeEnemies},
      {"dungeon-levels", "dungeon levels 1 to 10 spawn existing non-boss enemies", CheckDungeonLevels},
      {"grids", "maps 1 to 30 and the dungeon map parse and have a spawn cell", CheckGrids},
      {"contiguous-ids", "tables looked up by 1, 2, 3 ... have no gaps", CheckContiguousIds},
      {"reward-texts", "reward texts parse into rewards the screens grant", CheckRewardTexts},
      {"card-rarities", "rarities are qualities; every drawable rarity has a card", CheckCardRarities},
      {"cards", "cards 1 to 20 with their levels and battle cooldowns", CheckCards},
      {"daily-missions", "enough daily tasks with a positive weight for a day's draw", CheckDailyMissions},
      {"mission-texts", "task and pass mission texts say what they count and use only the filled placeholders",
       CheckMissionTexts},
      {"workshop-cost", "CostBase is 30, 300 or 15000", CheckWorkshopCost},
      {"workshop-levels", "workshop upgrades 1 to 26 stay finite up to their highest level", CheckWorkshopLevels},
      {"workshop-groups", "every category is one chain of groups listing each upgrade once", CheckWorkshopGroups},
      {"research", "research chains are consecutive per unit with positive values", CheckResearch},
      {"boss-skills", "the boss skills 1001, 1002, 1004 and 1006 exist", CheckBossSkills},
      {"functions", "the eight feature unlocks can unlock", CheckFunctions},
      {"shop-rows", "shop rows 1 to 31 grant what their section needs", CheckShopRows},
      {"progression", "bless, pass and online reward steps are positive and rising", CheckProgressionTables},
      {"guide-steps", "the seven guide steps exist", CheckGuideSteps},
  };
  return rules;
}

}  // namespace

// Copies name and description in running order and leaves out the check function, so the rules can
// be listed without any tables.
std::vector<ContentValidator::RuleInfo> ContentValidator::Rules() {
  std::vector<RuleInfo> infos;
  for (const auto& rule : AllRules()) infos.push_back(RuleInfo{rule.name, rule.description});
  return infos;
}

std::vector<ContentIssue> ContentValidator::Check(const ContentTables& tables, const ContentSettings& settings) {
  std::vector<ContentIssue> issues;
  // The context writes straight into `issues`, which is why the list is created first and returned
  // once the loop is over.
  RuleContext context(tables, settings, issues);
  // No rule stops the run: after a failed tables-load the others still go through whatever rows
  // there are, so one run gives the full list.
  for (const auto& rule : AllRules()) {
    context.Begin(rule.name);
    rule.check(context);
  }
  return issues;
}

std::string ContentValidator::Describe(const ContentIssue& issue) {
  // Gives "[is-boss] Enemy row 12: IsBoss 2 is neither 0 nor 1" for a row, and for row 0 the same
  // form without the "row 12" part.
  if (issue.rowId == 0) return fmt::format("[{0}] {1}: {2}", issue.rule, issue.table, issue.message);
  return fmt::format("[{0}] {1} row {2}: {3}", issue.rule, issue.table, issue.rowId, issue.message);
}

// Returns true when there was nothing to log, so the caller can use the call itself as the test
// for passing.
bool ContentValidator::LogIssues(const std::vector<ContentIssue>& issues) {
  for (const auto& issue : issues) Platform::Log::Error("Content check {0}", Describe(issue));
  return issues.empty();
}

}  // namespace Corvel::Data
