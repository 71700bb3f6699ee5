// Tests of the entity and item logic bases: placement from the show's EntityData, the record's
// return to the pool, and the helpers made on first use and released on hide.
#include "shell/entities/EntityLogicEx.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ReferencePool.h"
#include "shell/entities/ItemLogicEx.h"
#include "shell/events/DateChangedEventArgs.h"
#include "tests/shell/entities/LoaderTestRig.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::UserData;
using Platform::Vector3;
using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;
using Platform::Framework::ReferencePool;
using namespace Corvel::Testing;

// Exercises the logic base classes by showing probe logics straight through the component and
// hiding them again. A show hands over an EntityData record from the pool; the logic takes its
// placement from it, keeps it while shown and returns it on hide. Event subscriber, entity loader
// and item loader are made on first use and released on hide, taking with them what they
// subscribed or showed. The pool's counters are process-wide, so the tests compare them with
// values read beforehand.
class PlacedEntityData : public EntityData {};
// Registration lets a UserData that holds the subclass pointer be recognised as EntityData. The
// class below is left out on purpose, to test the case where that fails.
CORVEL_REGISTER_ENTITY_DATA(PlacedEntityData)
class UnregisteredEntityData : public EntityData {};

class ProbeEntityLogic : public EntityLogicEx {
 public:
  // Empty because the tests count the subscription and never need the event to be handled.
  void OnDateChanged(const void*, GameEventArgs&) {}
  using EntityLogicEx::entityLoader;
};
class ChildEntityLogic : public Platform::Framework::EntityLogic {};
class ProbeItemLogic : public ItemLogicEx {};

class EntityLogicExTest : public ::testing::Test {
 protected:
  // The shows here do not go through a loader, so nothing else would make the group before the
  // first one.
  EntityLogicExTest() { rig.entities->AddEntityGroup("Unit", 30, 16, 45, 3); }

  // Runs frames before the lookup, so the result is the logic after its show. Null means that the
  // entity is absent or has another logic.
  ProbeEntityLogic* ShowProbe(int serialId, UserData userData) {
    rig.entities->ShowEntity<ProbeEntityLogic>(serialId, kUnitAsset, "Unit", 0, std::move(userData));
    rig.RunFrames();
    auto* entity = rig.entities->GetEntity(serialId);
    return entity ? dynamic_cast<ProbeEntityLogic*>(entity->Logic()) : nullptr;
  }
  // The record is acquired from the pool and then belongs to the show; the test does not release
  // it. Its values differ from a reset record, so a placement that was not applied is noticed.
  PlacedEntityData* Placement() {
    auto* data = ReferencePool::Acquire<PlacedEntityData>();
    data->SetPosition({1, 2, 0});
    data->SetRotation({0, 0, 90});
    data->SetScale({2, 2, 1});
    return data;
  }
  // Counts the records in use now, so it falls again when one is released.
  template <typename T>
  static int Using() {
    return ReferencePool::GetInfo<T>().usingCount;
  }
  // Counts acquisitions over time. A release does not lower it, so it also reveals an object that
  // was taken and returned in between.
  template <typename T>
  static int Acquired() {
    return ReferencePool::GetInfo<T>().acquireCount;
  }

  LoaderTestRig rig;
};

TEST_F(EntityLogicExTest, AShowTakesItsPlacementFromTheEntityData) {
  PlacedEntityData* data = Placement();
  ProbeEntityLogic* logic = ShowProbe(900201, UserData(data));
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(logic->m_EntityData, data);
  EXPECT_EQ(logic->Name(), "[Entity 900201]");
  EXPECT_EQ(logic->CachedTransform().localPosition(), (Vector3{1, 2, 0}));
  EXPECT_EQ(logic->CachedTransform().localEulerAngles(), (Vector3{0, 0, 90}));
  EXPECT_EQ(logic->CachedTransform().localScale(), (Vector3{2, 2, 1}));
  EXPECT_EQ(logic->CachedAnimation, nullptr);

  // Read after the show, when the record is in use, so the hide must lower it by exactly one.
  const int using_ = Using<PlacedEntityData>();
  rig.entities->HideEntity(900201);
  EXPECT_EQ(logic->m_EntityData, nullptr);
  EXPECT_EQ(Using<PlacedEntityData>(), using_ - 1) << "the logic returns its record on hide";
  // The record is still readable because the pool keeps the object. Its scale has gone from (2, 2,
  // 1) back to (1, 1, 1).
  EXPECT_EQ(data->Scale(), (Vector3{1, 1, 1})) << "released records are reset";
}

TEST_F(EntityLogicExTest, UserDataThatIsNoEntityDataIsReported) {
  struct Case {
    const char* what;
    UserData userData;
  };
  // The type matters only when the pointer is wrapped as the subclass, as in the third case; the
  // same record is wrapped as EntityData at the end.
  auto* unregistered = ReferencePool::Acquire<UnregisteredEntityData>();
  std::vector<Case> cases = {{"nothing", UserData{}},
                             {"an int", UserData(5)},
                             {"an unregistered subclass", UserData(unregistered)}};
  int serial = 900210;
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    ProbeEntityLogic* logic = ShowProbe(++serial, c.userData);
    // Wrong data does not stop the show: the entity appears with its logic and only the record is
    // absent.
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->m_EntityData, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Entity data is invalid."));
    rig.entities->HideEntity(serial);
  }
  // A base pointer to any record is accepted as it is.
  ProbeEntityLogic* logic = ShowProbe(++serial, UserData(static_cast<EntityData*>(unregistered)));
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(logic->m_EntityData, unregistered);
}

TEST_F(EntityLogicExTest, HidingReleasesWhatTheLogicSubscribedAndShowed) {
  ProbeEntityLogic* logic = ShowProbe(900301, UserData(Placement()));
  ASSERT_NE(logic, nullptr);
  // The baselines are read after the show but before the first use of a helper, so the difference
  // is what this logic makes.
  const int subscribers = Using<EventSubscriber>();
  const int entityLoaders = Using<EntityLoader>();
  const int itemLoaders = Using<ItemLoader>();

  logic->Subscribe(DateChangedEventArgs::EventId(), EventHandler(logic, &ProbeEntityLogic::OnDateChanged));
  const int child = logic->ShowEntity<ChildEntityLogic>(kUnitEntity);
  const int item = logic->ShowItem(kFxItem);
  // The child and the item are only pending until frames have run, and HasEntity and HasItem ask
  // for tracked ones.
  rig.RunFrames();
  ASSERT_TRUE(logic->HasEntity(child));
  ASSERT_TRUE(logic->HasItem(item));
  EXPECT_EQ(rig.rig.events->Count(DateChangedEventArgs::EventId()), 1);
  EXPECT_EQ(Using<EventSubscriber>(), subscribers + 1);

  // One hide of the owner must undo three things: the event handler, the child entity and the
  // item. The helpers must go back as well, or the counts would stay above their baselines.
  rig.entities->HideEntity(900301);
  EXPECT_EQ(rig.rig.events->Count(DateChangedEventArgs::EventId()), 0);
  EXPECT_FALSE(rig.entities->HasEntity(child));
  EXPECT_FALSE(rig.items->HasItem(item));
  EXPECT_EQ(Using<EventSubscriber>(), subscribers);
  EXPECT_EQ(Using<EntityLoader>(), entityLoaders);
  EXPECT_EQ(Using<ItemLoader>(), itemLoaders);
  EXPECT_EQ(logic->entityLoader, nullptr);
  EXPECT_FALSE(logic->HasEntity(child)) << "shown again, an entity starts with no helpers";
}

TEST_F(EntityLogicExTest, HidingALogicThatNeverUsedItsHelpersReleasesAndLogsNothing) {
  ProbeEntityLogic* logic = ShowProbe(900401, UserData(Placement()));
  ASSERT_NE(logic, nullptr);
  // Acquired is used here and not Using, because a helper made and released within one call would
  // leave the number in use unchanged.
  const int subscribers = Acquired<EventSubscriber>();
  const int entityLoaders = Acquired<EntityLoader>();
  const int itemLoaders = Acquired<ItemLoader>();

  LogCapture log;
  // Queries and hides have nothing to work on without a helper, so they must answer false, null or
  // nothing and not create one just to ask it.
  EXPECT_FALSE(logic->HasEntity(1));
  EXPECT_EQ(logic->GetItem(1), nullptr);
  logic->UnSubscribe(DateChangedEventArgs::EventId(), EventHandler(logic, &ProbeEntityLogic::OnDateChanged));
  logic->HideEntity(1);
  logic->HideAllItem();
  rig.entities->HideEntity(900401);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Acquired<EventSubscriber>(), subscribers);
  EXPECT_EQ(Acquired<EntityLoader>(), entityLoaders);
  EXPECT_EQ(Acquired<ItemLoader>(), itemLoaders);
}

TEST_F(EntityLogicExTest, AnItemLogicsGenericShowItemShowsAnEntity) {
  rig.items->ShowItem<ProbeItemLogic>(800301, kFxAsset, "Fx");
  rig.RunFrames();
  auto* logic = dynamic_cast<ProbeItemLogic*>(rig.items->GetItem(800301)->Logic());
  ASSERT_NE(logic, nullptr);
  // The generic form takes an entity id and returns an entity serial, so the result is looked up
  // with HasEntity and not with HasItem.
  const int serial = logic->ShowItem<ChildEntityLogic>(kUnitEntity);
  rig.RunFrames();
  ASSERT_TRUE(logic->HasEntity(serial));
  EXPECT_NE(dynamic_cast<ChildEntityLogic*>(logic->GetEntity(serial)->Logic()), nullptr);

  // The entity was shown by the item's logic, so hiding the item has to hide it too, across the
  // two components.
  rig.items->HideItem(800301);
  EXPECT_FALSE(rig.entities->HasEntity(serial));
}

}  // namespace
}  // namespace Corvel
