/*
 * Loads scenes from JSON assets into the world and unloads them by asset name, reporting the
 * outcome as events. A load runs through callbacks: LoadScene requests the scene file,
 * OnSceneAssetLoaded parses it, LoadDependencies waits for the listed assets if there are some,
 * and Complete builds the root objects through Instantiate. A name sits in loading_ from the
 * request until the load fails or Complete takes it up, and in loaded_ from a successful build
 * until UnloadScene. Load failures go through Fail, which logs and fires but leaves both lists
 * alone.
 */
#include "platform/framework/SceneComponent.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/LoadSceneDependencyAssetEventArgs.h"
#include "platform/framework/LoadSceneFailureEventArgs.h"
#include "platform/framework/LoadSceneSuccessEventArgs.h"
#include "platform/framework/LoadSceneUpdateEventArgs.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/UnloadSceneFailureEventArgs.h"
#include "platform/framework/UnloadSceneSuccessEventArgs.h"
#include "platform/core/JsonText.h"

namespace Corvel::Platform::Framework {

SceneComponent::SceneComponent() : alive_(std::make_shared<bool>(true)) {}

// Load callbacks capture a raw `this` beside a weak pointer to this flag, so an answer that
// arrives after destruction returns before touching a member.
SceneComponent::~SceneComponent() { *alive_ = false; }

void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, UserData userData) {
  // Refused before the name is pushed, so a duplicate request fails on its own and leaves the
  // entry of the load already under way in place.
  if (SceneIsLoading(sceneAssetName)) return Fail(sceneAssetName, "Scene asset is being loaded.", userData);
  if (SceneIsLoaded(sceneAssetName)) return Fail(sceneAssetName, "Scene asset is already loaded.", userData);
  auto* resources = FrameworkHost::Instance().Get<ResourceComponent>();
  if (!resources) return Fail(sceneAssetName, "There is no resource component.", userData);

  // Listed before the request goes out, because the callbacks erase the name and rely on finding
  // it. It also makes a second request from a handler of the event below fail as a duplicate.
  loading_.push_back(sceneAssetName);
  Fire(LoadSceneUpdateEventArgs::Create(sceneAssetName, 0, userData));
  std::weak_ptr<bool> alive = alive_;
  // Carried through each stage, so the duration reported on success covers the scene file, its
  // dependencies and the build, in unscaled time.
  const float startTime = Time::unscaledTime();
  LoadAssetCallbacks callbacks;
  callbacks.success = [this, alive, startTime](const std::string& name, const AssetPtr& asset, float,
                                               const UserData& data) {
    if (!alive.expired() && *alive.lock()) OnSceneAssetLoaded(name, asset, startTime, data);
  };
  callbacks.failure = [this, alive](const std::string& name, LoadResourceStatus status, const std::string& message,
                                    const UserData& data) {
    if (alive.expired() || !*alive.lock()) return;
    // Removed before the failure is reported, so a handler that asks for the same scene again is
    // not turned away as a duplicate.
    loading_.erase(std::find(loading_.begin(), loading_.end(), name));
    Fail(name, fmt::format("{} ({})", message, ResourceComponent::StatusName(status)), data);
  };
  resources->LoadAsset(sceneAssetName, std::move(callbacks), std::move(userData), priority);
}

void SceneComponent::OnSceneAssetLoaded(const std::string& sceneAssetName, const AssetPtr& asset, float startTime,
                                        const UserData& userData) {
  // Progress 1 means only that the scene file has arrived; parsing, dependencies or the build can
  // still fail after it.
  Fire(LoadSceneUpdateEventArgs::Create(sceneAssetName, 1, userData));
  std::string error;
  Json scene = ParseScene(asset->text(), error);
  if (scene.is_discarded()) {
    loading_.erase(std::find(loading_.begin(), loading_.end(), sceneAssetName));
    return Fail(sceneAssetName, error, userData);
  }
  // An empty list must take the direct path: completion is otherwise triggered by a dependency's
  // answer, and with none requested the scene would stay in loading_ for good.
  if (scene.contains("dependencies") && !scene["dependencies"].empty())
    return LoadDependencies(sceneAssetName, std::move(scene), startTime, userData);
  Complete(sceneAssetName, scene, startTime, userData);
}

// Returns a discarded value and fills `error` when the text or its shape is wrong. The shape
// checks let later steps index "roots" and convert "dependencies" to strings without a type error;
// whether each root is an object is left to Instantiate.
Json SceneComponent::ParseScene(const std::string& text, std::string& error) {
  std::string problem;
  Json scene = JsonText::Parse(text, &problem);
  if (scene.is_discarded()) {
    error = "Scene file is not a JSON object (" + problem + ").";
    return Json::value_t::discarded;
  }
  if (!scene.is_object()) {
    error = "Scene file is not a JSON object.";
    return Json::value_t::discarded;
  }
  if (scene.contains("roots") && !scene["roots"].is_array()) {
    error = "Scene \"roots\" is not an array.";
    return Json::value_t::discarded;
  }
  if (scene.contains("dependencies")) {
    const Json& dependencies = scene["dependencies"];
    if (!dependencies.is_array() ||
        !std::all_of(dependencies.begin(), dependencies.end(), [](const Json& d) { return d.is_string(); })) {
      error = "Scene \"dependencies\" is not a list of asset names.";
      return Json::value_t::discarded;
    }
  }
  return scene;
}

// Requests all dependencies at once and counts the answers, in whatever order they come. With
// three names the events report 1 of 3, 2 of 3 and 3 of 3, and the last one calls Complete. A name
// listed twice is requested and counted twice.
void SceneComponent::LoadDependencies(const std::string& sceneAssetName, Json scene, float startTime,
                                      const UserData& userData) {
  auto* resources = FrameworkHost::Instance().Get<ResourceComponent>();
  if (!resources) {
    loading_.erase(std::find(loading_.begin(), loading_.end(), sceneAssetName));
    return Fail(sceneAssetName, "There is no resource component.", userData);
  }
  // Shared by the callbacks of every dependency; the first failure settles the scene.
  struct Pending {
    Json scene;
    int total = 0;
    int loaded = 0;
    bool failed = false;
  };
  auto pending = std::make_shared<Pending>();
  // Copied out before the scene is moved into `pending`, which leaves the local `scene` without
  // its content.
  const std::vector<std::string> names = scene["dependencies"].get<std::vector<std::string>>();
  pending->total = static_cast<int>(names.size());
  pending->scene = std::move(scene);
  std::weak_ptr<bool> alive = alive_;
  for (const std::string& dependency : names) {
    LoadAssetCallbacks callbacks;
    callbacks.success = [this, alive, pending, sceneAssetName, startTime](const std::string& name, const AssetPtr&,
                                                                           float, const UserData& data) {
      if (alive.expired() || !*alive.lock() || pending->failed) return;
      ++pending->loaded;
      Fire(LoadSceneDependencyAssetEventArgs::Create(sceneAssetName, name, pending->loaded, pending->total, data));
      if (pending->loaded == pending->total) Complete(sceneAssetName, pending->scene, startTime, data);
    };
    callbacks.failure = [this, alive, pending, sceneAssetName](const std::string& name, LoadResourceStatus status,
                                                               const std::string& message, const UserData& data) {
      if (alive.expired() || !*alive.lock() || pending->failed) return;
      // Later answers, good or bad, return early once this is set. That keeps the scene to one
      // failure event and the erase below to one run, since a second would find no entry.
      pending->failed = true;
      loading_.erase(std::find(loading_.begin(), loading_.end(), sceneAssetName));
      Fail(sceneAssetName,
           fmt::format("Dependency asset '{}' can not be loaded: {} ({})", name, message,
                       ResourceComponent::StatusName(status)),
           data);
    };
    resources->LoadAsset(dependency, std::move(callbacks), userData);
  }
}

// Takes the name out of loading_ first and adds it to loaded_ only once the build has succeeded,
// so after a failed build it is in neither list and can be requested again.
void SceneComponent::Complete(const std::string& sceneAssetName, const Json& scene, float startTime,
                              const UserData& userData) {
  loading_.erase(std::find(loading_.begin(), loading_.end(), sceneAssetName));
  std::string error;
  int handle = Instantiate(sceneAssetName, scene, error);
  if (handle < 0) return Fail(sceneAssetName, error, userData);
  loaded_.push_back(LoadedScene{sceneAssetName, handle});
  Fire(LoadSceneSuccessEventArgs::Create(sceneAssetName, Time::unscaledTime() - startTime, userData));
}

// Returns the new scene handle, or -1 with `error` set. An empty "roots" array is accepted and
// gives a scene with no objects.
int SceneComponent::Instantiate(const std::string& sceneAssetName, const Json& scene, std::string& error) {
  Json roots = scene.contains("roots") ? scene["roots"] : Json::array();
  if (!scene.contains("roots")) {
    // A single-root file: the root node is the scene itself, less the scene-level keys.
    Json node = scene;
    // For example, {"name": "A", "dependencies": ["x"]} becomes one root, {"name": "A"}. The edit
    // is made on a copy, as `scene` belongs to the caller.
    node.erase("dependencies");
    roots.push_back(std::move(node));
  }
  // All roots are checked before the handle is created, so a malformed one fails the load with
  // nothing to undo in the world.
  for (std::size_t i = 0; i < roots.size(); ++i)
    if (!roots[i].is_object()) {
      error = fmt::format("Scene root {} is not an object node.", i);
      return -1;
    }

  World& world = gameObject().world();
  const int handle = world.CreateSceneHandle(sceneAssetName);
  // Built inactive and tagged with the scene first, so components wake up already in it.
  std::vector<std::pair<GameObject*, bool>> built;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    Json node = roots[i];
    // A missing or non-boolean "active" counts as true; only an explicit false leaves the root
    // inactive at the end.
    const bool active = !node.contains("active") || !node["active"].is_boolean() || node["active"].get<bool>();
    node["active"] = false;
    GameObject* root = ObjectTemplate(sceneAssetName, std::move(node)).Instantiate(world);
    if (!root) {
      // Undoes a partial build: the roots made so far are destroyed, then the scene handle they
      // were tagged with.
      for (auto& [object, wasActive] : built) world.Destroy(object);
      world.DestroyScene(handle);
      error = fmt::format("Scene root {} could not be built.", i);
      return -1;
    }
    root->SetSceneHandle(handle);
    built.emplace_back(root, active);
  }
  // A separate pass, so that when the first root wakes, the later ones already exist and carry the
  // scene handle.
  for (auto& [root, active] : built)
    if (active) root->SetActive(true);
  return handle;
}

// Only a loaded scene can be unloaded; a request for one still loading fails and does not cancel
// the load.
void SceneComponent::UnloadScene(const std::string& sceneAssetName, UserData userData) {
  auto it =
      std::find_if(loaded_.begin(), loaded_.end(), [&](const LoadedScene& s) { return s.assetName == sceneAssetName; });
  if (it == loaded_.end()) {
    Log::Error("Unload scene '{0}' failure: {1}", sceneAssetName,
               SceneIsLoading(sceneAssetName) ? "it is being loaded." : "it is not loaded.");
    Fire(UnloadSceneFailureEventArgs::Create(sceneAssetName, std::move(userData)));
    return;
  }
  // Copied out because the erase invalidates `it`. The entry goes before the world destroys the
  // scene, so code that runs during the teardown already sees it as not loaded.
  const int handle = it->handle;
  loaded_.erase(it);
  gameObject().world().DestroyScene(handle);
  Fire(UnloadSceneSuccessEventArgs::Create(sceneAssetName, std::move(userData)));
}

std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const {
  std::vector<std::string> names;
  for (auto& scene : loaded_) names.push_back(scene.assetName);
  return names;
}

bool SceneComponent::SceneIsLoading(const std::string& sceneAssetName) const {
  return std::find(loading_.begin(), loading_.end(), sceneAssetName) != loading_.end();
}

// Gives -1 for a scene that is not loaded, including one still loading, since the handle is made
// only during the build.
int SceneComponent::GetSceneHandle(const std::string& sceneAssetName) const {
  const LoadedScene* scene = FindLoaded(sceneAssetName);
  return scene ? scene->handle : -1;
}

// The pointer leads into loaded_ and holds only until that vector next changes.
const SceneComponent::LoadedScene* SceneComponent::FindLoaded(const std::string& sceneAssetName) const {
  for (auto& scene : loaded_)
    if (scene.assetName == sceneAssetName) return &scene;
  return nullptr;
}

// Does not touch loading_: a caller whose load had begun must erase the name first, while the
// early refusals in LoadScene have nothing of their own to erase.
void SceneComponent::Fail(const std::string& sceneAssetName, const std::string& message, const UserData& userData) {
  Log::Error("Load scene '{0}' failure: {1}", sceneAssetName, message);
  Fire(LoadSceneFailureEventArgs::Create(sceneAssetName, message, userData));
}

// Takes over `e`: it is passed to the event component, or returned to the reference pool when
// there is none, so callers must not use it afterwards.
void SceneComponent::Fire(GameEventArgs* e) {
  auto* events = FrameworkHost::Instance().Get<EventComponent>();
  if (!events) {
    ReferencePool::Release(e);
    return;
  }
  events->Fire(this, e);
}

}  // namespace Corvel::Platform::Framework
