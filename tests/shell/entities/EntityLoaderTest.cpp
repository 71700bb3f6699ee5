// Tests of EntityLoader over a headless entity component: serials, the pending / tracked / gone
// states, show results heard by every loader, and the parent and child handling of the hides.
#include "shell/entities/EntityLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/EntityLogic.h"
#include "platform/framework/ReferencePool.h"
#include "shell/entities/ItemLoader.h"
#include "tests/shell/entities/LoaderTestRig.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Framework::Entity;
using Platform::Framework::LogicType;
using Platform::Framework::ReferencePool;
using namespace Corvel::Testing;

// Drives EntityLoader through shows and hides and compares what the loader believes with what the
// entity component holds. A show returns a serial at once and is pending; running frames lets the
// entity arrive, which moves it to tracked and runs the callback, or fail, which drops it. A
// loader hears the arrivals of the whole component and hides those it did not ask for. That makes
// order matter: entities meant to belong to nobody have to be shown before the first loader
// exists.
class LoaderProbeLogic : public Platform::Framework::EntityLogic {};

class EntityLoaderTest : public ::testing::Test {
 protected:
  // The body of a destructor runs before the members are destroyed, so the loaders go back to the
  // pool while the rig and its components still exist.
  ~EntityLoaderTest() override {
    for (EntityLoader* loader : loaders) ReferencePool::Release(loader);
  }

  // The vector stores pointers, so the returned reference stays valid when a later call makes the
  // vector grow. Loaders made here are released by the fixture and must not be released by the
  // test.
  EntityLoader& NewLoader(const std::string& ownerText = "TestOwner") {
    loaders.push_back(EntityLoader::Create(this, ownerText));
    return *loaders.back();
  }
  // The first loader is made on first use, which gives a test the chance to call ShowStranger
  // before anything listens.
  EntityLoader& Loader() { return loaders.empty() ? NewLoader() : *loaders.front(); }

  // Returns the serial without waiting for the entity. Its id lands in arrived only when the
  // callback runs in a later frame, so an empty arrived means that no callback ran.
  int Show(int entityId = kUnitEntity) {
    return Loader().ShowEntity<LoaderProbeLogic>(entityId, [this](Entity* e) { arrived.push_back(e->Id()); });
  }
  // Shown straight through the component, owned by no loader (only safe before any loader exists).
  Entity* ShowStranger(int serialId) {
    // A show through the component bypasses the loader, which would otherwise make the group, so
    // it is added by hand with the same four pool values that the group test below expects from
    // the table.
    if (!rig.entities->HasEntityGroup("Unit")) rig.entities->AddEntityGroup("Unit", 30, 16, 45, 3);
    rig.entities->ShowEntity<LoaderProbeLogic>(serialId, kUnitAsset, "Unit");
    rig.RunFrames();
    return rig.entities->GetEntity(serialId);
  }
  bool Shown(int serialId) const { return rig.entities->HasEntity(serialId); }
  Entity* ParentOf(int serialId) const { return rig.entities->GetParentEntity(serialId); }

  LoaderTestRig rig;
  std::vector<EntityLoader*> loaders;
  std::vector<int> arrived;
};

// Runs in a fresh copy of the test binary, so the counters are as the process starts them.
TEST_F(EntityLoaderTest, FirstSerialsOfTheProcessAreOne) {
  // In this style the child process starts the test binary again and runs only this test up to the
  // statement; plain forking would inherit counters already raised by earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ItemLoader* items = ItemLoader::Create(this, "TestOwner");
        const int entitySerial = Show();
        const int itemSerial = items->ShowItem(kFxItem);
        ReferencePool::Release(items);
        std::exit(entitySerial == 1 && itemSerial == 1 ? 0 : 10 * entitySerial + itemSerial);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(EntityLoaderTest, SerialsCountUpIndependentlyOfItems) {
  ItemLoader* items = ItemLoader::Create(this, "TestOwner");
  // Earlier tests in the process may have raised the counters, so the serials are compared with
  // each other and not with fixed numbers.
  const int first = Show();
  const int itemSerial = items->ShowItem(kFxItem);
  const int second = Show();
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(EntityExtension::s_SerialId, second);
  EXPECT_EQ(ItemExtension::s_SerialId, itemSerial);
  // An entity was shown between the two items, yet the item serial rises by exactly one.
  EXPECT_EQ(items->ShowItem(kFxItem), itemSerial + 1);
  ReferencePool::Release(items);
}

TEST_F(EntityLoaderTest, AShowIsPendingUntilItArrivesThenTrackedWithTheCallback) {
  Entity* seenInCallback = nullptr;
  int serial = 0;
  // The lambda captures serial by reference because the value is assigned only after ShowEntity
  // returns. This works since the arrival comes in a later frame.
  serial = Loader().ShowEntity(kUnitEntity, LogicType::Of<LoaderProbeLogic>(),
                               [&](Entity* e) { seenInCallback = Loader().GetEntity(serial); });
  EXPECT_TRUE(Loader().IsPending(serial));
  EXPECT_EQ(Loader().GetEntity(serial), nullptr);
  EXPECT_FALSE(Loader().HasEntity(serial));

  rig.RunFrames();
  Entity* entity = Loader().GetEntity(serial);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(seenInCallback, entity) << "the entity is recorded before the callback runs";
  EXPECT_TRUE(Loader().HasEntity(serial));
  EXPECT_EQ(Loader().GetAllEntities().size(), 1u);
  EXPECT_NE(dynamic_cast<LoaderProbeLogic*>(entity->Logic()), nullptr);

  // The group was made by the first show, with the table's pool parameters.
  auto* group = rig.entities->GetEntityGroup("Unit");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->instanceAutoReleaseInterval(), 30);
  EXPECT_EQ(group->instanceCapacity(), 16);
  EXPECT_EQ(group->instanceExpireTime(), 45);
  EXPECT_EQ(group->instancePriority(), 3);
}

TEST_F(EntityLoaderTest, AnIdWithoutRowIsLoggedAndItsSerialStaysPending) {
  LogCapture log;
  // The missing row does not show in the return value: the caller still gets a positive serial. No
  // arrival or failure ever follows, so only a hide clears the pending entry.
  const int serial = Show(424242);
  EXPECT_GT(serial, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not load entity id '424242' from data table."));
  rig.RunFrames(2);
  EXPECT_TRUE(Loader().IsPending(serial));
  EXPECT_EQ(rig.entities->EntityCount(), 0);

  Loader().HideEntity(serial);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Can find entity('serial id:" + std::to_string(serial) + "') "));
  EXPECT_FALSE(Loader().IsPending(serial));
}

TEST_F(EntityLoaderTest, AGroupWithoutPoolParametersIsStillMade) {
  LogCapture log;
  const int serial = Show(kBareGroupEntity);
  rig.RunFrames();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Entity group 'Bare' has no pool parameters."));
  EXPECT_TRUE(rig.entities->HasEntityGroup("Bare"));
  EXPECT_TRUE(Loader().HasEntity(serial));
}

TEST_F(EntityLoaderTest, HidingAPendingSerialHidesTheEntityOnArrivalWithoutTheCallback) {
  LogCapture log;
  const int serial = Show();
  Loader().HideEntity(serial);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Can find entity('serial id:" + std::to_string(serial) + "') "));

  // The component still finishes the load that was begun, so frames must run to show that the
  // loader hides the entity when it turns up.
  rig.RunFrames(2);
  EXPECT_TRUE(arrived.empty());
  EXPECT_FALSE(Shown(serial));
  EXPECT_FALSE(Loader().HasEntity(serial));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "hide entity without dicCallback error"));
}

TEST_F(EntityLoaderTest, AFailedShowDropsItsCallbackWithAWarning) {
  LogCapture log;
  const int serial = Show(kMissingTemplateEntity);
  // The show fails while loading, not at the call, so the warning and the end of the pending state
  // need frames to pass.
  rig.RunFrames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "TestOwner Show entity failure with error message '"));
  EXPECT_FALSE(Loader().IsPending(serial));
  EXPECT_TRUE(arrived.empty());
}

TEST_F(EntityLoaderTest, ALoaderHidesEntitiesItDidNotShow) {
  EntityLoader& mine = NewLoader("Mine");
  EntityLoader& other = NewLoader("Other");
  // Both loaders hear this arrival. Mine finds its pending entry, records the entity and runs the
  // callback; Other has no entry for the serial and hides it.
  const int serial = mine.ShowEntity<LoaderProbeLogic>(kUnitEntity, [&](Entity* e) { arrived.push_back(e->Id()); });
  rig.RunFrames();
  EXPECT_EQ(arrived, std::vector<int>{serial}) << "its own loader still tracks it";
  EXPECT_FALSE(Shown(serial)) << "the other loader hid it";
  EXPECT_FALSE(other.HasEntity(serial));

  // So does a show straight through the component while a loader listens (both loaders hide
  // it; the component reports the second hide).
  LogCapture log;
  // The group already exists from the show above, so the component can be called directly.
  rig.entities->ShowEntity<LoaderProbeLogic>(900100, kUnitAsset, "Unit");
  rig.RunFrames();
  EXPECT_FALSE(Shown(900100));
}

TEST_F(EntityLoaderTest, ACallbackMayHideItsOwnSerial) {
  LogCapture log;
  int serial = 0;
  // The hide runs inside the arrival handling, when the entity is already recorded, so it takes
  // the path for tracked entities and leaves nothing behind.
  serial = Loader().ShowEntity<LoaderProbeLogic>(kUnitEntity, [&](Entity*) { Loader().HideEntity(serial); });
  rig.RunFrames();
  EXPECT_FALSE(Shown(serial));
  EXPECT_FALSE(Loader().HasEntity(serial));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(EntityLoaderTest, ACallerChosenSerialIsUsedAndMayNotBePendingTwice) {
  const int serial = Loader().ShowEntity<LoaderProbeLogic>(777000, kUnitEntity);
  EXPECT_EQ(serial, 777000);
  // The first show has not arrived yet. A second pending entry under the same serial would leave
  // two callbacks for one arrival, so it is refused with an exception.
  EXPECT_THROW(Loader().ShowEntity<LoaderProbeLogic>(777000, kUnitEntity), std::invalid_argument);
  rig.RunFrames();
  EXPECT_TRUE(Loader().HasEntity(777000));
}

TEST_F(EntityLoaderTest, HideEntityHidesTrackedChildrenAndDetachesOthers) {
  // Has to come before the first Show, which creates the loader that would hide the stranger on
  // arrival.
  Entity* stranger = ShowStranger(900001);
  ASSERT_NE(stranger, nullptr);
  const int parent = Show();
  const int child = Show();
  rig.RunFrames();
  rig.entities->AttachEntity(child, parent);
  rig.entities->AttachEntity(900001, parent);

  // Starts after the setup so that only messages from the hide are counted.
  LogCapture log;
  Loader().HideEntity(parent);
  EXPECT_FALSE(Shown(parent));
  EXPECT_FALSE(Shown(child));
  EXPECT_FALSE(Loader().HasEntity(child));
  EXPECT_TRUE(Shown(900001)) << "a child of another owner is detached, not hidden";
  EXPECT_EQ(ParentOf(900001), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(EntityLoaderTest, HideAllEntityLetsChildrenGoWithTheirParentAndDetachesFromStrangers) {
  ShowStranger(900002);
  const int parent = Show();
  const int child = Show();
  const int underStranger = Show();
  const int loose = Show();
  rig.RunFrames();
  // The four tracked entities cover three cases: child goes down with parent, underStranger has to
  // be hidden without touching the stranger above it, and loose has no relation at all.
  rig.entities->AttachEntity(child, parent);
  rig.entities->AttachEntity(underStranger, 900002);

  LogCapture log;
  Loader().HideAllEntity();
  for (int serial : {parent, child, underStranger, loose}) EXPECT_FALSE(Shown(serial)) << serial;
  EXPECT_TRUE(Shown(900002));
  EXPECT_TRUE(rig.entities->GetChildEntities(900002).empty());
  EXPECT_TRUE(Loader().GetAllEntities().empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Info), 0) << "no hide of a serial the loader had let go";
}

TEST_F(EntityLoaderTest, HideAllEntityHidesAChainOfTrackedEntitiesThroughItsRoot) {
  const int root = Show();
  const int middle = Show();
  const int leaf = Show();
  rig.RunFrames();
  // This builds root > middle > leaf. The middle one is both child and parent, so hiding root has
  // to reach two levels down without hiding any serial twice.
  rig.entities->AttachEntity(leaf, middle);
  rig.entities->AttachEntity(middle, root);

  LogCapture log;
  Loader().HideAllEntity();
  for (int serial : {root, middle, leaf}) EXPECT_FALSE(Shown(serial)) << serial;
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(EntityLoaderTest, HideAllEntityWithdrawsPendingShows) {
  const int serial = Show();
  Loader().HideAllEntity();
  // Frames run so that a show not properly withdrawn would have time to arrive and fill arrived.
  rig.RunFrames(2);
  EXPECT_TRUE(arrived.empty());
  EXPECT_FALSE(Shown(serial));
}

TEST_F(EntityLoaderTest, AReleasedLoaderNoLongerListens) {
  // Made directly and not through NewLoader, because the fixture would release it a second time.
  EntityLoader* loader = EntityLoader::Create(this, "Gone");
  ReferencePool::Release(loader);
  // A loader still listening would hide this entity on arrival, so its survival proves that the
  // release ended the subscription.
  Entity* stranger = ShowStranger(900003);
  EXPECT_NE(stranger, nullptr);
  EXPECT_TRUE(Shown(900003));
}

}  // namespace
}  // namespace Corvel
