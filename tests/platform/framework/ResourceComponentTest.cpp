/*
 * Checks how ResourceComponent turns package names into paths and answers load requests. LoadAsset
 * queues a request, and a later frame answers it through a success or failure callback;
 * LoadAssetNow returns the asset directly. LoadJournal records the answers in order, with the
 * number passed as user data telling requests apart. Other tests cover names that must be refused,
 * the cache, requests made from inside a callback, and a callback that throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/ResourceComponent.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

using Testing::FrameworkTestRig;

// Every answer the resource component gave, in order.
struct LoadJournal {
  struct Answer {
    std::string assetName;
    bool success;
    std::string text;
    LoadResourceStatus status;
    int userData;
  };
  std::vector<Answer> answers;

  // The lambdas capture this, so the journal must outlive the frames in which its requests are
  // answered.
  LoadAssetCallbacks Callbacks() {
    LoadAssetCallbacks callbacks;
    callbacks.success = [this](const std::string& name, const AssetPtr& asset, float, const UserData& data) {
      // any_cast throws if the user data isn't an int, so each request that uses these callbacks
      // has to pass a number.
      answers.push_back({name, true, asset->text(), LoadResourceStatus::Success, std::any_cast<int>(data)});
    };
    callbacks.failure = [this](const std::string& name, LoadResourceStatus status, const std::string&,
                               const UserData& data) {
      answers.push_back({name, false, "", status, std::any_cast<int>(data)});
    };
    return callbacks;
  }
};

TEST(ResourceComponentTest, ResolvesPackageNamesAndRefusesEscapes) {
  ResourceComponent resource;
  resource.SetPackageRoot("/pkg");
  // The leading "Assets/" is replaced by the package root.
  EXPECT_EQ(resource.ResolvePath("Assets/GameMain/Configs/DefaultConfig.txt"),
            "/pkg/GameMain/Configs/DefaultConfig.txt");
  // Two dots inside a file name are allowed; only a whole ".." segment counts as a step up.
  EXPECT_EQ(resource.ResolvePath("Assets/GameMain/a..b.txt"), "/pkg/GameMain/a..b.txt");
  // Refused are an empty name, the bare prefix, a missing or differently cased prefix, any ".."
  // segment, a drive letter and backslashes. "Assets/GameMain/.." is refused as well, though it
  // would still end inside the root.
  for (const char* refused : {"", "Assets/", "GameMain/Configs/DefaultConfig.txt", "/etc/passwd", "assets/GameMain/x",
                              "Assets/../secret.txt", "Assets/GameMain/../../secret.txt", "Assets/GameMain/..",
                              "Assets/C:/Windows/x", "Assets\\GameMain\\x", "Assets/GameMain\\..\\..\\x"})
    EXPECT_EQ(resource.ResolvePath(refused), "") << refused;
}

TEST(ResourceComponentTest, LoadsCompleteOnALaterFrameInRequestOrder) {
  FrameworkTestRig rig;
  rig.WriteAsset("Assets/GameMain/a.txt", "alpha");
  rig.WriteAsset("Assets/GameMain/b.txt", "beta");
  LoadJournal journal;
  rig.resource->LoadAsset("Assets/GameMain/b.txt", journal.Callbacks(), 1);
  rig.resource->LoadAsset("Assets/GameMain/missing.txt", journal.Callbacks(), 2);
  rig.resource->LoadAsset("Assets/GameMain/a.txt", journal.Callbacks(), 3);
  EXPECT_TRUE(journal.answers.empty());
  // The missing file counts as loading too, since its absence is only reported when the request is
  // answered.
  EXPECT_EQ(rig.resource->loadingCount(), 3);

  // Must exist before the frame, because the error for the missing file is logged while that frame
  // runs.
  LogCapture log;
  rig.RunFrames(1);
  ASSERT_EQ(journal.answers.size(), 3u);
  // Answers follow the order of the requests (b, missing, a), and the failure in the middle
  // doesn't hold up the one after it.
  EXPECT_EQ(journal.answers[0].text, "beta");
  EXPECT_EQ(journal.answers[0].userData, 1);
  EXPECT_FALSE(journal.answers[1].success);
  EXPECT_EQ(journal.answers[1].status, LoadResourceStatus::NotExist);
  EXPECT_EQ(journal.answers[1].userData, 2);
  EXPECT_EQ(journal.answers[2].text, "alpha");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.txt"));
  EXPECT_EQ(rig.resource->loadingCount(), 0);
}

TEST(ResourceComponentTest, RequestsMadeDuringAFrameWaitForTheNextOne) {
  FrameworkTestRig rig;
  rig.WriteAsset("Assets/GameMain/a.txt", "alpha");
  LoadJournal journal;
  // A request made from a callback (inside the resource update) must not complete in that update.
  LoadAssetCallbacks chained;
  // Frame one answers request 1, whose callback queues request 2. The journal must stay empty
  // until frame two answers that.
  chained.success = [&](const std::string&, const AssetPtr&, float, const UserData&) {
    rig.resource->LoadAsset("Assets/GameMain/a.txt", journal.Callbacks(), 2);
  };
  rig.resource->LoadAsset("Assets/GameMain/a.txt", chained, 1);
  rig.RunFrames(1);
  EXPECT_TRUE(journal.answers.empty());
  rig.RunFrames(1);
  ASSERT_EQ(journal.answers.size(), 1u);
  EXPECT_EQ(journal.answers[0].userData, 2);
}

TEST(ResourceComponentTest, RefusedNamesFailAsNotExistWithAnError) {
  FrameworkTestRig rig;
  rig.dir().Write("secret.txt", "do not read");
  LoadJournal journal;
  LogCapture log;
  rig.resource->LoadAsset("Assets/../secret.txt", journal.Callbacks(), 7);
  rig.RunFrames(1);
  ASSERT_EQ(journal.answers.size(), 1u);
  EXPECT_FALSE(journal.answers[0].success);
  // A refused name gets the same status as a missing file; the log line is where the name shows
  // up.
  EXPECT_EQ(journal.answers[0].status, LoadResourceStatus::NotExist);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Assets/../secret.txt"));
  EXPECT_FALSE(rig.resource->HasAsset("Assets/../secret.txt"));
}

TEST(ResourceComponentTest, LoadedAssetsAreCachedByName) {
  FrameworkTestRig rig;
  rig.WriteAsset("Assets/GameMain/a.txt", "alpha");
  AssetPtr first;
  ASSERT_TRUE(first = rig.resource->LoadAssetNow("Assets/GameMain/a.txt"));
  // With the file gone from disk, the next load can succeed only from the cache.
  std::filesystem::remove(rig.dir().path() / "GameMain/a.txt");
  AssetPtr second;
  LoadAssetCallbacks callbacks;
  callbacks.success = [&](const std::string&, const AssetPtr& asset, float, const UserData&) { second = asset; };
  rig.resource->LoadAsset("Assets/GameMain/a.txt", callbacks);
  rig.RunFrames(1);
  // Compares pointers: the cache returns the same asset object, not an equal copy.
  EXPECT_EQ(second, first);
  rig.resource->ClearCache();
  LogCapture log;
  // With the cache empty the component has to go back to the disk, finds nothing and returns null.
  EXPECT_EQ(rig.resource->LoadAssetNow("Assets/GameMain/a.txt"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "a.txt"));
}

TEST(ResourceComponentTest, ACallbackThatThrowsIsLoggedAndLaterLoadsStillComplete) {
  FrameworkTestRig rig;
  rig.WriteAsset("Assets/GameMain/a.txt", "alpha");
  LoadAssetCallbacks throwing;
  throwing.success = [](const std::string&, const AssetPtr&, float, const UserData&) {
    throw std::runtime_error("handler broke");
  };
  LoadJournal journal;
  // Queued first, so its exception comes before the journal's request is answered. No user data is
  // needed, as this callback never reads it.
  rig.resource->LoadAsset("Assets/GameMain/a.txt", throwing);
  rig.resource->LoadAsset("Assets/GameMain/a.txt", journal.Callbacks(), 1);
  LogCapture log;
  rig.RunFrames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));
  // The second request is still answered in the same frame, so the exception was caught around the
  // one callback and didn't end the update.
  EXPECT_EQ(journal.answers.size(), 1u);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
