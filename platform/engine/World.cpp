/*
 * Owns a world's game objects in a map keyed by address and drives them through a frame: Start and
 * Update, waiting routines, LateUpdate, end-of-frame routines, then the destroy sweep. Component
 * passes walk one flat slot list; freeing a component only nulls its slot, and RunEndOfFrame
 * closes the gaps later. Destroy merely marks and queues a subtree, while DestroyNow tears one
 * down on the spot and serves the sweep, DestroyImmediate, DestroyScene and DestroyAll. Callbacks
 * may re-enter this code, so loops work on copies, indexes or moved-out lists and check again that
 * a thing still exists.
 */
#include "platform/engine/World.h"

#include "platform/engine/ObjectPath.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/engine/ComponentLifecycle.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Corvel::Platform {
namespace {

World* currentWorld = nullptr;

// Float steps rarely sum to a wait exactly; a wait this close to done counts as done.
constexpr float kWaitTolerance = 1e-5f;
// Destroy sweeps repeat while callbacks destroy more; past this the rest waits a frame.
constexpr int kMaxSweepRounds = 16;

// Rethrowing is how the exception behind the pointer is reached. The pointer must not be null;
// ResumeRoutine tests it before calling.
std::string DescribeError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "non-standard exception";
  }
}

}  // namespace

struct World::Impl {
  // One started routine. While its code is on the call stack running is true, and a stop request
  // then only sets stopped; ResumeRoutine removes the entry once control is back.
  struct RoutineEntry {
    Component* owner = nullptr;
    Routine routine;
    int frameRegistered = 0;  // frame its current wait began
    float remaining = 0;      // seconds left of a timed wait
    bool running = false;
    bool stopped = false;
  };
  struct PendingComponent {
    GameObject* owner;
    Component* component;
  };

  // Keyed by address, so IsAlive can look up a pointer to a freed object without reading through
  // it.
  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
  std::vector<GameObject*> roots;
  // Components in creation order; a destroyed one leaves a null until the end of the frame.
  std::vector<Component*> updateList;
  std::vector<GameObject*> pendingObjects;
  std::vector<PendingComponent> pendingComponents;
  // Objects inside a DestroyNow call that has not finished; a nested call for one of them returns
  // at once.
  std::unordered_set<const GameObject*> dying;
  std::map<int, std::string> scenes{{0, "Main"}};
  int nextScene = 1;
  // Ids rise and the map is ordered, so routines are visited in start order. References to entries
  // survive inserts, which ResumeRoutine needs when a routine starts another one.
  std::map<int, RoutineEntry> routines;
  int nextRoutine = 1;
  // Above zero while a pass walks updateList; compacting the list then would shift entries under
  // the pass's index.
  int passDepth = 0;
};

World::World() : impl_(std::make_unique<Impl>()) {
  if (!currentWorld) currentWorld = this;
}

// The objects' callbacks run first, while this world can still be reached through Current; the
// static pointer is cleared last.
World::~World() {
  DestroyAll();
  impl_->objects.clear();
  if (currentWorld == this) currentWorld = nullptr;
}

void World::DestroyAll() {
  // Objects go first so their OnDisable / OnDestroy still see the routines and each other.
  // Callbacks may make new roots; a few rounds catch those.
  for (int round = 0; round < kMaxSweepRounds && !impl_->roots.empty(); ++round)
    for (GameObject* root : std::vector<GameObject*>(impl_->roots))
      if (IsAlive(root)) DestroyNow(root);
  // Routine frames are destroyed only after the map has dropped their entries, since locals in a
  // frame may run destructors that call back into the world. A running routine keeps its entry,
  // because ResumeRoutine is still using it.
  std::vector<Routine> left;
  for (auto& [id, entry] : impl_->routines)
    if (!entry.running) left.push_back(std::move(entry.routine));
  std::erase_if(impl_->routines, [](auto& item) { return !item.second.running; });
  left.clear();
}

World* World::Current() { return currentWorld; }
void World::SetCurrent(World* world) { currentWorld = world; }

GameObject* World::CreateGameObject(std::string name, Transform* parent, bool rect) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), rect));
  GameObject* object = owned.get();
  impl_->objects.emplace(object, std::move(owned));
  if (parent && (!IsAlive(&parent->gameObject()) || &parent->gameObject().world() != this)) {
    Log::Error("CreateGameObject '{0}': the parent is not an object of this world; made a root", object->name());
    parent = nullptr;
  }
  // A scene handle is stored here for roots only. A child belongs to the scene of its root, and
  // OnParentChanged writes its handle when it is detached.
  if (parent) {
    object->transform_->parent_ = parent;
    parent->children_.push_back(object->transform_.get());
  } else {
    object->sceneHandle_ = activeScene_;
    impl_->roots.push_back(object);
  }
  return object;
}

void World::Destroy(GameObject* object) {
  if (!object || !IsAlive(object) || object->destroyed_) return;
  object->ForEachInHierarchy(
      [this](GameObject& o) {
        // Part of the subtree may have been queued by an earlier call; skipping it keeps each
        // object in the queue once.
        if (o.destroyed_) return;
        o.destroyed_ = true;
        impl_->pendingObjects.push_back(&o);
      },
      true);
}

// An object already queued by Destroy is accepted too: DestroyNow frees it early and takes it off
// the queue.
void World::DestroyImmediate(GameObject* object) {
  if (object && IsAlive(object)) DestroyNow(object);
}

bool World::IsAlive(const GameObject* object) const { return object && impl_->objects.count(object) > 0; }

// Parent first for OnDisable, then parent first for OnDestroy; then the memory is freed.
void World::DestroyNow(GameObject* object) {
  TouchHierarchy();
  Impl& s = *impl_;
  if (s.dying.count(object)) return;
  std::vector<GameObject*> order;
  // Puts a parent before its children, which gives the callbacks their order. Entering each object
  // in dying as it is collected keeps it from being listed twice.
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    if (s.dying.count(&o)) return;
    s.dying.insert(&o);
    o.destroyed_ = true;
    order.push_back(&o);
    for (Transform* child : o.transform_->children_) collect(child->gameObject());
  };
  collect(*object);
  // Callbacks may add components or children to dying objects; those are taken along.
  for (size_t done = 0; done < order.size();) {
    // Each batch is fixed before its callbacks run. With three objects end is 3; if a callback
    // adds a child, the collecting loop below appends it as the fourth, and the next turn handles
    // index 3 alone. Components are reached by index because their list may grow meanwhile.
    size_t end = order.size();
    for (size_t i = done; i < end; ++i)
      for (size_t k = 0; k < order[i]->components_.size(); ++k) ComponentLifecycle::Deactivate(*order[i]->components_[k]);
    for (size_t i = done; i < end; ++i)
      for (size_t k = 0; k < order[i]->components_.size(); ++k) ComponentLifecycle::Destroy(*order[i]->components_[k]);
    for (size_t i = done; i < end; ++i)
      for (Transform* child : std::vector<Transform*>(order[i]->transform_->children_)) collect(child->gameObject());
    done = end;
  }
  for (GameObject* o : order) {
    Transform* t = o->transform_.get();
    // Only a link to a surviving parent has to be cut; links inside the group vanish with it.
    if (t->parent_ && !s.dying.count(t->parent_->gameObject_)) {
      auto& siblings = t->parent_->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    }
    for (auto& c : o->components_)
      if (c->updateSlot_ >= 0) s.updateList[c->updateSlot_] = nullptr;
  }
  std::erase_if(s.roots, [&](GameObject* r) { return s.dying.count(r) > 0; });
  std::erase_if(s.pendingComponents, [&](const Impl::PendingComponent& p) { return s.dying.count(p.owner) > 0; });
  std::erase_if(s.pendingObjects, [&](GameObject* p) { return s.dying.count(p) > 0; });
  // The group stays in dying until its last object is freed, so a destructor that asks to destroy
  // another member does not start a second teardown.
  for (GameObject* o : order) s.objects.erase(o);
  for (GameObject* o : order) s.dying.erase(o);
}

// The owner is stored beside the component so that FreeComponent can check both by address before
// it reads the component.
void World::DeferComponentDestroy(GameObject& owner, Component* component) {
  TouchHierarchy();
  impl_->pendingComponents.push_back({&owner, component});
}

// The slot is the component's index in updateList. New ones go at the end, beyond the count a
// running pass took at its start.
void World::NotifyCreated(Component* component) {
  TouchHierarchy();
  component->updateSlot_ = static_cast<int>(impl_->updateList.size());
  impl_->updateList.push_back(component);
}

std::vector<GameObject*> World::RootObjects() const { return impl_->roots; }

std::vector<GameObject*> World::RootObjects(int sceneHandle) const {
  std::vector<GameObject*> inScene;
  for (GameObject* root : impl_->roots)
    if (root->sceneHandle_ == sceneHandle) inScene.push_back(root);
  return inScene;
}

namespace {

// Testing the object's own flag is enough: the searches do not go below an object that fails, so
// an inactive parent hides its whole subtree.
bool Visible(const GameObject& o, bool includeInactive) {
  return !o.IsDestroyed() && (includeInactive || o.activeSelf());
}

// Expects from to match the parts before index. A dead end backtracks to the next sibling of the
// same name: with two children A of which only the second holds B, "A/B" is still found.
GameObject* Descend(GameObject& from, const std::vector<std::string_view>& parts, size_t index, bool includeInactive) {
  if (index == parts.size()) return &from;
  for (Transform* child : from.transform().children()) {
    GameObject& c = child->gameObject();
    if (c.name() == parts[index] && Visible(c, includeInactive))
      if (GameObject* found = Descend(c, parts, index + 1, includeInactive)) return found;
  }
  return nullptr;
}

// Tries each child as the start of the path, then everything below it, before moving to the next
// sibling. Needs at least one part, which FindByPath ensures.
GameObject* SearchAnywhere(GameObject& from, const std::vector<std::string_view>& parts, bool includeInactive) {
  for (Transform* child : from.transform().children()) {
    GameObject& c = child->gameObject();
    if (!Visible(c, includeInactive)) continue;
    if (c.name() == parts[0])
      if (GameObject* found = Descend(c, parts, 1, includeInactive)) return found;
    if (GameObject* found = SearchAnywhere(c, parts, includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace

// "/A/B" starts at a root named A; "A/B" tries roots first and then any object named A;
// a single name finds an object of that name anywhere. Objects waiting to be destroyed are skipped.
static GameObject* FindByPath(const std::vector<GameObject*>& roots, std::string_view path, bool includeInactive) {
  bool rootOnly = !path.empty() && path.front() == '/';
  auto parts = SplitObjectPath(path);
  if (parts.empty()) return nullptr;
  for (GameObject* root : roots)
    if (root->name() == parts[0] && Visible(*root, includeInactive))
      if (GameObject* found = Descend(*root, parts, 1, includeInactive)) return found;
  if (rootOnly) return nullptr;
  // The roots themselves were tried as starting points above, so only objects below them are left.
  for (GameObject* root : roots)
    if (Visible(*root, includeInactive))
      if (GameObject* found = SearchAnywhere(*root, parts, includeInactive)) return found;
  return nullptr;
}

GameObject* World::Find(std::string_view path) const { return FindByPath(impl_->roots, path, false); }

GameObject* World::FindIncludingInactive(std::string_view path) const { return FindByPath(impl_->roots, path, true); }

int World::CreateSceneHandle(std::string name) {
  int handle = impl_->nextScene++;
  impl_->scenes[handle] = std::move(name);
  return handle;
}

std::string World::SceneName(int sceneHandle) const {
  auto it = impl_->scenes.find(sceneHandle);
  return it == impl_->scenes.end() ? std::string() : it->second;
}

// RootObjects returns a copy, so the world's list may shrink during the loop, and IsAlive skips
// roots that an earlier root's callbacks freed. Scene 0 keeps its name entry.
void World::DestroyScene(int sceneHandle) {
  for (GameObject* root : RootObjects(sceneHandle))
    if (IsAlive(root)) DestroyNow(root);
  if (sceneHandle != 0) impl_->scenes.erase(sceneHandle);
}

// Call this after parent_ has changed, since the new parent is read from the object. A detached
// object takes the scene of the tree it left and becomes the last root; a move between two parents
// leaves the root list alone.
void World::OnParentChanged(GameObject& object, Transform* oldParent) {
  TouchHierarchy();
  Transform* newParent = object.transform_->parent_;
  if (!oldParent && newParent) {
    std::erase(impl_->roots, &object);
  } else if (oldParent && !newParent) {
    object.sceneHandle_ = oldParent->root()->gameObject().sceneHandle_;
    impl_->roots.push_back(&object);
  }
}

// Counts only roots of the same scene: in the list A(0), X(1), B(0), B has index 1. An object that
// is not a root gives -1.
int World::RootSiblingIndex(const GameObject& object) const {
  int index = 0;
  for (GameObject* root : impl_->roots) {
    if (root == &object) return index;
    if (root->sceneHandle_ == object.sceneHandle_) ++index;
  }
  return -1;
}

// The object must be a root, as it is inserted whether or not it was found. Take A(0), X(1), B(0),
// C(0) and move A to 1: without A, scene 0 sits at positions 1 and 2, so A goes in before position
// 2, giving X, B, A, C. An index past the end lands after the scene's last root.
void World::SetRootSiblingIndex(GameObject& object, int index) {
  auto& roots = impl_->roots;
  std::erase(roots, &object);
  std::vector<size_t> sameScene;
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i]->sceneHandle_ == object.sceneHandle_) sameScene.push_back(i);
  if (index < 0) index = 0;
  if (static_cast<size_t>(index) >= sameScene.size())
    roots.insert(sameScene.empty() ? roots.end() : roots.begin() + sameScene.back() + 1, &object);
  else
    roots.insert(roots.begin() + sameScene[index], &object);
}

void World::RunUpdate() {
  Impl& s = *impl_;
  ++s.passDepth;
  // Components added from here on wait for the next frame.
  size_t count = s.updateList.size();
  // Two separate loops, so every Start has run before the first Update. Slots are read afresh at
  // each step because a callback may null them or make the vector reallocate.
  for (size_t i = 0; i < count; ++i)
    if (Component* c = s.updateList[i]) ComponentLifecycle::StartIfNeeded(*c);
  for (size_t i = 0; i < count; ++i)
    if (Component* c = s.updateList[i]) ComponentLifecycle::Update(*c);
  --s.passDepth;
  RunRoutines(false);
}

void World::RunLateUpdate() {
  Impl& s = *impl_;
  ++s.passDepth;
  size_t count = s.updateList.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = s.updateList[i]) ComponentLifecycle::LateUpdate(*c);
  --s.passDepth;
}

void World::RunEndOfFrame() {
  Impl& s = *impl_;
  RunRoutines(true);
  for (int round = 0; round < kMaxSweepRounds && (!s.pendingObjects.empty() || !s.pendingComponents.empty()); ++round) {
    // The queues are moved out because callbacks may add to them; additions are handled in the
    // next round.
    auto objects = std::move(s.pendingObjects);
    s.pendingObjects.clear();
    // Destroy queues the members of a subtree one by one, but freeing the parent frees its
    // children too, so their own entries are skipped here.
    for (GameObject* o : objects)
      if (IsAlive(o)) DestroyNow(o);
    auto components = std::move(s.pendingComponents);
    s.pendingComponents.clear();
    for (auto [owner, component] : components) FreeComponent(owner, component);
  }
  // Slots are renumbered together with the compaction: in a, null, b the last one moves from 2 to
  // 1.
  if (s.passDepth == 0) {
    std::erase(s.updateList, nullptr);
    for (size_t i = 0; i < s.updateList.size(); ++i) s.updateList[i]->updateSlot_ = static_cast<int>(i);
  }
}

// Ownership is checked twice because the Destroy callback may itself free the component or its
// owner. The owner is tested first, before its component list is read.
void World::FreeComponent(GameObject* owner, Component* component) {
  TouchHierarchy();
  auto owns = [&] {
    if (!IsAlive(owner)) return false;
    for (auto& c : owner->components_)
      if (c.get() == component) return true;
    return false;
  };
  if (!owns()) return;
  ComponentLifecycle::Destroy(*component);
  if (!owns()) return;
  if (component->updateSlot_ >= 0) impl_->updateList[component->updateSlot_] = nullptr;
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
  // Taken out of the list before it is erased, so the destructor runs on return, when the list is
  // consistent again.
  std::unique_ptr<Component> doomed = std::move(*it);
  list.erase(it);
}

// ---- Routines ----

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
  if (!routine.valid() || routine.done()) return 0;
  if (owner && !owner->IsActiveAndEnabled()) {
    Log::Warning("Routine not started: the component on '{0}' is inactive or disabled",
                 owner->gameObject_ ? owner->gameObject_->name() : std::string("?"));
    return 0;
  }
  int id = impl_->nextRoutine++;
  Impl::RoutineEntry& entry = impl_->routines[id];
  entry.owner = owner;
  entry.routine = std::move(routine);
  // The routine may finish during this first run. Its id is still returned, and StopRoutine then
  // finds no entry and does nothing.
  ResumeRoutine(id, entry.routine.handle());
  return id;
}

// A routine may stop itself, and a coroutine frame cannot be destroyed while it executes, so a
// running one is only marked.
void World::StopRoutine(RoutineHandle handle) {
  auto it = impl_->routines.find(handle);
  if (it == impl_->routines.end()) return;
  if (it->second.running) {
    it->second.stopped = true;
    return;
  }
  Routine doomed = std::move(it->second.routine);
  impl_->routines.erase(it);
}

void World::StopRoutinesOf(const Component* owner) {
  if (!owner || impl_->routines.empty()) return;
  std::vector<Routine> doomed;  // destroyed after the map is settled: frames may run destructors
  for (auto it = impl_->routines.begin(); it != impl_->routines.end();) {
    if (it->second.owner != owner) {
      ++it;
    } else if (it->second.running) {
      it->second.stopped = true;
      ++it;
    } else {
      doomed.push_back(std::move(it->second.routine));
      it = impl_->routines.erase(it);
    }
  }
}

// A running routine that was told to stop is still counted until ResumeRoutine erases it.
int World::routineCount() const { return static_cast<int>(impl_->routines.size()); }

// The innermost routine of a chain of nested awaits: the one whose wait decides.
static Routine::Handle Leaf(Routine::Handle h) {
  // If A awaits B and B awaits C, this gives C. Once C is done the walk ends at B, whose wait kind
  // is still Routine; ResumeRoutine takes that as the sign to continue B.
  while (h.promise().waitKind == RoutineWaitKind::Routine && h.promise().waitRoutine && !h.promise().waitRoutine.done())
    h = h.promise().waitRoutine;
  return h;
}

void World::RunRoutines(bool endOfFrame) {
  Impl& s = *impl_;
  if (s.routines.empty()) return;
  // A snapshot, as resumed routines may start or stop others. Each id is looked up again, and
  // routines started during the pass are not visited.
  std::vector<int> ids;
  for (auto& [id, entry] : s.routines) ids.push_back(id);
  int frame = Time::frameCount();
  for (int id : ids) {
    auto it = s.routines.find(id);
    if (it == s.routines.end() || it->second.stopped || it->second.running) continue;
    Impl::RoutineEntry& entry = it->second;
    Routine::Handle leaf = Leaf(entry.routine.handle());
    auto& promise = leaf.promise();
    bool resume = false;
    if (endOfFrame) {
      // No frame check here: a wait begun during Update ends in the same frame. One begun in this
      // pass holds until the next, as each id is visited once.
      resume = promise.waitKind == RoutineWaitKind::EndOfFrame;
    } else if (entry.frameRegistered < frame) {
      // A wait begun in frame 10 is first looked at in frame 11, so the step during which it began
      // does not count towards its seconds. With steps of 0.05, a wait of 0.1 ends in frame 12.
      switch (promise.waitKind) {
        case RoutineWaitKind::None:  // an awaitable of our own kind never leaves None; treat as a frame
        case RoutineWaitKind::NextFrame:
          resume = true;
          break;
        case RoutineWaitKind::ScaledSeconds:
          entry.remaining -= Time::deltaTime();
          resume = entry.remaining <= kWaitTolerance;
          break;
        case RoutineWaitKind::RealSeconds:
          entry.remaining -= Time::unscaledDeltaTime();
          resume = entry.remaining <= kWaitTolerance;
          break;
        case RoutineWaitKind::Until:
          try {
            resume = !promise.waitUntil || promise.waitUntil();
          } catch (const std::exception& e) {
            Log::Error("Routine {0}: its wait condition threw: {1}", id, e.what());
            // This frees the entry and its promise, so the loop must go on without touching
            // either.
            StopRoutine(id);
            continue;
          }
          break;
        case RoutineWaitKind::EndOfFrame:
        case RoutineWaitKind::Routine:
          break;
      }
    }
    if (resume) ResumeRoutine(id, leaf);
  }
}

// The handle is the innermost routine, while the entry holds the outermost. The entry reference
// stays valid because the stopping code leaves running entries in the map.
void World::ResumeRoutine(int id, Routine::Handle handle) {
  Impl& s = *impl_;
  {
    Impl::RoutineEntry& entry = s.routines.at(id);
    entry.running = true;
    // The old wait is cleared first, so what the promise holds after resuming belongs to the next
    // await.
    handle.promise().waitKind = RoutineWaitKind::None;
    handle.promise().waitUntil = nullptr;
    handle.resume();
    // Finished nested routines hand control back to the routine awaiting them.
    while (!entry.stopped && !entry.routine.done()) {
      Routine::Handle leaf = Leaf(entry.routine.handle());
      auto& promise = leaf.promise();
      // A leaf of this kind has a finished nested routine. It is resumed at once, without waiting
      // a frame, and if it finishes too, the next turn reaches the routine above it.
      if (promise.waitKind == RoutineWaitKind::Routine) {
        promise.waitKind = RoutineWaitKind::None;
        leaf.resume();
        continue;
      }
      entry.frameRegistered = Time::frameCount();
      entry.remaining = promise.waitSeconds;
      break;
    }
    entry.running = false;
    if (!entry.stopped && !entry.routine.done()) return;
    if (entry.routine.done() && entry.routine.handle().promise().error) {
      // A stopped routine's owner may be gone already.
      std::string where = !entry.stopped && entry.owner && entry.owner->gameObject_
                              ? " on '" + entry.owner->gameObject_->name() + "'"
                              : "";
      Log::Error("Routine {0}{1} failed: {2}", id, where, DescribeError(entry.routine.handle().promise().error));
    }
  }
  // The entry leaves the map before the coroutine frame is destroyed on return, so destructors in
  // the frame see it already gone.
  auto it = s.routines.find(id);
  Routine doomed = std::move(it->second.routine);
  s.routines.erase(it);
}

}  // namespace Corvel::Platform
