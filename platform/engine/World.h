// World: owns every GameObject, runs the component lifecycle each frame and sweeps destroyed
// objects at the end of the frame. Scenes are groups of root objects under a handle.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Corvel::Platform {

class World {
 public:
  World();
  ~World();

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr, bool rect = false);
  // Destroys the object and its children at the end of the frame (OnDisable and OnDestroy run then).
  // The subtree is marked at once (IsDestroyed, no more Update, hidden from Find) but stays in the
  // hierarchy until the sweep. Order: OnDisable parent first over the subtree, then OnDestroy
  // parent first; OnDestroy only for components that were awoken.
  void Destroy(GameObject* object);
  void DestroyImmediate(GameObject* object);
  // False once the object is freed. Pointers are compared, so only ask about objects known to
  // have existed.
  bool IsAlive(const GameObject* object) const;
  // Destroys every object at once (OnDisable / OnDestroy run) and stops every routine; the
  // engine calls it on shutdown while the world is still reachable.
  void DestroyAll();

  std::vector<GameObject*> RootObjects() const;
  std::vector<GameObject*> RootObjects(int sceneHandle) const;
  // Finds an active object by path ("Canvas/Panel/Button"): from the roots first, then starting
  // at any object; a leading "/" allows roots only; a bare name matches anywhere. Depth first in
  // sibling order; objects waiting to be destroyed are skipped.
  GameObject* Find(std::string_view path) const;
  // Like Find but inactive objects count too.
  GameObject* FindIncludingInactive(std::string_view path) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Scene 0 ("Main") exists from the start; new handles count up from 1.
  int CreateSceneHandle(std::string name);
  // Empty for an unknown handle.
  std::string SceneName(int sceneHandle) const;
  // Destroys the scene's root objects at once (OnDisable / OnDestroy run now).
  void DestroyScene(int sceneHandle);
  int activeSceneHandle() const { return activeScene_; }
  void SetActiveScene(int handle) { activeScene_ = handle; }

  // One frame of component work: Start for the components that are new and enabled, then Update,
  // then routines waiting for a frame, seconds or a condition. Components added meanwhile wait for
  // the next frame. Routine frames are counted by Time::frameCount(), which the engine advances.
  void RunUpdate();
  void RunLateUpdate();
  // End-of-frame routines, then the destroy sweep.
  void RunEndOfFrame();

  // Routine bookkeeping used by Component. The routine runs to its first wait at once. The handle
  // is 0 when nothing was started (an empty routine, or an owner inactive or disabled: logged).
  // A null owner gives a routine only StopRoutine ends. An exception ending a routine is logged and drops only that routine.
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(const Component* owner);
  // Routines started and not yet finished or stopped.
  int routineCount() const;

  // Changes whenever the object tree's shape, an object's active flag or the set of live,
  // enabled components changes (an object reparented, activated, deactivated or destroyed; a
  // component added, enabled, disabled or destroyed): the key for caching what only those
  // change, such as activeInHierarchy or a canvas's parent canvas.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  static World* Current();
  static void SetCurrent(World* world);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int activeScene_ = 0;
  std::uint64_t hierarchyVersion_ = 0;
  void TouchHierarchy() { ++hierarchyVersion_; }
  friend class GameObject;
  friend class Transform;
  friend class ComponentLifecycle;
  void NotifyCreated(Component* component);
  void OnParentChanged(GameObject& object, Transform* oldParent);
  int RootSiblingIndex(const GameObject& object) const;
  void SetRootSiblingIndex(GameObject& object, int index);
  void DestroyNow(GameObject* object);
  void DeferComponentDestroy(GameObject& owner, Component* component);
  void FreeComponent(GameObject* owner, Component* component);
  void RunRoutines(bool endOfFrame);
  void ResumeRoutine(int id, Routine::Handle handle);
};

}  // namespace Corvel::Platform

#include "platform/engine/World.inl"
