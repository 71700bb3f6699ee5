// Tests of the event vocabulary: every class over one table (ids, start values, Clear), the
// classes whose Create differs from the pattern, and the pooled life of a fired record.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/EventHandler.h"
#include "platform/framework/ReferencePool.h"
#include "tests/platform/framework/FrameworkTestRig.h"
#include "shell/events/BattleCoinChangeEventArgs.h"
#include "shell/events/BattleFoodChangeEventArgs.h"
#include "shell/events/BattleFormBlankPositionEventArgs.h"
#include "shell/events/BattleFormOurUnitMaxNumChangeEventArgs.h"
#include "shell/events/BattleFormOurUnitNumEventArgs.h"
#include "shell/events/BattleFormUnitFreeUpgradeEventArgs.h"
#include "shell/events/BattleRedBottleChangeEventArgs.h"
#include "shell/events/BattleSpeedUpBonusNumChangeEvent.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/BattleUnitUpgradeEventArgs.h"
#include "shell/events/BattlingFormUnlockNewUnitEventArgs.h"
#include "shell/events/BossLevelStateEventArgs.h"
#include "shell/events/ChangeBattleStateEventArgs.h"
#include "shell/events/ChangeOurUnitNumEventArgs.h"
#include "shell/events/ChangeSceneEventArgs.h"
#include "shell/events/ChooseUnitCellEventArgs.h"
#include "shell/events/CoinDropEventArgs.h"
#include "shell/events/DailyTaskValueChangeEventArgs.h"
#include "shell/events/DungeonBattleLevelTitleChangeEventArgs.h"
#include "shell/events/DungeonLevelEnemyDieEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/LevelSpeedUpEventArgs.h"
#include "shell/events/LoadBossLevelEventArgs.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/MainLineBattleLevelTitleChangeEventArgs.h"
#include "shell/events/OnlineRewardEventArgs.h"
#include "shell/events/OnlineRewardTimeCountDownEventArgs.h"
#include "shell/events/OpenMainFormSuccessEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/PauseSettleLevelEventArgs.h"
#include "shell/events/PlayBattleGemAnim.h"
#include "shell/events/RedBottleDropEventArgs.h"
#include "shell/events/RefreshBattleInfoEventArgs.h"
#include "shell/events/RefreshSpeedUpButtonState.h"
#include "shell/events/RefreshUnitPowerLevelCellEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/events/DateChangedEventArgs.h"
#include "shell/events/MainFormAwardIconChangeEventArgs.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/UIUnlockCardSkillRewardFormCloseEventArgs.h"
#include "shell/events/BattlePrepareFormToggleChangeEventArgs.h"
#include "shell/events/ChangeLevelEventArgs.h"
#include "shell/events/GameShareSuccessEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/LanguageChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/PlayerCoinChangeEventArgs.h"
#include "shell/events/PlayerDiamondChangeEventArgs.h"
#include "shell/events/PlayerGemsShortageEventArgs.h"
#include "shell/events/PlayerDungeonKeyChangeEventArgs.h"
#include "shell/events/PlayerRedBottleChangeEventArgs.h"
#include "shell/events/PlayerTicketSkipAdChangeEventArgs.h"
#include "shell/events/RefreshActiveCardSkillCellEventArgs.h"
#include "shell/events/RefreshActiveCardSkillEventArgs.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/events/RefreshCardCellEventArgs.h"
#include "shell/events/RefreshMainFormRedPointEventArgs.h"
#include "shell/events/ResetMainFormEventArgs.h"
#include "shell/events/ResetShopFormEventArgs.h"
#include "shell/events/ShowAdNotReadyEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/events/TempHideGuideEventArgs.h"
#include "shell/events/TipsEventArgs.h"
#include "shell/events/UIFormOpenedEventArgs.h"
#include "shell/events/ProduceFoodEventArgs.h"
#include "shell/events/BattlingFormUnitNumChangeEventArgs.h"
#include "shell/events/CoinUIChangeEventArgs.h"
#include "shell/events/DailyTaskSwitchEventArgs.h"
#include "shell/events/GameoverEventArgs.h"
#include "shell/events/HidePayMoneyEventArgs.h"
#include "shell/events/HideSideBarBtn.h"
#include "shell/events/KillEnemyUnitEventArgs.h"
#include "shell/events/LevelUpEventArgs.h"
#include "shell/events/RefreshRedBottleEventArgs.h"
#include "shell/events/RefreshRuneTreeEventArgs.h"
#include "shell/events/RewardVideoLoadEventArgs.h"
#include "shell/events/ShopFormTogglesEventArgs.h"
#include "shell/events/TextAppearEventArgs.h"
#include "shell/events/TriggerGuideEventArgs.h"
#include "shell/events/UIMainGuideCheckEventArgs.h"
#include "shell/events/UseSkillEventArgs.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;
using Platform::Framework::ReferencePool;

// ---- generic helpers over a payload field ------------------------------------------------------

// A value unlike the start value of every field type.
template <typename T>
T Sample() {
  if constexpr (std::is_same_v<T, bool>) {
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    // The value need not name an enumerator. It must render differently from a default of 0 and
    // from the "1" that GameoverEventArgs starts with.
    return static_cast<T>(2);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "sample";
  } else if constexpr (std::is_same_v<T, BIorF>) {
    return BIorF(42);
  } else if constexpr (std::is_same_v<T, Platform::Vector2>) {
    return Platform::Vector2{3, 4};
  } else if constexpr (std::is_pointer_v<T>) {
    // A made-up address that is only stored and printed, never dereferenced.
    return reinterpret_cast<T>(static_cast<std::uintptr_t>(0x1000));
  } else if constexpr (std::is_same_v<T, Platform::UserData>) {
    // Holds an int because that is the one content type Render prints by value, here as "any 99".
    return Platform::UserData(99);
  } else if constexpr (std::is_floating_point_v<T>) {
    // This value is exact in both float and double, so the rendered text does not depend on the
    // field's width.
    return T(2.5);
  } else {
    // Stops compilation when a payload gains a field type with no branch above, so a new type
    // cannot slip through with an unsuitable sample.
    static_assert(std::is_integral_v<T>);
    return T(7);
  }
}

// Turns any field into text, so payloads of quite different types can be compared as string
// vectors and the expected values in Specials can be written as literals. A new field type may
// need a branch both here and in Sample.
template <typename T>
std::string Render(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    // Enums appear as their number. That is why Specials lists "1" for the first field of
    // GameoverEventArgs, the value the pooling test below knows as Fail.
    return std::to_string(static_cast<long long>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    // The quotes keep an empty string visible in a failure message.
    return "\"" + value + "\"";
  } else if constexpr (std::is_same_v<T, BIorF>) {
    return value.ToString();
  } else if constexpr (std::is_same_v<T, Platform::Vector2>) {
    return fmt::format("({0}, {1})", value.x, value.y);
  } else if constexpr (std::is_pointer_v<T>) {
    // The library formats only void pointers, so the address is cast before printing.
    return fmt::format("{0}", static_cast<const void*>(value));
  } else if constexpr (std::is_same_v<T, Platform::UserData>) {
    // A std::any cannot be compared with another, so it is reduced to text: "empty", "any 99" for
    // an int of 99, or plain "any" for other contents.
    if (!value.has_value()) return "empty";
    if (auto* i = std::any_cast<int>(&value)) return "any " + std::to_string(*i);
    return "any";
  } else {
    return fmt::format("{0}", value);
  }
}

// The comma fold runs from left to right, so the text at position i belongs to payload field i.
// The indices in Specials rely on this.
template <typename Tuple>
std::vector<std::string> RenderAll(const Tuple& fields) {
  std::vector<std::string> texts;
  std::apply([&](const auto&... field) { (texts.push_back(Render(field)), ...); }, fields);
  return texts;
}

// Renders what each field would be if it held nothing but its type's default, such as 0, false or
// a null pointer. The record supplies only the field types; its own values are never read, so a
// constructor that sets something else shows up as a difference.
template <typename T>
std::vector<std::string> RenderValueInitialised() {
  T record;
  std::vector<std::string> texts;
  // The reference and const are stripped from the field's type so that a fresh value of it can be
  // made with empty braces.
  std::apply([&](auto&... field) { (texts.push_back(Render(std::remove_cvref_t<decltype(field)>{})), ...); },
             record.Payload());
  return texts;
}

// ---- the table of every class ------------------------------------------------------------------

// Fields (by payload index) whose value differs from the default of their type: what the
// constructor starts with, and what Clear assigns. Every other field starts at its type's
// default and keeps its value through Clear.
struct Special {
  // Each pair is a payload index and the rendered text expected there. The two lists are
  // independent: HidePayMoneyEventArgs starts at its type's default, yet Clear assigns -1.
  std::vector<std::pair<int, std::string>> start;
  std::vector<std::pair<int, std::string>> afterClear;
};

// The key must match the class name exactly as AllClasses spells it. A key that matches no class
// is never looked up, so its row would have no effect and the class would be held to the plain
// defaults. For GameoverEventArgs, field 0 starts at "1", and after Clear fields 0 and 1 must read
// "1" and "0".
const std::map<std::string, Special>& Specials() {
  static const std::map<std::string, Special> specials = {
      {"ChangeSceneEventArgs", {{}, {{0, "0"}}}},
      {"GameoverEventArgs", {{{0, "1"}}, {{0, "1"}, {1, "0"}}}},
      {"HidePayMoneyEventArgs", {{}, {{0, "-1"}}}},
      {"PlayerDiamondChangeEventArgs", {{}, {{0, "0"}, {1, "0"}}}},
      {"PlayerDungeonKeyChangeEventArgs", {{}, {{0, "0"}, {1, "0"}}}},
      {"RewardVideoLoadEventArgs", {{}, {{0, "false"}}}},
  };
  return specials;
}

// Holds actual and expected values side by side with the type already erased, so the tests can
// loop over all classes without being templates.
struct ClassFacts {
  std::string name;
  int eventId;
  int id;  // Id() of a record
  std::vector<std::string> start;
  std::vector<std::string> expectedStart;
  std::vector<std::string> afterClear;
  std::vector<std::string> expectedAfterClear;
};

// Gathers everything the table tests need about one class. It works on local records rather than
// pooled ones, so earlier use of the pool cannot influence the start values.
template <typename T>
ClassFacts FactsOf(const char* name) {
  ClassFacts facts{name, T::EventId(), T().Id(), {}, {}, {}, {}};
  // A class without an entry gets an empty Special, which means type defaults at the start and no
  // field touched by Clear.
  const auto special = Specials().count(name) ? Specials().at(name) : Special{};

  T fresh;
  facts.start = RenderAll(fresh.Payload());
  facts.expectedStart = RenderValueInitialised<T>();
  // Using at makes an index beyond the payload throw rather than write outside the vector.
  for (auto& [index, text] : special.start) facts.expectedStart.at(index) = text;

  T used;
  // Writes a sample into every field. This works because the tuple from Payload refers to the
  // record's own fields, so assigning to its elements changes the record.
  std::apply([](auto&... field) { ((field = Sample<std::remove_cvref_t<decltype(field)>>()), ...); }, used.Payload());
  // Must be rendered before Clear, since a field that Clear leaves alone is expected to keep its
  // sample. The listed exceptions are then laid over it: the first field of
  // RewardVideoLoadEventArgs goes from "true" to an expected "false".
  facts.expectedAfterClear = RenderAll(used.Payload());
  for (auto& [index, text] : special.afterClear) facts.expectedAfterClear.at(index) = text;
  used.Clear();
  facts.afterClear = RenderAll(used.Payload());
  return facts;
}

// Builds the whole table afresh on every call. A new event class needs its include, a line here
// and a higher count in the test below, plus a row in Specials if its constructor or Clear sets a
// field to something other than described there.
std::vector<ClassFacts> AllClasses() {
  return {
#define CORVEL_TEST_EVENT(Name) FactsOf<Name>(#Name),
      CORVEL_TEST_EVENT(BattleCoinChangeEventArgs)
      CORVEL_TEST_EVENT(BattleFoodChangeEventArgs)
      CORVEL_TEST_EVENT(BattleFormBlankPositionEventArgs)
      CORVEL_TEST_EVENT(BattleFormOurUnitMaxNumChangeEventArgs)
      CORVEL_TEST_EVENT(BattleFormOurUnitNumEventArgs)
      CORVEL_TEST_EVENT(BattleFormUnitFreeUpgradeEventArgs)
      CORVEL_TEST_EVENT(BattleRedBottleChangeEventArgs)
      CORVEL_TEST_EVENT(BattleSpeedUpBonusNumChangeEvent)
      CORVEL_TEST_EVENT(BattleStateChangedEventArgs)
      CORVEL_TEST_EVENT(BattleUnitUpgradeEventArgs)
      CORVEL_TEST_EVENT(BattlingFormUnlockNewUnitEventArgs)
      CORVEL_TEST_EVENT(BossLevelStateEventArgs)
      CORVEL_TEST_EVENT(ChangeBattleStateEventArgs)
      CORVEL_TEST_EVENT(ChangeOurUnitNumEventArgs)
      CORVEL_TEST_EVENT(ChangeSceneEventArgs)
      CORVEL_TEST_EVENT(ChooseUnitCellEventArgs)
      CORVEL_TEST_EVENT(CoinDropEventArgs)
      CORVEL_TEST_EVENT(DailyTaskValueChangeEventArgs)
      CORVEL_TEST_EVENT(DungeonBattleLevelTitleChangeEventArgs)
      CORVEL_TEST_EVENT(DungeonLevelEnemyDieEventArgs)
      CORVEL_TEST_EVENT(FoodDropEventArgs)
      CORVEL_TEST_EVENT(LevelSpeedUpEventArgs)
      CORVEL_TEST_EVENT(LoadBossLevelEventArgs)
      CORVEL_TEST_EVENT(LoadLevelEventArgs)
      CORVEL_TEST_EVENT(MainLineBattleLevelTitleChangeEventArgs)
      CORVEL_TEST_EVENT(OnlineRewardEventArgs)
      CORVEL_TEST_EVENT(OnlineRewardTimeCountDownEventArgs)
      CORVEL_TEST_EVENT(OpenMainFormSuccessEventArgs)
      CORVEL_TEST_EVENT(PassMissionValueChangeEventArgs)
      CORVEL_TEST_EVENT(PauseSettleLevelEventArgs)
      CORVEL_TEST_EVENT(PlayBattleGemAnim)
      CORVEL_TEST_EVENT(RedBottleDropEventArgs)
      CORVEL_TEST_EVENT(RefreshBattleInfoEventArgs)
      CORVEL_TEST_EVENT(RefreshSpeedUpButtonState)
      CORVEL_TEST_EVENT(RefreshUnitPowerLevelCellEventArgs)
      CORVEL_TEST_EVENT(SendTroopEventArgs)
      CORVEL_TEST_EVENT(WatchAdSucceedEventArgs)
      CORVEL_TEST_EVENT(DateChangedEventArgs)
      CORVEL_TEST_EVENT(MainFormAwardIconChangeEventArgs)
      CORVEL_TEST_EVENT(MainFormTitleChangeEventArgs)
      CORVEL_TEST_EVENT(UIUnlockCardSkillRewardFormCloseEventArgs)
      CORVEL_TEST_EVENT(BattlePrepareFormToggleChangeEventArgs)
      CORVEL_TEST_EVENT(ChangeLevelEventArgs)
      CORVEL_TEST_EVENT(GameShareSuccessEventArgs)
      CORVEL_TEST_EVENT(ItemUIChangeEventArgs)
      CORVEL_TEST_EVENT(ItemUIChangeEventArgs2)
      CORVEL_TEST_EVENT(HideGuidePrintFingerEventArgs)
      CORVEL_TEST_EVENT(LanguageChangeEventArgs)
      CORVEL_TEST_EVENT(MainFormTogglesEventArgs)
      CORVEL_TEST_EVENT(PlayerCoinChangeEventArgs)
      CORVEL_TEST_EVENT(PlayerDiamondChangeEventArgs)
      CORVEL_TEST_EVENT(PlayerGemsShortageEventArgs)
      CORVEL_TEST_EVENT(PlayerDungeonKeyChangeEventArgs)
      CORVEL_TEST_EVENT(PlayerRedBottleChangeEventArgs)
      CORVEL_TEST_EVENT(PlayerTicketSkipAdChangeEventArgs)
      CORVEL_TEST_EVENT(RefreshActiveCardSkillCellEventArgs)
      CORVEL_TEST_EVENT(RefreshActiveCardSkillEventArgs)
      CORVEL_TEST_EVENT(RefreshBattlePrepareFormRedPointEventArgs)
      CORVEL_TEST_EVENT(RefreshCardCellEventArgs)
      CORVEL_TEST_EVENT(RefreshMainFormRedPointEventArgs)
      CORVEL_TEST_EVENT(ResetMainFormEventArgs)
      CORVEL_TEST_EVENT(ResetShopFormEventArgs)
      CORVEL_TEST_EVENT(ShowAdNotReadyEventArgs)
      CORVEL_TEST_EVENT(ShowGuidePrintFingerEventArgs)
      CORVEL_TEST_EVENT(TempHideGuideEventArgs)
      CORVEL_TEST_EVENT(TipsEventArgs)
      CORVEL_TEST_EVENT(UIFormOpenedEventArgs)
      CORVEL_TEST_EVENT(ProduceFoodEventArgs)
      CORVEL_TEST_EVENT(BattlingFormUnitNumChangeEventArgs)
      CORVEL_TEST_EVENT(CoinUIChangeEventArgs)
      CORVEL_TEST_EVENT(DailyTaskSwitchEventArgs)
      CORVEL_TEST_EVENT(GameoverEventArgs)
      CORVEL_TEST_EVENT(HidePayMoneyEventArgs)
      CORVEL_TEST_EVENT(HideSideBarBtn)
      CORVEL_TEST_EVENT(KillEnemyUnitEventArgs)
      CORVEL_TEST_EVENT(LevelUpEventArgs)
      CORVEL_TEST_EVENT(RefreshRedBottleEventArgs)
      CORVEL_TEST_EVENT(RefreshRuneTreeEventArgs)
      CORVEL_TEST_EVENT(RewardVideoLoadEventArgs)
      CORVEL_TEST_EVENT(ShopFormTogglesEventArgs)
      CORVEL_TEST_EVENT(TextAppearEventArgs)
      CORVEL_TEST_EVENT(TriggerGuideEventArgs)
      CORVEL_TEST_EVENT(UIMainGuideCheckEventArgs)
      CORVEL_TEST_EVENT(UseSkillEventArgs)
#undef CORVEL_TEST_EVENT
  };
}

TEST(EventArgsVocabularyTest, EightyFourClassesWithDistinctStableIds) {
  std::vector<ClassFacts> all = AllClasses();
  // Guards the table itself: if a line is dropped from or added to AllClasses, this count has to
  // change with it.
  ASSERT_EQ(all.size(), 84u);
  std::set<int> ids;
  for (const ClassFacts& facts : all) {
    SCOPED_TRACE(facts.name);
    // The second part of the insert result is false when the id was already in the set, which
    // means two classes share it.
    EXPECT_TRUE(ids.insert(facts.eventId).second) << "id shared with another class";
    // The static EventId and the Id of a record must agree, since handlers are subscribed under
    // the first while a fired record carries the second.
    EXPECT_EQ(facts.id, facts.eventId);
  }
  // The second call works the ids out again, so an id that changed from one request to the next
  // would show here.
  EXPECT_EQ(AllClasses().front().eventId, all.front().eventId);
}

TEST(EventArgsVocabularyTest, ConstructorStartValues) {
  for (const ClassFacts& facts : AllClasses()) {
    SCOPED_TRACE(facts.name);
    // Both sides hold one text per payload field, so a constructor that sets an unlisted field
    // fails here, as does a listed value that is no longer set.
    EXPECT_EQ(facts.start, facts.expectedStart);
  }
}

// Works in both directions because every field held a sample before Clear: resetting an unlisted
// field loses the sample, and missing a listed one leaves it in place.
TEST(EventArgsVocabularyTest, ClearResetsOnlyTheListedFields) {
  for (const ClassFacts& facts : AllClasses()) {
    SCOPED_TRACE(facts.name);
    EXPECT_EQ(facts.afterClear, facts.expectedAfterClear);
  }
}

// ---- Create arguments and payload order --------------------------------------------------------

TEST(EventArgsCreateTest, BattleUnitUpgradeTakesUnitFirstButListsTheTypeFirst) {
  // The arguments are unit, type and value, whereas the payload has the type at index 0 and the
  // unit at index 2. Code that reads the payload by position must not assume the order of Create.
  auto* e = BattleUnitUpgradeEventArgs::Create(7, AttrUpgradeType::Power, 2.5f);
  EXPECT_EQ(e->AttrUpgradeType, AttrUpgradeType::Power);
  EXPECT_EQ(e->UnitAttrValue, 2.5f);
  EXPECT_EQ(e->UnitId, 7);
  EXPECT_EQ(std::get<0>(e->Payload()), AttrUpgradeType::Power);
  EXPECT_EQ(std::get<2>(e->Payload()), 7);
  // The record was never fired, so nothing else will return it to the pool.
  ReferencePool::Release(e);
}

TEST(EventArgsCreateTest, ItemUIChangeTakesTheItemTypeLastButListsItFirst) {
  // The two counts differ and so do the two flags, so a swap inside Create would be noticed.
  auto* whole = ItemUIChangeEventArgs::Create(10, 20, true, false, ItemType::GEM);
  EXPECT_EQ(whole->itemType, ItemType::GEM);
  EXPECT_EQ(whole->FromItemCount, 10);
  EXPECT_EQ(whole->ToItemCount, 20);
  EXPECT_TRUE(whole->IsFirst);
  EXPECT_FALSE(whole->IsLast);
  EXPECT_EQ(std::get<0>(whole->Payload()), ItemType::GEM);

  // The same argument order with BIorF amounts, which are compared through their text.
  auto* amount = ItemUIChangeEventArgs2::Create(BIorF(5), BIorF(9), false, true, ItemType::COIN);
  EXPECT_EQ(amount->itemType, ItemType::COIN);
  EXPECT_EQ(amount->FromItemCount.ToString(), "5");
  EXPECT_EQ(amount->ToItemCount.ToString(), "9");
  EXPECT_TRUE(amount->IsLast);
  ReferencePool::Release(whole);
  ReferencePool::Release(amount);
}

TEST(EventArgsCreateTest, OnlyChangeSceneKeepsItsUserData) {
  // The address of this local serves as user data that nothing else can equal, so finding it again
  // proves that it was passed through.
  int marker = 0;
  auto* scene = ChangeSceneEventArgs::Create(3, Platform::UserData(&marker));
  EXPECT_EQ(scene->SceneId, 3);
  EXPECT_TRUE(Platform::UserDataIs(scene->UserData, &marker));

  // Classes with a UserData property of their own never fill it.
  auto* gems = PlayerDiamondChangeEventArgs::Create(1, 2, Platform::UserData(&marker));
  auto* over = GameoverEventArgs::Create(EnumGameOverType::Success, 3, Platform::UserData(&marker));
  auto* video = RewardVideoLoadEventArgs::Create(true, Platform::UserData(&marker));
  auto* guide = TriggerGuideEventArgs::Create(4, Platform::UserData(&marker));
  auto* tickets = PlayerTicketSkipAdChangeEventArgs::Create(Platform::UserData(&marker));
  EXPECT_FALSE(gems->UserData.has_value());
  EXPECT_FALSE(over->UserData.has_value());
  EXPECT_FALSE(video->UserData.has_value());
  EXPECT_FALSE(guide->UserData.has_value());
  EXPECT_FALSE(tickets->UserData.has_value());
  EXPECT_EQ(gems->CurrentDiamond, 2);
  EXPECT_EQ(over->StarCount, 3);
  EXPECT_EQ(guide->GuideGroupId, 4);

  // The others take it and drop it.
  auto* coins = CoinDropEventArgs::Create(BIorF(8), Platform::Vector2{1, 2}, Platform::UserData(&marker));
  EXPECT_EQ(coins->CoinNum.ToString(), "8");
  EXPECT_EQ(coins->Position, (Platform::Vector2{1, 2}));
  // The payload holds just the amount and the position, so there is no slot where the user data
  // could have gone.
  EXPECT_EQ(std::tuple_size_v<decltype(coins->Payload())>, 2u);

  // The list type is spelled out because the seven pointers have different types and none could be
  // deduced from the braces. Each record is released through its base pointer.
  for (GameEventArgs* e : std::initializer_list<GameEventArgs*>{scene, gems, over, video, guide, tickets, coins})
    ReferencePool::Release(e);
}

// The key counts use fields with the same names as those of the diamond event, so the event id is
// what tells the two apart.
TEST(EventArgsCreateTest, DungeonKeyCountsTravelInTheGemNamedFields) {
  auto* keys = PlayerDungeonKeyChangeEventArgs::Create(3, 5);
  EXPECT_EQ(keys->LastDiamond, 3);
  EXPECT_EQ(keys->CurrentDiamond, 5);
  EXPECT_NE(PlayerDungeonKeyChangeEventArgs::EventId(), PlayerDiamondChangeEventArgs::EventId());
  ReferencePool::Release(keys);
}

TEST(EventArgsCreateTest, PooledRecordsComeBackReset) {
  auto* over = GameoverEventArgs::Create(EnumGameOverType::Success, 3);
  ReferencePool::Release(over);
  // Acquire is used instead of Create because Create would overwrite the fields, hiding the state
  // in which the pool returns the record.
  auto* again = ReferencePool::Acquire<GameoverEventArgs>();
  // The same object must come back; otherwise the checks below would only show a new record's
  // start values.
  EXPECT_EQ(again, over);
  // Both fields were changed by the Create call above, so these values can only come from the
  // reset.
  EXPECT_EQ(again->EnumGameOverType, EnumGameOverType::Fail);
  EXPECT_EQ(again->StarCount, 0);
  ReferencePool::Release(again);

  // Without arguments the boss-state record keeps whatever the pool hands over.
  auto* boss = BossLevelStateEventArgs::Create(true);
  ReferencePool::Release(boss);
  auto* bare = BossLevelStateEventArgs::Create();
  EXPECT_EQ(bare, boss);
  // The true was set by the first Create. It survives the release because Clear does not touch
  // this field, and the version of Create without arguments does not assign it. A caller that
  // needs a known value must pass one.
  EXPECT_TRUE(bare->IsBegin);
  ReferencePool::Release(bare);
}

// ---- fired records ---------------------------------------------------------------------------

class FiredEventArgsTest : public ::testing::Test {
 protected:
  EventHandler Handler() { return EventHandler(this, &FiredEventArgsTest::OnSendTroop); }
  // Copies the fields during dispatch, because the record goes back to the pool afterwards and may
  // then be filled with other data.
  void OnSendTroop(const void* sender, GameEventArgs& e) {
    auto* troop = dynamic_cast<SendTroopEventArgs*>(&e);
    // Ends the handler early if a record of another class arrives, so the line below never
    // dereferences null.
    ASSERT_NE(troop, nullptr);
    seen.push_back({sender, troop, troop->UnitId, troop->IsEnemy});
  }
  struct Seen {
    const void* sender;
    // Kept as an address only; once dispatch is over the record may belong to someone else.
    const SendTroopEventArgs* record;
    int unitId;
    bool isEnemy;
  };
  Platform::Framework::Testing::FrameworkTestRig rig;
  std::vector<Seen> seen;
};

TEST_F(FiredEventArgsTest, RecordsInFlightAreDistinctAndReusedAfterDispatch) {
  EventHandler handler = Handler();
  rig.events->Subscribe(SendTroopEventArgs::EventId(), handler);
  // Taken before the records are created. The pool is shared by the whole program, so later counts
  // are compared with this one rather than with zero.
  const auto before = ReferencePool::GetInfo<SendTroopEventArgs>();

  auto* first = SendTroopEventArgs::Create(1, false);
  auto* second = SendTroopEventArgs::Create(2, true);
  // Both records are in use at once, so the pool must not hand out the same object twice.
  EXPECT_NE(first, second);
  rig.events->Fire(this, first);
  rig.events->Fire(this, second);
  // Fire has only queued the two records, which is why nothing has been seen before the next
  // frame.
  EXPECT_TRUE(seen.empty()) << "a handler never runs inside Fire";

  rig.RunFrames(1);
  // One frame delivers both, in the order they were fired. The check is fatal because the lines
  // below index into the vector.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].unitId, 1);
  EXPECT_FALSE(seen[0].isEnemy);
  EXPECT_EQ(seen[1].unitId, 2);
  EXPECT_TRUE(seen[1].isEnemy);
  EXPECT_EQ(seen[0].sender, this);
  // The count is back where it began, so the event component has released both records. The test
  // must not release them again.
  EXPECT_EQ(ReferencePool::GetInfo<SendTroopEventArgs>().usingCount, before.usingCount);

  auto* reused = SendTroopEventArgs::Create(3, false);
  // Either record is accepted, so the test does not fix the order in which the pool reuses them.
  EXPECT_TRUE(reused == first || reused == second);
  ReferencePool::Release(reused);
  // The handler points at this fixture, so it is removed before the fixture ends.
  rig.events->Unsubscribe(SendTroopEventArgs::EventId(), handler);
}

TEST_F(FiredEventArgsTest, AnEventNobodyHearsIsDroppedSilently) {
  // Capture begins before Fire, so a line logged either on queueing or on dispatch would be
  // caught.
  LogCapture log;
  const auto before = ReferencePool::GetInfo<DateChangedEventArgs>();
  rig.events->Fire(this, DateChangedEventArgs::Create());
  rig.RunFrames(1);
  EXPECT_TRUE(log.Lines().empty());
  // Nothing remains in the event component after the frame, although no handler took the record.
  EXPECT_EQ(rig.events->EventCount(), 0);
  // An unheard record must go back to the pool as well, or every event without a listener would
  // leave one more in use.
  EXPECT_EQ(ReferencePool::GetInfo<DateChangedEventArgs>().usingCount, before.usingCount);
}

}  // namespace
}  // namespace Corvel
