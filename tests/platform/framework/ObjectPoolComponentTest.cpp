/*
 * Checks when ObjectPool hands out, keeps and releases objects, first on pools used directly and
 * then through ObjectPoolComponent. Each NamedObject writes its tag to a global list when
 * released, so the tests read both which objects went and in what order. Time moves only through
 * Update, or through the rig's frames in the last test, so ages and checks are exact. Objects are
 * registered as in use or unused, and only unused ones can be trimmed or expire while the pool
 * runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

// Tags in order of release. The list outlives a test, so SetUp clears it.
std::vector<std::string> g_released;

class NamedObject : public ObjectBase {
 public:
  // In the initializer the inner `tag` is the parameter and the outer one the member.
  NamedObject(std::string name, std::string tag, int priority = 0) : ObjectBase(std::move(name)), tag(std::move(tag)) {
    SetPriority(priority);
  }
  void Release(bool isShutdown) override { g_released.push_back(isShutdown ? tag + "@shutdown" : tag); }
  std::string tag;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { g_released.clear(); }

  // Registers `count` spawned objects named "shot", tagged s0, s1, ...
  std::vector<NamedObject*> RegisterSpawned(ObjectPool<NamedObject>& pool, int count, int priority = 0) {
    // The pool takes ownership on Register. These pointers are borrowed and hold only until the
    // pool releases the object.
    std::vector<NamedObject*> all;
    for (int i = 0; i < count; ++i)
      all.push_back(pool.Register(std::make_unique<NamedObject>("shot", "s" + std::to_string(i), priority), true));
    return all;
  }
};

TEST_F(ObjectPoolTest, SpawnHandsOutOnlyUnusedObjectsOfThatName) {
  ObjectPool<NamedObject> pool("test", {});
  NamedObject* shot = pool.Register(std::make_unique<NamedObject>("shot", "a"), false);
  pool.Register(std::make_unique<NamedObject>("coin", "b"), true);
  EXPECT_TRUE(pool.CanSpawn("shot"));
  EXPECT_FALSE(pool.CanSpawn("coin"));
  EXPECT_EQ(pool.Spawn("shot"), shot);
  EXPECT_EQ(pool.Spawn("shot"), nullptr);
  EXPECT_TRUE(pool.Unspawn(shot));
  EXPECT_EQ(pool.Spawn("shot"), shot);
  EXPECT_EQ(pool.count(), 2);
  EXPECT_EQ(pool.unusedCount(), 0);
}

TEST_F(ObjectPoolTest, UnspawnOfAnObjectNotInUseIsRefused) {
  ObjectPool<NamedObject> pool("test", {});
  NamedObject* shot = pool.Register(std::make_unique<NamedObject>("shot", "a"), false);
  // Has the same name as a pooled object but was never registered, so the refusal must rest on the
  // object itself and not on its name.
  NamedObject stranger("shot", "x");
  LogCapture log;
  EXPECT_FALSE(pool.Unspawn(shot));
  EXPECT_FALSE(pool.Unspawn(&stranger));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(pool.unusedCount(), 1);
}

TEST_F(ObjectPoolTest, UnusedObjectsBeyondCapacityGoLeastRecentlyUsedFirst) {
  // Capacity is 2. Both times are set to 100 so that neither the periodic check nor expiry
  // interferes in this short run.
  ObjectPool<NamedObject> pool("test", ObjectPoolParams{100, 2, 100, 0});
  auto shots = RegisterSpawned(pool, 4);
  // Returning s2 and s0 fills the capacity. Returning s3 makes three unused, so the oldest, s2,
  // goes; returning s1 pushes out s0.
  for (int i : {2, 0, 3, 1}) {
    pool.Update(0, 0.1f);  // distinct use times
    pool.Unspawn(shots[i]);
  }
  EXPECT_EQ(g_released, (std::vector<std::string>{"s2", "s0"}));
  EXPECT_EQ(pool.count(), 2);
  EXPECT_EQ(pool.unusedCount(), 2);
  // Lowering the capacity trims at once, again the least recently used first.
  pool.SetCapacity(0);
  EXPECT_EQ(g_released, (std::vector<std::string>{"s2", "s0", "s3", "s1"}));
}

TEST_F(ObjectPoolTest, LowerPriorityIsTrimmedBeforeOlderUse) {
  ObjectPool<NamedObject> pool("test", ObjectPoolParams{100, 1, 100, 0});
  NamedObject* important = pool.Register(std::make_unique<NamedObject>("shot", "important", 5), true);
  NamedObject* plain = pool.Register(std::make_unique<NamedObject>("shot", "plain", 0), true);
  pool.Unspawn(important);
  // Makes `plain` the more recently used of the two, so going by age alone would release
  // `important`.
  pool.Update(0, 1);
  // The second unused object exceeds the capacity of 1, and priority 0 goes before priority 5.
  pool.Unspawn(plain);
  EXPECT_EQ(g_released, (std::vector<std::string>{"plain"}));
}

TEST_F(ObjectPoolTest, UnusedObjectsExpireAtTheAutoReleaseCheck) {
  // A check every 0.5 s, room for 10, and expiry after 1 s unused.
  ObjectPool<NamedObject> pool("test", ObjectPoolParams{0.5f, 10, 1.0f, 0});
  auto shots = RegisterSpawned(pool, 2);
  pool.Unspawn(shots[0]);
  // At 1.0 s, s0 is exactly as old as the limit and stays; the check at 1.5 s releases it. Steps
  // of 0.25 add up without rounding, so this boundary is exact.
  for (int i = 0; i < 4; ++i) pool.Update(0, 0.25f);  // 1 s: old enough only at the next check
  EXPECT_TRUE(g_released.empty());
  for (int i = 0; i < 2; ++i) pool.Update(0, 0.25f);
  EXPECT_EQ(g_released, (std::vector<std::string>{"s0"}));
  // Another 5 s pass, far beyond the limit, but s1 was never returned.
  for (int i = 0; i < 20; ++i) pool.Update(0, 0.25f);
  EXPECT_EQ(g_released.size(), 1u) << "objects in use never expire";
  EXPECT_EQ(pool.count(), 1);
}

TEST_F(ObjectPoolTest, ReleaseAllUnusedKeepsObjectsInUse) {
  ObjectPool<NamedObject> pool("test", {});
  auto shots = RegisterSpawned(pool, 3);
  pool.Unspawn(shots[0]);
  pool.Unspawn(shots[2]);
  pool.ReleaseAllUnused();
  // No Update separates the two returns, so their use times are equal; the expected order is the
  // reverse of registration.
  EXPECT_EQ(g_released, (std::vector<std::string>{"s2", "s0"}));
  EXPECT_EQ(pool.count(), 1);
}

TEST_F(ObjectPoolTest, ComponentOwnsNamedPoolsAndReleasesThemAtShutdown) {
  ObjectPoolComponent pools;
  auto* pool = pools.CreateObjectPool<NamedObject>("shots", 1, 4, 1, 0);
  ASSERT_NE(pool, nullptr);
  LogCapture log;
  EXPECT_EQ(pools.CreateObjectPool<NamedObject>("shots"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "shots"));
  // The refused second creation leaves the first pool registered and unchanged.
  EXPECT_EQ(pools.GetObjectPool<NamedObject>("shots"), pool);
  struct OtherObject : ObjectBase {
    OtherObject() : ObjectBase("o") {}
    void Release(bool) override {}
  };
  // The name matches but the object type doesn't, so a pool is found only by both together.
  EXPECT_EQ(pools.GetObjectPool<OtherObject>("shots"), nullptr);

  RegisterSpawned(*pool, 2);
  pools.Shutdown();
  // Both objects are still in use, yet shutdown releases them, last registered first, with the
  // shutdown flag set.
  EXPECT_EQ(g_released, (std::vector<std::string>{"s1@shutdown", "s0@shutdown"}));
  EXPECT_FALSE(pools.HasObjectPool("shots"));
}

TEST_F(ObjectPoolTest, ComponentExpiresOnUnscaledTimeEvenWhenTheGameIsPaused) {
  Testing::FrameworkTestRig rig;
  auto* pools = rig.Add<ObjectPoolComponent>();
  auto* pool = pools->CreateObjectPool<NamedObject>("shots", 0.1f, 10, 0.5f, 0);
  auto shots = RegisterSpawned(*pool, 1);
  pool->Unspawn(shots[0]);
  Time::SetTimeScale(0);
  rig.RunFrames(40);  // 0.8 s of real time
  // The time scale is global, so it must be restored or later tests would run with time stopped.
  Time::SetTimeScale(1);
  EXPECT_EQ(g_released, (std::vector<std::string>{"s0"}));
}

}  // namespace
}  // namespace Corvel::Platform::Framework
