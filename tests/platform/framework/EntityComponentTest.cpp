#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/HideEntityCompleteEventArgs.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "platform/framework/ShowEntityFailureEventArgs.h"
#include "platform/framework/ShowEntitySuccessEventArgs.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

// Hooks the test logics received, as "<serial>.<hook>", in call order.
std::vector<std::string> g_journal;

std::string Tag(const UserData& userData) {
  if (auto* value = std::any_cast<int>(&userData)) return ":" + std::to_string(*value);
  return "";
}

class EntityTestLogic : public EntityLogic {
 public:
  void OnInit(const UserData& u) override { Note("Init"); }
  void OnShow(const UserData& u) override {
    EntityLogic::OnShow(u);
    Note("Show" + Tag(u));
  }
  void OnHide(bool isShutdown, const UserData& u) override {
    EntityLogic::OnHide(isShutdown, u);
    Note((isShutdown ? "HideAtShutdown" : "Hide") + Tag(u));
  }
  void OnRecycle() override { Note("Recycle"); }
  void OnUpdate(float elapse, float realElapse) override {
    ++updates;
    lastElapse = elapse;
  }
  void OnAttached(EntityLogic* child, Transform* parentTransform, const UserData& u) override {
    Note("Attached:" + std::to_string(child->Id()) + Tag(u));
  }
  void OnDetached(EntityLogic* child, const UserData& u) override { Note("Detached:" + std::to_string(child->Id())); }
  void OnAttachTo(EntityLogic* parent, Transform* parentTransform, const UserData& u) override {
    EntityLogic::OnAttachTo(parent, parentTransform, u);
    Note("AttachTo:" + std::to_string(parent->Id()));
  }
  void OnDetachFrom(EntityLogic* parent, const UserData& u) override {
    EntityLogic::OnDetachFrom(parent, u);
    Note("DetachFrom:" + std::to_string(parent->Id()));
  }

  int updates = 0;
  float lastElapse = 0;

 private:
  void Note(const std::string& hook) { g_journal.push_back(std::to_string(Id()) + "." + hook); }
};

class OtherEntityTestLogic : public EntityTestLogic {};

CORVEL_REGISTER_ENTITY_LOGIC(EntityTestLogic)
CORVEL_REGISTER_ENTITY_LOGIC(OtherEntityTestLogic)

constexpr const char* kUnit = "Assets/GameMain/Entities/Unit.json";
constexpr const char* kShot = "Assets/GameMain/Entities/Shot.json";

class EntityComponentTest : public ::testing::Test {
 protected:
  EntityComponentTest() {
    g_journal.clear();
    rig.Add<ObjectPoolComponent>();
    entities = rig.Add<EntityComponent>();
    rig.WriteAsset(kUnit,
                   R"({"name": "Unit", "children": [{"name": "Muzzle", "transform": {"position": [0, 2, 0]}}]})");
    rig.WriteAsset(kShot, R"({"name": "Shot"})");
    rig.events->Subscribe(ShowEntitySuccessEventArgs::EventId(), EventHandler(this, &EntityComponentTest::OnSuccess));
    rig.events->Subscribe(ShowEntityFailureEventArgs::EventId(), EventHandler(this, &EntityComponentTest::OnFailure));
    rig.events->Subscribe(HideEntityCompleteEventArgs::EventId(), EventHandler(this, &EntityComponentTest::OnHidden));
  }
  ~EntityComponentTest() override {
    rig.events->Unsubscribe(ShowEntitySuccessEventArgs::EventId(), EventHandler(this, &EntityComponentTest::OnSuccess));
    rig.events->Unsubscribe(ShowEntityFailureEventArgs::EventId(), EventHandler(this, &EntityComponentTest::OnFailure));
    rig.events->Unsubscribe(HideEntityCompleteEventArgs::EventId(), EventHandler(this, &EntityComponentTest::OnHidden));
  }

  EntityGroup* AddGroup(int capacity = 16, float expire = 60, float interval = 60) {
    EXPECT_TRUE(entities->AddEntityGroup("Unit", interval, capacity, expire, 0));
    return entities->GetEntityGroup("Unit");
  }
  Entity* ShowNow(int serial, const char* asset = kUnit, UserData userData = {}) {
    entities->ShowEntity<EntityTestLogic>(serial, asset, "Unit", 0, std::move(userData));
    rig.RunFrames(1);
    return entities->GetEntity(serial);
  }
  World& world() { return rig.engine().world(); }
  std::vector<std::string> JournalOf(const std::string& hookPrefix) const {
    std::vector<std::string> lines;
    for (auto& line : g_journal)
      if (line.find("." + hookPrefix) != std::string::npos) lines.push_back(line);
    return lines;
  }

  void OnSuccess(const void*, GameEventArgs& e) { successes.push_back(static_cast<ShowEntitySuccessEventArgs&>(e)); }
  void OnFailure(const void*, GameEventArgs& e) { failures.push_back(static_cast<ShowEntityFailureEventArgs&>(e)); }
  void OnHidden(const void*, GameEventArgs& e) { hidden.push_back(static_cast<HideEntityCompleteEventArgs&>(e)); }

  Testing::FrameworkTestRig rig;
  EntityComponent* entities = nullptr;
  std::vector<ShowEntitySuccessEventArgs> successes;
  std::vector<ShowEntityFailureEventArgs> failures;
  std::vector<HideEntityCompleteEventArgs> hidden;
};

TEST_F(EntityComponentTest, GroupsAreAddedOnce) {
  EntityGroup* group = AddGroup(5, 3, 2);
  EXPECT_FALSE(entities->AddEntityGroup("Unit", 1, 1, 1, 1));
  EXPECT_TRUE(entities->HasEntityGroup("Unit"));
  EXPECT_FALSE(entities->HasEntityGroup("Shot"));
  EXPECT_EQ(group->instanceCapacity(), 5);
  EXPECT_EQ(group->instanceExpireTime(), 3);
  EXPECT_EQ(group->instanceAutoReleaseInterval(), 2);
}

TEST_F(EntityComponentTest, ShowCompletesOnALaterFrameWithInitThenShow) {
  EntityGroup* group = AddGroup();
  entities->ShowEntity<EntityTestLogic>(1, kUnit, "Unit", 60, 42);
  EXPECT_TRUE(entities->IsLoadingEntity(1));
  EXPECT_FALSE(entities->HasEntity(1));
  EXPECT_TRUE(g_journal.empty());

  rig.RunFrames(1);
  Entity* entity = entities->GetEntity(1);
  ASSERT_NE(entity, nullptr);
  EXPECT_FALSE(entities->IsLoadingEntity(1));
  EXPECT_EQ(entity->Id(), 1);
  EXPECT_EQ(entity->AssetName(), kUnit);
  EXPECT_EQ(entity->Group(), group);
  ASSERT_NE(dynamic_cast<EntityTestLogic*>(entity->Logic()), nullptr);
  EXPECT_EQ(entity->Logic()->Entity(), entity);
  EXPECT_TRUE(entity->Logic()->Visible());
  EXPECT_EQ(g_journal, (std::vector<std::string>{"1.Init", "1.Show:42"}));
  EXPECT_EQ(entity->transform().parent(), &group->helperRoot()->transform());
  EXPECT_TRUE(entity->gameObject().activeInHierarchy());

  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(successes[0].entity, entity);
  EXPECT_EQ(successes[0].entityLogicType, std::type_index(typeid(EntityTestLogic)));
  EXPECT_EQ(std::any_cast<int>(successes[0].userData), 42);
  EXPECT_EQ(entities->GetAllLoadedEntities(), std::vector<Entity*>{entity});
}

TEST_F(EntityComponentTest, AHiddenEntityIsReusedFromThePoolWithoutASecondInit) {
  EntityGroup* group = AddGroup();
  Entity* first = ShowNow(1);
  ASSERT_NE(first, nullptr);
  GameObject* object = &first->gameObject();
  EntityLogic* logic = first->Logic();

  entities->HideEntity(1, 7);
  EXPECT_FALSE(entities->HasEntity(1));
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FALSE(logic->Available());
  EXPECT_EQ(group->unusedInstanceCount(), 1);
  rig.RunFrames(1);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0].entityId, 1);
  EXPECT_EQ(hidden[0].entityAssetName, kUnit);
  EXPECT_EQ(hidden[0].entityGroup, group);
  EXPECT_EQ(std::any_cast<int>(hidden[0].userData), 7);

  Entity* second = ShowNow(2, kUnit, 8);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(&second->gameObject(), object);
  EXPECT_EQ(second->Logic(), logic);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(g_journal, (std::vector<std::string>{"1.Init", "1.Show", "1.Hide:7", "1.Recycle", "2.Show:8"}));
  EXPECT_EQ(group->instanceCount(), 1);
  EXPECT_EQ(group->unusedInstanceCount(), 0);

  // Another asset never takes that instance.
  entities->HideEntity(2);
  Entity* shot = ShowNow(3, kShot);
  ASSERT_NE(shot, nullptr);
  EXPECT_NE(&shot->gameObject(), object);
}

TEST_F(EntityComponentTest, AnUnusedInstanceIsDestroyedOnceItHasExpired) {
  EntityGroup* group = AddGroup(16, 1.0f, 0.5f);
  Entity* entity = ShowNow(1);
  ASSERT_NE(entity, nullptr);
  GameObject* object = &entity->gameObject();
  const int instanceId = object->instanceId();
  entities->HideEntity(1);
  rig.RunFrames(40);  // 0.8 s
  EXPECT_TRUE(world().IsAlive(object));
  EXPECT_EQ(group->unusedInstanceCount(), 1);
  rig.RunFrames(60);
  EXPECT_FALSE(world().IsAlive(object));
  EXPECT_EQ(group->instanceCount(), 0);
  Entity* again = ShowNow(2);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->gameObject().instanceId(), instanceId);
}

TEST_F(EntityComponentTest, CapacityKeepsTheMostRecentlyHiddenInstances) {
  EntityGroup* group = AddGroup(2);
  std::vector<GameObject*> objects;
  for (int serial = 1; serial <= 4; ++serial) entities->ShowEntity<EntityTestLogic>(serial, kUnit, "Unit");
  rig.RunFrames(1);
  for (int serial = 1; serial <= 4; ++serial) {
    objects.push_back(&entities->GetEntity(serial)->gameObject());
    entities->HideEntity(serial);
    rig.RunFrames(1);
  }
  EXPECT_FALSE(world().IsAlive(objects[0]));
  EXPECT_FALSE(world().IsAlive(objects[1]));
  EXPECT_TRUE(world().IsAlive(objects[2]));
  EXPECT_TRUE(world().IsAlive(objects[3]));
  EXPECT_EQ(group->instanceCount(), 2);
  EXPECT_EQ(group->unusedInstanceCount(), 2);
}

TEST_F(EntityComponentTest, FailuresReportSerialAssetGroupAndUserData) {
  AddGroup();
  rig.WriteAsset("Assets/GameMain/Entities/Broken.json", "{ not json");
  struct Case {
    const char* what;
    const char* asset;
    const char* group;
    const char* logicName;  // null: the typed show
    const char* messageFragment;
  } cases[] = {
      {"unknown group", kUnit, "Nope", nullptr, "Nope"},
      {"missing asset", "Assets/GameMain/Entities/Missing.json", "Unit", nullptr, "Missing.json"},
      {"not a template", "Assets/GameMain/Entities/Broken.json", "Unit", nullptr, "not an object template"},
      {"unregistered logic name", kUnit, "Unit", "NoSuchLogic", "NoSuchLogic"},
  };
  int serial = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    failures.clear();
    ++serial;
    LogCapture log;
    if (c.logicName)
      entities->ShowEntity(serial, c.logicName, c.asset, c.group, 0, serial * 10);
    else
      entities->ShowEntity<EntityTestLogic>(serial, c.asset, c.group, 0, serial * 10);
    rig.RunFrames(2);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].entityId, serial);
    EXPECT_EQ(failures[0].entityAssetName, c.asset);
    EXPECT_EQ(failures[0].entityGroupName, c.group);
    EXPECT_NE(failures[0].errorMessage.find(c.messageFragment), std::string::npos) << failures[0].errorMessage;
    EXPECT_EQ(std::any_cast<int>(failures[0].userData), serial * 10);
    EXPECT_FALSE(entities->HasEntity(serial));
    EXPECT_FALSE(entities->IsLoadingEntity(serial));
    EXPECT_GE(log.Count(LogLevel::Error), 1);
  }
  EXPECT_TRUE(successes.empty());
  EXPECT_TRUE(g_journal.empty());
}

TEST_F(EntityComponentTest, ADuplicateSerialIsRefusedWithoutDisturbingTheFirstShow) {
  AddGroup();
  entities->ShowEntity<EntityTestLogic>(1, kUnit, "Unit");
  LogCapture log;
  entities->ShowEntity<EntityTestLogic>(1, kShot, "Unit");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'1'"));
  rig.RunFrames(1);
  ASSERT_TRUE(entities->HasEntity(1));
  EXPECT_EQ(entities->GetEntity(1)->AssetName(), kUnit);
  entities->ShowEntity<EntityTestLogic>(1, kShot, "Unit");
  rig.RunFrames(1);
  EXPECT_EQ(entities->GetEntity(1)->AssetName(), kUnit);
  EXPECT_EQ(successes.size(), 1u);
  EXPECT_TRUE(failures.empty());
}

TEST_F(EntityComponentTest, HidingAPendingShowWithdrawsIt) {
  EntityGroup* group = AddGroup();
  entities->ShowEntity<EntityTestLogic>(1, kUnit, "Unit");
  entities->HideEntity(1);
  EXPECT_FALSE(entities->IsLoadingEntity(1));
  rig.RunFrames(2);
  EXPECT_FALSE(entities->HasEntity(1));
  EXPECT_TRUE(successes.empty());
  EXPECT_TRUE(hidden.empty());
  EXPECT_EQ(group->instanceCount(), 0);
  EXPECT_NE(ShowNow(1), nullptr) << "the serial can be shown again";

  entities->ShowEntity<EntityTestLogic>(2, kUnit, "Unit");
  entities->HideAllLoadingEntities();
  rig.RunFrames(2);
  EXPECT_FALSE(entities->HasEntity(2));
}

TEST_F(EntityComponentTest, HidingAnUnknownSerialIsLogged) {
  AddGroup();
  LogCapture log;
  entities->HideEntity(99);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "99"));
}

TEST_F(EntityComponentTest, ShownLogicsUpdateEveryFrameUntilHidden) {
  AddGroup();
  Entity* entity = ShowNow(1);
  ASSERT_NE(entity, nullptr);
  auto* logic = static_cast<EntityTestLogic*>(entity->Logic());
  const int before = logic->updates;
  rig.RunFrames(3);
  EXPECT_EQ(logic->updates, before + 3);
  EXPECT_FLOAT_EQ(logic->lastElapse, 0.02f);
  entities->HideEntity(1);
  rig.RunFrames(2);
  EXPECT_EQ(logic->updates, before + 3);
}

TEST_F(EntityComponentTest, AttachAndDetachCallTheHooksAndMoveTheChild) {
  EntityGroup* group = AddGroup();
  entities->ShowEntity<EntityTestLogic>(1, kUnit, "Unit");
  entities->ShowEntity<EntityTestLogic>(2, kShot, "Unit");
  rig.RunFrames(1);
  Entity* parent = entities->GetEntity(1);
  Entity* child = entities->GetEntity(2);
  ASSERT_TRUE(parent && child);
  g_journal.clear();

  entities->AttachEntity(2, 1, "Muzzle", 5);
  EXPECT_EQ(g_journal, (std::vector<std::string>{"2.AttachTo:1", "1.Attached:2:5"}));
  EXPECT_EQ(child->transform().parent(), parent->transform().Find("Muzzle"));
  EXPECT_EQ(entities->GetParentEntity(2), parent);
  EXPECT_EQ(entities->GetChildEntities(1), std::vector<Entity*>{child});

  g_journal.clear();
  entities->DetachEntity(child);
  EXPECT_EQ(g_journal, (std::vector<std::string>{"2.DetachFrom:1", "1.Detached:2"}));
  EXPECT_EQ(child->transform().parent(), &group->helperRoot()->transform());
  EXPECT_EQ(entities->GetParentEntity(child), nullptr);
  EXPECT_TRUE(entities->GetChildEntities(parent).empty());

  LogCapture log;
  entities->AttachEntity(1, 1);
  entities->AttachEntity(2, 1);
  entities->AttachEntity(1, 2);  // would make a loop
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(entities->GetParentEntity(1), nullptr);
}

TEST_F(EntityComponentTest, HidingAParentHidesItsChildrenFirst) {
  AddGroup();
  for (int serial = 1; serial <= 3; ++serial) entities->ShowEntity<EntityTestLogic>(serial, kUnit, "Unit");
  rig.RunFrames(1);
  entities->AttachEntity(2, 1);
  entities->AttachEntity(3, 2);
  entities->HideEntity(1);
  EXPECT_EQ(JournalOf("Hide"), (std::vector<std::string>{"3.Hide", "2.Hide", "1.Hide"}));
  EXPECT_EQ(entities->EntityCount(), 0);
  rig.RunFrames(1);
  ASSERT_EQ(hidden.size(), 3u);
  EXPECT_EQ(hidden[0].entityId, 3);
  EXPECT_EQ(hidden[2].entityId, 1);
  // Reused instances start unattached.
  Entity* again = ShowNow(4);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(entities->GetParentEntity(again), nullptr);
}

TEST_F(EntityComponentTest, LogicComesByRegisteredNameOrTypeAndIsReplacedForAnotherClass) {
  AddGroup();
  entities->ShowEntity(1, "EntityTestLogic", kUnit, "Unit");
  rig.RunFrames(1);
  Entity* entity = entities->GetEntity(1);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(typeid(*entity->Logic()), typeid(EntityTestLogic));
  GameObject* object = &entity->gameObject();
  entities->HideEntity(1);

  entities->ShowEntity(2, typeid(OtherEntityTestLogic), kUnit, "Unit");
  rig.RunFrames(1);
  entity = entities->GetEntity(2);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(&entity->gameObject(), object);
  EXPECT_EQ(typeid(*entity->Logic()), typeid(OtherEntityTestLogic));
  EXPECT_EQ(JournalOf("Init"), (std::vector<std::string>{"1.Init", "2.Init"}));
  EXPECT_EQ(object->GetComponentsInChildren<EntityLogic>(true).size(), 1u);
}

TEST_F(EntityComponentTest, AnInstanceDestroyedBehindTheComponentsBackIsDropped) {
  EntityGroup* group = AddGroup();
  Entity* shown = ShowNow(1);
  Entity* pooled = ShowNow(2);
  ASSERT_TRUE(shown && pooled);
  GameObject* pooledObject = &pooled->gameObject();
  entities->HideEntity(2);
  LogCapture log;
  world().DestroyImmediate(&shown->gameObject());
  world().DestroyImmediate(pooledObject);
  rig.RunFrames(1);
  EXPECT_FALSE(entities->HasEntity(1));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'1'"));
  Entity* fresh = ShowNow(3);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(group->instanceCount(), 1);
  EXPECT_EQ(JournalOf("Init"), (std::vector<std::string>{"1.Init", "2.Init", "3.Init"}));
}

// Hides leave holes in the group's list that are swept out later; the shown entities keep
// their show order through many hides, a drop and new shows.
TEST_F(EntityComponentTest, ManyHidesKeepTheShowOrderOfTheRest) {
  EntityGroup* group = AddGroup(64);
  for (int serial = 1; serial <= 40; ++serial) entities->ShowEntity<EntityTestLogic>(serial, kUnit, "Unit", 0);
  rig.RunFrames(1);
  ASSERT_EQ(group->count(), 40);
  for (int serial = 1; serial <= 40; ++serial)
    if (serial % 4 != 0) entities->HideEntity(serial);
  LogCapture log;
  world().DestroyImmediate(&entities->GetEntity(20)->gameObject());
  rig.RunFrames(1);
  entities->ShowEntity<EntityTestLogic>(41, kUnit, "Unit", 0);
  rig.RunFrames(1);
  std::vector<int> order;
  for (Entity* entity : entities->GetAllLoadedEntities()) order.push_back(entity->Id());
  EXPECT_EQ(order, (std::vector<int>{4, 8, 12, 16, 24, 28, 32, 36, 40, 41}));
  EXPECT_EQ(group->count(), 10);
  entities->HideEntity(41);
  entities->HideEntity(4);
  order.clear();
  for (Entity* entity : entities->GetAllLoadedEntities()) order.push_back(entity->Id());
  EXPECT_EQ(order, (std::vector<int>{8, 12, 16, 24, 28, 32, 36, 40}));
}

TEST_F(EntityComponentTest, ShutdownHidesEverythingWithoutEvents) {
  AddGroup();
  ShowNow(1);
  entities->Shutdown();
  rig.RunFrames(1);
  EXPECT_EQ(JournalOf("Hide"), std::vector<std::string>{"1.HideAtShutdown"});
  EXPECT_TRUE(hidden.empty());
  EXPECT_EQ(entities->EntityCount(), 0);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
