/*
 * Drives scene loading through the component and watches it from outside: the world's objects, the
 * events raised and the log. A test writes a JSON scene into the rig, asks for it, then runs
 * frames, since loading finishes only there. The fixture collects load results in a recorder and
 * progress and unload events in its own lists, while a probe component notes when scene objects
 * wake and start. The cases cover both file forms, broken files, dependencies, repeated loads and
 * unloading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/LoadSceneDependencyAssetEventArgs.h"
#include "platform/framework/LoadSceneFailureEventArgs.h"
#include "platform/framework/LoadSceneSuccessEventArgs.h"
#include "platform/framework/LoadSceneUpdateEventArgs.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/UnloadSceneFailureEventArgs.h"
#include "platform/framework/UnloadSceneSuccessEventArgs.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework::SceneTesting {

// Notes the scene its object is in when it wakes and starts.
class SceneProbe : public Component {
 public:
  // Notes the handle at the moment of waking, which shows whether the object was already in its
  // scene by then and not moved there later.
  void Awake() override {
    Journal().push_back(gameObject().name() + ".Awake@" + std::to_string(gameObject().sceneHandle()));
  }
  void Start() override { Journal().push_back(gameObject().name() + ".Start"); }
  static std::vector<std::string>& Journal() {
    // One journal for the whole process, so it outlives a test; the fixture clears it before each
    // one.
    static std::vector<std::string> journal;
    return journal;
  }
};
// Ties the class to the type name "SceneProbe" that the scene files below use.
CORVEL_REGISTER_COMPONENT(SceneProbe)

namespace {

constexpr const char* kGame = "Assets/GameMain/Scenes/Game.json";

class SceneComponentTest : public ::testing::Test {
 protected:
  SceneComponentTest() {
    SceneProbe::Journal().clear();
    scenes = rig.Add<SceneComponent>();
    // Three roots, with one probe on a root, one on a child and one on an inactive root. The tests
    // count on this shape: three root objects, but only two probes that wake.
    rig.WriteAsset(kGame, R"({"roots": [
        {"name": "Camera", "components": [{"type": "SceneProbe"}]},
        {"name": "Board", "children": [{"name": "Cell", "components": [{"type": "SceneProbe"}]}]},
        {"name": "Hidden", "active": false, "components": [{"type": "SceneProbe"}]}]})");
    recorder = std::make_unique<Recorder>(*rig.events);
    rig.events->Subscribe(LoadSceneUpdateEventArgs::EventId(), EventHandler(this, &SceneComponentTest::OnUpdate));
    rig.events->Subscribe(UnloadSceneSuccessEventArgs::EventId(), EventHandler(this, &SceneComponentTest::OnUnload));
    rig.events->Subscribe(UnloadSceneFailureEventArgs::EventId(), EventHandler(this, &SceneComponentTest::OnUnload));
  }
  // The handlers are built anew, so they are matched by object and method. They must go while the
  // rig, a member, is still alive, which holds in the destructor's body.
  ~SceneComponentTest() override {
    rig.events->Unsubscribe(LoadSceneUpdateEventArgs::EventId(), EventHandler(this, &SceneComponentTest::OnUpdate));
    rig.events->Unsubscribe(UnloadSceneSuccessEventArgs::EventId(), EventHandler(this, &SceneComponentTest::OnUnload));
    rig.events->Unsubscribe(UnloadSceneFailureEventArgs::EventId(), EventHandler(this, &SceneComponentTest::OnUnload));
  }
  void OnUpdate(const void*, GameEventArgs& e) {
    // The cast relies on this handler being subscribed to the update event's id alone.
    progress.push_back(static_cast<LoadSceneUpdateEventArgs&>(e).progress);
  }
  void OnUnload(const void*, GameEventArgs& e) {
    // Handles both unload events and tells them apart by id, so that one list keeps their order.
    unloads.push_back(e.Id() == UnloadSceneSuccessEventArgs::EventId() ? "success" : "failure");
  }
  World& world() { return rig.engine().world(); }

  using Recorder = Testing::LoadEventRecorder<LoadSceneSuccessEventArgs, LoadSceneFailureEventArgs>;
  Testing::FrameworkTestRig rig;
  SceneComponent* scenes = nullptr;
  // Declared after the rig because it is built on the rig's events; it is therefore destroyed
  // first.
  std::unique_ptr<Recorder> recorder;
  std::vector<float> progress;
  std::vector<std::string> unloads;
};

TEST_F(SceneComponentTest, ASceneLoadsOnALaterFrameIntoItsOwnHandle) {
  scenes->LoadScene(kGame, 0, 11);
  EXPECT_TRUE(scenes->SceneIsLoading(kGame));
  // The call itself builds nothing; the objects appear when a frame is run.
  EXPECT_EQ(world().Find("Camera"), nullptr);
  rig.RunFrames(1);
  EXPECT_FALSE(scenes->SceneIsLoading(kGame));
  ASSERT_TRUE(scenes->SceneIsLoaded(kGame));
  EXPECT_EQ(scenes->GetLoadedSceneAssetNames(), std::vector<std::string>{kGame});
  ASSERT_EQ(recorder->seen.size(), 1u);
  EXPECT_TRUE(recorder->seen[0].success);
  EXPECT_EQ(recorder->seen[0].assetName, kGame);
  // The number passed to LoadScene comes back with the result, so a caller can match an answer to
  // its request.
  EXPECT_EQ(std::any_cast<int>(recorder->seen[0].userData), 11);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.0f);

  const int handle = scenes->GetSceneHandle(kGame);
  EXPECT_NE(handle, 0);
  EXPECT_EQ(world().RootObjects(handle).size(), 3u);
  const std::string at = "@" + std::to_string(handle);
  // Cell wakes although it is nested below a root, and Hidden does not wake because it is
  // inactive.
  EXPECT_EQ(SceneProbe::Journal(), (std::vector<std::string>{"Camera.Awake" + at, "Cell.Awake" + at}));
  GameObject* hidden = world().FindIncludingInactive("Hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->activeSelf());
  rig.RunFrames(1);
  // Two Awake lines and two Start lines; the inactive object adds neither.
  EXPECT_EQ(SceneProbe::Journal().size(), 4u) << "active scene components start on the next update";
}

// Without a "roots" list the whole object is taken as the only root, so Title is found below Menu.
TEST_F(SceneComponentTest, ASingleRootFileIsAScene) {
  rig.WriteAsset("Assets/GameMain/Scenes/Menu.json", R"({"name": "Menu", "children": [{"name": "Title"}]})");
  scenes->LoadScene("Assets/GameMain/Scenes/Menu.json");
  rig.RunFrames(1);
  ASSERT_TRUE(scenes->SceneIsLoaded("Assets/GameMain/Scenes/Menu.json"));
  EXPECT_NE(world().Find("Menu/Title"), nullptr);
}

TEST_F(SceneComponentTest, BadScenesFailWithTheReason) {
  rig.WriteAsset("Assets/GameMain/Scenes/Broken.json", "{ broken");
  rig.WriteAsset("Assets/GameMain/Scenes/List.json", "[1, 2]");
  rig.WriteAsset("Assets/GameMain/Scenes/BadRoots.json", R"({"roots": {"name": "x"}})");
  rig.WriteAsset("Assets/GameMain/Scenes/BadNode.json", R"({"roots": [{"name": "ok"}, 3]})");
  // Each file breaks at a later stage: no file, no valid JSON, JSON of the wrong kind, "roots"
  // that is not a list, and a root that is not an object. Roots are counted from zero, so the 3
  // after "ok" is "root 1".
  struct Case {
    const char* asset;
    const char* fragment;
  } cases[] = {{"Assets/GameMain/Scenes/Missing.json", "Missing.json"},
               {"Assets/GameMain/Scenes/Broken.json", "not a JSON object"},
               {"Assets/GameMain/Scenes/List.json", "not a JSON object"},
               {"Assets/GameMain/Scenes/BadRoots.json", "roots"},
               {"Assets/GameMain/Scenes/BadNode.json", "root 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asset);
    recorder->seen.clear();
    // A capture for each case, so the error found below was logged for this asset and not an
    // earlier one.
    LogCapture log;
    scenes->LoadScene(c.asset, 0, 4);
    rig.RunFrames(1);
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_FALSE(recorder->seen[0].success);
    EXPECT_NE(recorder->seen[0].errorMessage.find(c.fragment), std::string::npos) << recorder->seen[0].errorMessage;
    EXPECT_EQ(std::any_cast<int>(recorder->seen[0].userData), 4);
    EXPECT_FALSE(scenes->SceneIsLoaded(c.asset));
    EXPECT_FALSE(scenes->SceneIsLoading(c.asset));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.asset));
  }
  // The first root of BadNode is valid, yet a scene that fails must leave none of its objects
  // behind.
  EXPECT_EQ(world().Find("ok"), nullptr);
}

TEST_F(SceneComponentTest, DependenciesLoadBeforeTheRootsAndAFailingOneFailsTheScene) {
  rig.WriteAsset("Assets/GameMain/Textures/Board.png", "png");
  rig.WriteAsset("Assets/GameMain/Sounds/Theme.wav", "wav");
  struct Case {
    const char* name;
    const char* scene;
    std::vector<std::string> dependencyEvents;  // "<asset> <loaded>/<total>"
    const char* errorFragment;                  // null when the scene loads
  };
  // A dependency raises its event only once it has loaded, but the total counts all those listed.
  // With one missing this gives "1/2" and then the failure. A "dependencies" value that is no list
  // fails without any such event.
  const Case cases[] = {
      {"AllPresent",
       R"({"dependencies": ["Assets/GameMain/Textures/Board.png", "Assets/GameMain/Sounds/Theme.wav"],
           "roots": [{"name": "Root"}]})",
       {"Assets/GameMain/Textures/Board.png 1/2", "Assets/GameMain/Sounds/Theme.wav 2/2"},
       nullptr},
      {"SingleRootWithDependencies",
       R"({"name": "Root", "dependencies": ["Assets/GameMain/Textures/Board.png"]})",
       {"Assets/GameMain/Textures/Board.png 1/1"},
       nullptr},
      {"OneMissing",
       R"({"dependencies": ["Assets/GameMain/Textures/Board.png", "Assets/GameMain/Textures/Gone.png"],
           "roots": [{"name": "Root"}]})",
       {"Assets/GameMain/Textures/Board.png 1/2"},
       "Dependency asset 'Assets/GameMain/Textures/Gone.png'"},
      {"NotAList", R"({"dependencies": "Assets/GameMain/Textures/Board.png", "roots": [{"name": "Root"}]})", {},
       "\"dependencies\""},
  };
  std::vector<std::string> dependencyEvents;
  struct DependencyListener {
    std::vector<std::string>* out;
    void On(const void*, GameEventArgs& e) {
      auto& d = static_cast<LoadSceneDependencyAssetEventArgs&>(e);
      out->push_back(d.dependencyAssetName + " " + std::to_string(d.loadedCount) + "/" + std::to_string(d.totalCount));
    }
  } listener{&dependencyEvents};
  // Holds a pointer to the local listener, so it is kept for the Unsubscribe at the end, before
  // the listener goes away.
  const EventHandler handler(&listener, &DependencyListener::On);
  rig.events->Subscribe(LoadSceneDependencyAssetEventArgs::EventId(), handler);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string asset = std::string("Assets/GameMain/Scenes/") + c.name + ".json";
    rig.WriteAsset(asset, c.scene);
    recorder->seen.clear();
    dependencyEvents.clear();
    LogCapture log;
    scenes->LoadScene(asset, 0, 5);
    // One frame is not enough to finish a scene with dependencies; the next two bring them in and
    // then the roots.
    rig.RunFrames(1);
    EXPECT_EQ(world().Find("Root"), nullptr) << "the roots wait for the dependencies";
    rig.RunFrames(2);
    EXPECT_EQ(dependencyEvents, c.dependencyEvents);
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].success, c.errorFragment == nullptr);
    EXPECT_EQ(std::any_cast<int>(recorder->seen[0].userData), 5);
    EXPECT_FALSE(scenes->SceneIsLoading(asset));
    EXPECT_EQ(scenes->SceneIsLoaded(asset), c.errorFragment == nullptr);
    if (c.errorFragment) {
      EXPECT_NE(recorder->seen[0].errorMessage.find(c.errorFragment), std::string::npos)
          << recorder->seen[0].errorMessage;
      EXPECT_TRUE(log.Contains(LogLevel::Error, asset));
      EXPECT_EQ(world().Find("Root"), nullptr);
    } else {
      EXPECT_NE(world().Find("Root"), nullptr);
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
      EXPECT_EQ(log.Count(LogLevel::Warning), 0);
      // Every case names its root "Root", so a loaded one has to go, or the next case would find
      // it too early.
      scenes->UnloadScene(asset);
      rig.RunFrames(1);
    }
  }
  rig.events->Unsubscribe(LoadSceneDependencyAssetEventArgs::EventId(), handler);
}

TEST_F(SceneComponentTest, ASceneLoadedOrLoadingIsNotLoadedTwice) {
  LogCapture log;
  // The second call meets a scene still loading and the one after the frame a scene already
  // loaded. Both are refused with an error and a failure event, which gives three results and one
  // success.
  scenes->LoadScene(kGame);
  scenes->LoadScene(kGame);
  rig.RunFrames(1);
  scenes->LoadScene(kGame);
  rig.RunFrames(1);
  ASSERT_EQ(recorder->seen.size(), 3u);
  EXPECT_EQ(std::count_if(recorder->seen.begin(), recorder->seen.end(), [](auto& s) { return s.success; }), 1);
  // Three roots and not six: a refused load adds no second copy.
  EXPECT_EQ(world().RootObjects(scenes->GetSceneHandle(kGame)).size(), 3u);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SceneComponentTest, UnloadingDestroysTheSceneRoots) {
  scenes->LoadScene(kGame);
  rig.RunFrames(1);
  // Read before unloading, so that the roots can still be looked up by handle once the scene is
  // gone.
  const int handle = scenes->GetSceneHandle(kGame);
  scenes->UnloadScene(kGame);
  // The scene and its objects are gone as soon as the call returns, with no frame run in between.
  EXPECT_FALSE(scenes->SceneIsLoaded(kGame));
  EXPECT_TRUE(scenes->GetLoadedSceneAssetNames().empty());
  EXPECT_TRUE(world().RootObjects(handle).empty());
  EXPECT_EQ(world().Find("Camera"), nullptr);
  // Starts after the first unload, so the error can only come from the second.
  LogCapture log;
  scenes->UnloadScene(kGame);
  rig.RunFrames(1);
  EXPECT_EQ(unloads, (std::vector<std::string>{"success", "failure"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not loaded"));

  scenes->LoadScene(kGame);
  rig.RunFrames(1);
  EXPECT_TRUE(scenes->SceneIsLoaded(kGame)) << "an unloaded scene can be loaded again";
}

}  // namespace
}  // namespace Corvel::Platform::Framework::SceneTesting
