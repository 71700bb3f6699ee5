/*
 * Runs ItemComponent on a framework test rig and checks what happens to an item from request to
 * reuse. ShowItem only queues a request; after a frame the outcome arrives as a success or failure
 * event, which the fixture copies into vectors. Hidden items go back to their group's pool, and a
 * later request may take the same instance. ItemTestLogic writes its hooks to a global journal,
 * which shows whether a logic object was made anew or reused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/ItemComponent.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "platform/framework/ShowItemFailureEventArgs.h"
#include "platform/framework/ShowItemSuccessEventArgs.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

// Outlives a single test, so the fixture constructor has to clear it.
std::vector<std::string> g_itemJournal;

class ItemTestLogic : public ItemLogic {
 public:
  void OnInit(const UserData& u) override { Note("Init"); }
  void OnShow(const UserData& u) override {
    ItemLogic::OnShow(u);
    Note("Show");
  }
  void OnHide(bool isShutdown, const UserData& u) override {
    ItemLogic::OnHide(isShutdown, u);
    Note("Hide");
  }
  void OnUpdate(float elapse, float realElapse) override { ++updates; }
  int updates = 0;

 private:
  // Id() is read at the moment of the call, so a reused logic object logs under the id of the item
  // it now serves.
  void Note(const std::string& hook) { g_itemJournal.push_back(std::to_string(Id()) + "." + hook); }
};

constexpr const char* kCoin = "Assets/GameMain/Items/Coin.json";

class ItemComponentTest : public ::testing::Test {
 protected:
  ItemComponentTest() {
    g_itemJournal.clear();
    // Added before ItemComponent, whose groups keep their waiting instances in pools.
    rig.Add<ObjectPoolComponent>();
    items = rig.Add<ItemComponent>();
    rig.WriteAsset(kCoin, R"({"name": "Coin"})");
    // The second number is the capacity: one hidden instance may wait in "Fly". The capacity test
    // below depends on it.
    EXPECT_TRUE(items->AddItemGroup("Fly", 60, 1, 60, 0));
    rig.events->Subscribe(ShowItemSuccessEventArgs::EventId(), EventHandler(this, &ItemComponentTest::OnSuccess));
    rig.events->Subscribe(ShowItemFailureEventArgs::EventId(), EventHandler(this, &ItemComponentTest::OnFailure));
  }
  ~ItemComponentTest() override {
    // Handlers are built again from the same object and method to match those subscribed. The
    // destructor body runs before rig is destroyed, so rig.events is still usable here.
    rig.events->Unsubscribe(ShowItemSuccessEventArgs::EventId(), EventHandler(this, &ItemComponentTest::OnSuccess));
    rig.events->Unsubscribe(ShowItemFailureEventArgs::EventId(), EventHandler(this, &ItemComponentTest::OnFailure));
  }
  // Stores a copy, so tests can read the event after its dispatch has ended. The cast holds
  // because this handler is subscribed under the success id alone.
  void OnSuccess(const void*, GameEventArgs& e) { successes.push_back(static_cast<ShowItemSuccessEventArgs&>(e)); }
  void OnFailure(const void*, GameEventArgs& e) { failures.push_back(static_cast<ShowItemFailureEventArgs&>(e)); }

  Testing::FrameworkTestRig rig;
  ItemComponent* items = nullptr;
  std::vector<ShowItemSuccessEventArgs> successes;
  std::vector<ShowItemFailureEventArgs> failures;
};

TEST_F(ItemComponentTest, ItemsAreShownLaterAndReusedFromTheirPool) {
  items->ShowItem<ItemTestLogic>(1, kCoin, "Fly", 70, 3);
  EXPECT_TRUE(items->IsLoadingItem(1));
  rig.RunFrames(1);
  Item* item = items->GetItem(1);
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(successes[0].item, item);
  EXPECT_EQ(successes[0].itemLogicType, std::type_index(typeid(ItemTestLogic)));
  EXPECT_EQ(std::any_cast<int>(successes[0].userData), 3);
  auto* logic = dynamic_cast<ItemTestLogic*>(item->Logic());
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(logic->Item(), item);
  // The frame that showed the item may already have updated it, so the count is compared with this
  // value and not with zero.
  const int updatesBefore = logic->updates;
  rig.RunFrames(2);
  EXPECT_EQ(logic->updates, updatesBefore + 2);

  // Kept so the instance behind item 2 can be compared with the one item 1 used.
  GameObject* object = &item->gameObject();
  items->HideItem(item);
  EXPECT_FALSE(items->HasItem(1));
  items->ShowItem<ItemTestLogic>(2, kCoin, "Fly");
  rig.RunFrames(1);
  ASSERT_TRUE(items->HasItem(2));
  EXPECT_EQ(&items->GetItem(2)->gameObject(), object);
  // There is no "2.Init": the logic object came back along with its instance, so it is only shown
  // again under the new id.
  EXPECT_EQ(g_itemJournal, (std::vector<std::string>{"1.Init", "1.Show", "1.Hide", "2.Show"}));
}

TEST_F(ItemComponentTest, AnItemWithoutALogicClassGetsTheBaseLogic) {
  items->ShowItem(1, kCoin, "Fly");
  rig.RunFrames(1);
  Item* item = items->GetItem(1);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->Logic(), nullptr);
  // typeid compares the exact dynamic type, so a class derived from ItemLogic would fail here.
  EXPECT_EQ(typeid(*item->Logic()), typeid(ItemLogic));
  EXPECT_EQ(successes[0].itemLogicType, std::type_index(typeid(ItemLogic)));
  items->HideItem(1);
  // The group's capacity of one lets this single hidden instance stay alive to be inspected.
  EXPECT_FALSE(item->gameObject().activeSelf());
}

TEST_F(ItemComponentTest, CapacityAppliesToWaitingItems) {
  for (int serial = 1; serial <= 2; ++serial) items->ShowItem(serial, kCoin, "Fly");
  rig.RunFrames(1);
  GameObject* first = &items->GetItem(1)->gameObject();
  GameObject* second = &items->GetItem(2)->gameObject();
  EXPECT_EQ(items->GetAllLoadedItems(), (std::vector<Item*>{items->GetItem(1), items->GetItem(2)}));
  items->HideAllLoadedItems();
  rig.RunFrames(1);
  // Two hidden instances exceed the capacity of one, so one is destroyed. The instance of item 1
  // is expected to go, which leaves that of item 2 as the only unused one.
  EXPECT_FALSE(rig.engine().world().IsAlive(first));
  EXPECT_TRUE(rig.engine().world().IsAlive(second));
  EXPECT_EQ(items->GetItemGroup("Fly")->unusedInstanceCount(), 1);
}

TEST_F(ItemComponentTest, AnUnknownGroupFailsWithTheRequest) {
  LogCapture log;
  items->ShowItem(5, kCoin, "Nope", 70, 9);
  rig.RunFrames(1);
  // An unknown group is reported by an event as well as a log line, and the event carries the
  // request back: id, asset, group and user data.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].itemId, 5);
  EXPECT_EQ(failures[0].itemAssetName, kCoin);
  EXPECT_EQ(failures[0].itemGroupName, "Nope");
  EXPECT_EQ(std::any_cast<int>(failures[0].userData), 9);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope"));
  EXPECT_FALSE(items->HasItem(5));
}

}  // namespace
}  // namespace Corvel::Platform::Framework
