// Cards, workshop upgrades and blesses: records, parsed cooldown columns, the card effect
// formula with its corrections, group lookups, bless levels and the static effect maps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "data/modules/DataBless.h"
#include "data/modules/DataCard.h"
#include "data/modules/DataWorkshop.h"
#include "platform/core/Log.h"
#include "platform/framework/Language.h"
#include "shell/assets/SpriteLoadManage.h"
#include "tests/data/modules/ContentTablesFixture.h"

namespace Corvel::Data {
namespace {

using Testing::Columns;
using Testing::ContentDataTest;
using Testing::ParseRow;

// Builds card 9 from a full row in which just the columns under test vary. The id matters, because
// the cooldown errors are matched by the text "Card 9".
CardData Card(const std::string& cdValue, const std::string& cdTarget, const std::string& rarity = "0") {
  return CardData(ParseRow<DRCard>({"", "9", "", "ExtraDefense", "T", "I", "D", rarity, "1", cdValue, cdTarget, "1",
                                    "1", "1", "0", "1", "5", "0", "0", "0"}));
}

TEST_F(ContentDataTest, CardEffectValueClampsBadLevelsAndRejectsUnknownCards) {
  Boot();  // card 1: Base 5, GrowthRate 2, MaxLevel 10
  // The value is Base + (level - 1) * GrowthRate: level 4 gives 5 + 3 * 2 = 11 and level 10 gives
  // 5 + 9 * 2 = 23. Level 12 is logged and clamped to 10, so it also gives 23; levels 0 and -3 are
  // logged and clamped to 1, which gives 5. An unknown card yields 0 at any level shown here.
  const struct {
    int card, level;
    float value;
    const char* error;  // null: no error
  } cases[] = {
      {1, 1, 5, nullptr},           {1, 4, 11, nullptr},           {1, 10, 23, nullptr},
      {1, 12, 23, "错误的卡片等级12"}, {1, 0, 5, "错误的卡片等级0"}, {1, -3, 5, "错误的卡片等级-3"},
      {2, 1, 0, "错误的卡片ID2"},     {0, 1, 0, "错误的卡片ID0"},
  };
  for (const auto& c : cases) {
    // A new capture per case keeps the errors of one case from being counted in the next.
    Platform::LogCapture log;
    EXPECT_FLOAT_EQ(Get<DataCard>().GetCardEffectValue(c.card, c.level), c.value) << c.card << "/" << c.level;
    if (c.error)
      EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, c.error)) << c.card << "/" << c.level;
    else
      EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << c.card << "/" << c.level;
  }
}

TEST(ContentRecords, CardTargetListsTheUnitsAndOnlyALoneMinusOneMeansNone) {
  // None and an empty list are different results: "-1" means none, while "" gives an empty list
  // and one error. A part that is no number is dropped with an error, so "1|x|3" leaves 1 and 3.
  // In "-1|" the empty part is dropped first and the lone -1 that remains means none; in "-1|2"
  // the -1 is kept as an ordinary entry.
  const struct {
    const char* text;
    std::optional<std::vector<int>> targets;
    int errors;
  } cases[] = {
      {"-1", std::nullopt, 0},
      {"1|2", std::vector<int>{1, 2}, 0},
      {"-1|2", std::vector<int>{-1, 2}, 0},
      {"3", std::vector<int>{3}, 0},
      {"1|x|3", std::vector<int>{1, 3}, 1},
      {"-1|", std::nullopt, 1},
      {"", std::vector<int>{}, 1},
  };
  for (const auto& c : cases) {
    Platform::LogCapture log;
    // The cooldown "1_2" is well formed, so an error counted here comes from the target column.
    EXPECT_EQ(Card("1_2", c.text).CDTarget(), c.targets) << c.text;
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), c.errors) << c.text;
  }
}

TEST(ContentRecords, CardCooldownIsMinAndMaxAndZeroWhenMalformed) {
  // The first two parts are minimum and maximum, and a third is ignored without an error, as
  // "10_20_30" shows. If either half is missing or no number, both become 0: "4_" does not keep
  // its 4.
  const struct {
    const char* text;
    std::pair<int, int> value;
    bool error;
  } cases[] = {
      {"3_5", {3, 5}, false}, {"10_20_30", {10, 20}, false}, {"7", {0, 0}, true},
      {"a_5", {0, 0}, true},  {"", {0, 0}, true},           {"4_", {0, 0}, true},
  };
  for (const auto& c : cases) {
    Platform::LogCapture log;
    EXPECT_EQ(Card(c.text, "-1").CDValue(), c.value) << c.text;
    // Compared in both directions, so a good value that logs this error fails as surely as a bad
    // one that stays silent.
    EXPECT_EQ(log.Contains(Platform::LogLevel::Error, "Card 9: CDValue"), c.error) << c.text;
  }
}

TEST_F(ContentDataTest, CardRecordsReadTheirRows) {
  Boot();
  // The string is added after the tables were loaded and Title still finds it, so the record keeps
  // the key and looks the text up when asked.
  rig.localization->AddRawString("Card_17_T", "Death ray");
  const CardData* ray = Get<DataCard>().GetCardData(static_cast<int>(EnumCard::DeathRay));
  // Stops the test here if the card is absent, before the pointer is used.
  ASSERT_NE(ray, nullptr);
  EXPECT_EQ(ray->Title(), "Death ray");
  EXPECT_EQ(ray->Icon(), "card_ray");
  EXPECT_EQ(ray->Rarity(), Quality::Legendary);
  EXPECT_EQ(ray->CDType(), 1);
  EXPECT_EQ(ray->CDValue(), (std::pair<int, int>{10, 20}));
  EXPECT_EQ(ray->CalcuType(), EnumEffectCalculateType::Add);
  EXPECT_EQ(ray->Value1(), 3);
  EXPECT_EQ(ray->MaxLevel(), 5);
  EXPECT_EQ(ray->ValueFraction(), 0);

  EXPECT_EQ(Get<DataCard>().GetCardLevelData(3)->CardNum(), 4);
  // The level table ends at 3, and a level without a row gives null instead of the nearest one.
  EXPECT_EQ(Get<DataCard>().GetCardLevelData(4), nullptr);
  std::vector<int> ids;
  for (const auto& [id, card] : Get<DataCard>().GetAllCardData()) ids.push_back(id);
  // Iteration runs in ascending id order, with no entries for the ids between 1 and 17.
  EXPECT_EQ(ids, (std::vector<int>{1, 17}));
}

TEST(ContentRecords, CardFramesByQualityGiveLegendaryTheCommonFrame) {
  // Legendary has no frame of its own and shares the common one. The value 3, made by a cast,
  // falls back to the same pair.
  const struct {
    Quality quality;
    const char* frame;
    const char* levelLabel;
  } cases[] = {
      {Quality::Common, "ui_tcdk_2", "ui_dengji_diban"},
      {Quality::Rare, "ui_tcdk_4", "kpjm_dikuangbiaoti_xiyou"},
      {Quality::Epic, "ui_tcdk_5", "kpjm_dikuangbiaoti_shishi"},
      {Quality::Legendary, "ui_tcdk_2", "ui_dengji_diban"},
      {static_cast<Quality>(3), "ui_tcdk_2", "ui_dengji_diban"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataCard::CardQualityBgName(c.quality), c.frame) << static_cast<int>(c.quality);
    EXPECT_EQ(DataCard::CardQualityLevelBgName(c.quality), c.levelLabel) << static_cast<int>(c.quality);
  }
  // Without the atlas in the cache there is no sprite, and no crash.
  SpriteLoadManage::Reset();
  EXPECT_EQ(DataCard::CardQualityBg(Quality::Epic), nullptr);
  EXPECT_EQ(DataCard::CardQualityLevelBg(Quality::Rare), nullptr);
}

TEST(ContentRecords, EffectMapsOfCardsWorkshopAndBlesses) {
  const auto& cards = DataCard::EffectType2Card();
  EXPECT_EQ(cards.size(), 20u);
  EXPECT_EQ(cards.at(EnumEffectType::Attack), EnumCard::Power);
  EXPECT_EQ(cards.at(EnumEffectType::MaxHealth), EnumCard::Health);
  EXPECT_EQ(cards.at(EnumEffectType::AttackRange), EnumCard::Range);
  EXPECT_EQ(cards.at(EnumEffectType::AllMeat), EnumCard::Meat);
  EXPECT_EQ(cards.at(EnumEffectType::AllCoin), EnumCard::Coin);
  EXPECT_EQ(cards.at(EnumEffectType::DefensePercentage), EnumCard::ExtraDefense);
  EXPECT_EQ(cards.at(EnumEffectType::BlockDamage), EnumCard::Shield);
  EXPECT_EQ(cards.at(EnumEffectType::MaxUnit), EnumCard::MaxUnit);
  // Every card from 1 to 20 is reached exactly once.
  std::set<EnumCard> reached;
  for (const auto& [effect, card] : cards) reached.insert(card);
  EXPECT_EQ(reached.size(), 20u);
  // Twenty distinct targets could still include None in place of a missing card, so None is ruled
  // out separately.
  EXPECT_EQ(reached.count(EnumCard::None), 0u);

  const auto& workshop = DataWorkshop::EffectType2Workshop();
  EXPECT_EQ(workshop.size(), 26u);
  // Cards and workshop cover different effects: this one has no workshop upgrade, and the lookup
  // table simply has no entry for it.
  EXPECT_EQ(workshop.count(EnumEffectType::RotateSpeed), 0u);
  EXPECT_EQ(workshop.at(EnumEffectType::Attack), EnumWorkshop::Power);
  EXPECT_EQ(workshop.at(EnumEffectType::MaxHealth), EnumWorkshop::Health);
  EXPECT_EQ(workshop.at(EnumEffectType::InterestPerLevel), EnumWorkshop::InterestPerLevel);
  // The other 24 carry the workshop upgrade of the same name.
  std::set<EnumWorkshop> upgrades;
  for (const auto& [effect, upgrade] : workshop) upgrades.insert(upgrade);
  // As many distinct upgrades as map entries means that no two effects lead to the same upgrade.
  EXPECT_EQ(upgrades.size(), 26u);

  // This map runs the other way, from bless to effect. The names differ on the two sides: Health
  // raises MaxHealth and Income raises AllCoin.
  const auto& blesses = DataBless::Bless2EffectType();
  EXPECT_EQ(blesses.size(), 3u);
  EXPECT_EQ(blesses.at(EnumBlessType::Attack), EnumEffectType::Attack);
  EXPECT_EQ(blesses.at(EnumBlessType::Health), EnumEffectType::MaxHealth);
  EXPECT_EQ(blesses.at(EnumBlessType::Income), EnumEffectType::AllCoin);
}

TEST_F(ContentDataTest, WorkshopGroupLookupsFollowRowOrder) {
  Boot();
  const DataWorkshop& workshop = Get<DataWorkshop>();
  // Within Attack, -1 finds group 1, and 1 finds group 2, whose NeedGroup is 1. The category can
  // also be passed as its plain number. Without a match the result is null.
  EXPECT_EQ(workshop.GetWorkshopGroupData(WorkshopCategory::Attack, -1)->Id(), 1);
  EXPECT_EQ(workshop.GetWorkshopGroupData(1, 1)->Id(), 2);
  EXPECT_EQ(workshop.GetWorkshopGroupData(WorkshopCategory::Income, 1), nullptr);
  // Category 0 means not found, both for upgrade 5, which has a row but belongs to no group, and
  // for 99, which has no row. Group 4 lists 20 and 13 together, yet they resolve to categories 3
  // and 2, so at least one of them is in another group too and row order decides.
  const struct {
    int upgrade;
    int category;
  } categories[] = {{1, 1}, {13, 2}, {20, 3}, {5, 0}, {99, 0}};
  for (const auto& c : categories) EXPECT_EQ(workshop.GetWorkshopDataCategory(c.upgrade), c.category) << c.upgrade;

  const WorkshopGroupData* second = workshop.GetWorkshopGroupData(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->WorkshopCategory(), WorkshopCategory::Attack);
  EXPECT_EQ(second->NeedGroup(), 1);
  EXPECT_FLOAT_EQ(second->Cost(), 500);
  EXPECT_EQ(second->CostExponent(), 2);
  // The ids keep the order in which the row writes them; they are not sorted.
  EXPECT_THAT(workshop.GetWorkshopGroupData(4)->WorkshopIds(), testing::ElementsAre(20, 13));
  EXPECT_EQ(workshop.GetAllWorkshopGroupData().size(), 4u);
  EXPECT_EQ(workshop.GetAllWorkshopData().size(), 4u);
  // Upgrade ids and group ids are separate: group 2 was found above, but there is no upgrade 2.
  EXPECT_EQ(workshop.GetWorkshopData(2), nullptr);
}

TEST_F(ContentDataTest, WorkshopRecordsReadTheirRowsAndFormatValues) {
  Boot();
  rig.localization->AddRawString("Workshop_1_T", "Power");
  const WorkshopData* power = Get<DataWorkshop>().GetWorkshopData(static_cast<int>(EnumWorkshop::Power));
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(power->Title(), "Power");
  EXPECT_EQ(power->CalcuType(), 2);
  EXPECT_EQ(power->CostBase(), 30);
  EXPECT_FLOAT_EQ(power->ValueGrowthRate(), 0.05f);
  EXPECT_EQ(power->ValueMaxLevel(), 100);
  EXPECT_FLOAT_EQ(power->Lv0(), 40);
  EXPECT_FLOAT_EQ(power->N2(), 1);
  // The caller passes the number as finished text; the format only puts it in place and adds the
  // sign and unit.
  EXPECT_EQ(power->ValueFormat("12"), "+12%");
  EXPECT_EQ(Get<DataWorkshop>().GetWorkshopData(5)->ValueFormat("1.5"), "1.5 m/s");
}

TEST(ContentRecords, ValueFormatReplacesEveryPlaceholder) {
  // Every "(v)" is replaced, so "+(v)% / (v)" with 3 gives "+3% / 3". In "((v))" just the inner
  // placeholder goes and the outer brackets stay. Inserted text is not scanned again: a value of
  // "(v)" comes out unchanged instead of being replaced without end.
  const struct {
    const char* format;
    const char* value;
    const char* text;
  } cases[] = {{"(v)", "7", "7"},          {"+(v)% / (v)", "3", "+3% / 3"}, {"none", "3", "none"},
               {"((v))", "x", "(x)"},      {"(v)(v)", "(v)", "(v)(v)"},    {"", "1", ""}};
  for (const auto& c : cases) {
    WorkshopData data(ParseRow<DRWorkshop>({"", "1", "", "Power", "", "T", "D", "1", c.format, "0", "30", "1", "1",
                                            "0", "10", "40", "0.5", "1", "2", "0.25", "3", "1"}));
    EXPECT_EQ(data.ValueFormat(c.value), c.text) << c.format;
  }
}

TEST_F(ContentDataTest, EnglishTitleIgnoresTheCurrentLanguage) {
  Boot();
  rig.localization->AddRawString("Workshop_13_T", "Health");
  const WorkshopData* health = Get<DataWorkshop>().GetWorkshopData(13);
  EXPECT_EQ(health->EnglishTitle(), "Health");

  rig.localization->SetLanguage(Platform::Framework::Language::ChineseSimplified);
  // The old text is removed before the Chinese one is added, so that the key has one text when
  // Title is read.
  rig.localization->RemoveRawString("Workshop_13_T");
  rig.localization->AddRawString("Workshop_13_T", "生命");
  EXPECT_EQ(health->Title(), "生命");
  EXPECT_EQ(health->EnglishTitle(), "Workshop_13_T");  // no English source: the key
  // With a source set, the English title comes from it and no longer depends on the strings of the
  // current language.
  LocalizedText::SetEnglishSource([](const std::string& key) { return key == "Workshop_13_T" ? "Health" : ""; });
  EXPECT_EQ(health->EnglishTitle(), "Health");
  // The source is static and outlives this test, so it is cleared for those that follow. The
  // checks above are non-fatal, which means this line is reached even when one of them fails.
  LocalizedText::SetEnglishSource({});
}

TEST_F(ContentDataTest, BlessLevelsAndMultiples) {
  Boot();
  const DataBless& bless = Get<DataBless>();
  // The highest level is not the number of rows: the table has four rows and a gap at level 4, yet
  // the maximum is 5.
  EXPECT_EQ(bless.GetMaxLevel(), 5);
  EXPECT_EQ(bless.GetAllData().size(), 4u);
  EXPECT_EQ(bless.GetBlessData(4), nullptr);
  const BlessData* two = bless.GetBlessData(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->EXP(), 4);
  // Types 1 to 3 read their own column of the level 2 row. Any other type tried here gives 0, not
  // a neutral 1, so a caller that multiplies by it gets nothing.
  const struct {
    int type;
    float multiple;
  } cases[] = {{1, 1.2f}, {2, 1.4f}, {3, 1.6f}, {0, 0}, {4, 0}, {-1, 0}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(two->GetMultipleByType(static_cast<EnumBlessType>(c.type)), c.multiple) << c.type;
}

TEST_F(ContentDataTest, AnEmptyBlessTableHasMaxLevelZero) {
  auto tables = Testing::ContentTables();
  // The table is still written and loaded, just without rows, so the module starts normally and
  // has no level to report.
  tables["Bless"] = "";
  Boot(tables);
  EXPECT_EQ(Get<DataBless>().GetMaxLevel(), 0);
}

}  // namespace
}  // namespace Corvel::Data
