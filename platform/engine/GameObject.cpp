/*
 * Works out whether scene nodes are active and attaches and detaches their components. The
 * effective state combines an object's own flag with those of its ancestors and is cached against
 * the world's hierarchy version, so a change of flag or parent must move that version on.
 * SetActive and AttachComponent turn the state into component callbacks through
 * ComponentLifecycle. Since callbacks and visitors can alter the tree, the loops copy their
 * pointer lists and ask the world whether an object is alive before using it.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/ComponentLifecycle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {
// Shared by all worlds, so objects of different engines get different ids too.
int nextInstanceId = 1;
}

GameObject::GameObject(World& world, std::string name, bool rect)
    : world_(&world), name_(std::move(name)), instanceId_(nextInstanceId++) {
  transform_.reset(rect ? new RectTransform(*this) : new Transform(*this));
}

// Defined here because the header only forward-declares Transform, and unique_ptr needs the
// complete type to delete it.
GameObject::~GameObject() = default;

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_.get()); }

bool GameObject::activeInHierarchy() const {
  const std::uint64_t version = world_->hierarchyVersion();
  // activeKnown_ is needed because activeVersion_ starts at 0, which alone could pass for a real
  // version.
  if (activeKnown_ && activeVersion_ == version) return activeCached_;
  bool active = true;
  for (const Transform* t = transform_.get(); t && active; t = t->parent()) active = t->gameObject().activeSelf_;
  activeCached_ = active;
  activeKnown_ = true;
  activeVersion_ = version;
  return active;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes, as the old state can't be worked out afterwards.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  // Makes cached states stale for this object and its descendants; without it the next step could
  // read the old value and skip the callbacks.
  world_->TouchHierarchy();
  PropagateActiveChange(wasActive);
}

void GameObject::PropagateActiveChange(bool wasActive) {
  bool nowActive = activeInHierarchy();
  // Under an inactive parent the state is false before and after, so switching the flag there runs
  // no callbacks.
  if (nowActive == wasActive) return;
  // The objects whose state flips with this one: every descendant reached through active selves.
  std::vector<GameObject*> affected;
  // A child whose own flag is off is inactive either way, so its whole subtree is left out.
  std::function<void(GameObject&)> collect = [&](GameObject& object) {
    affected.push_back(&object);
    for (Transform* child : object.transform_->children())
      if (child->gameObject().activeSelf_) collect(child->gameObject());
  };
  collect(*this);
  // Parent first. Callbacks may change the hierarchy, so each object is checked again.
  for (GameObject* object : affected) {
    if (!world_->IsAlive(object) || object->activeInHierarchy() != nowActive) continue;
    // Copied because a callback may attach components and reallocate the list. One added that way
    // is not in the copy; AttachComponent activates it itself.
    std::vector<Component*> components;
    for (auto& c : object->components_) components.push_back(c.get());
    for (Component* c : components) {
      if (!world_->IsAlive(object) || object->activeInHierarchy() != nowActive) break;
      if (nowActive)
        ComponentLifecycle::Activate(*c);
      else
        ComponentLifecycle::Deactivate(*c);
    }
  }
}

// A handle set on a child has no effect while it has a parent.
int GameObject::sceneHandle() const { return transform_->root()->gameObject().sceneHandle_; }

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  world_->NotifyCreated(raw);
  // Comes after ownership and gameObject_ are set, so callbacks find the component in place. On an
  // inactive object, activation waits for PropagateActiveChange.
  if (activeInHierarchy()) ComponentLifecycle::Activate(*raw);
  return raw;
}

void GameObject::DestroyComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
  if (it == components_.end() || component->destroyed_) return;
  // GetComponent skips the component from here on, though the world removes it later. Null,
  // foreign and already destroyed components have returned above.
  component->destroyed_ = true;
  world_->DeferComponentDestroy(*this, component);
}

void GameObject::ForEachInHierarchy(const std::function<void(GameObject&)>& visit, bool includeInactive) {
  if (!includeInactive && !activeInHierarchy()) return;
  // Taken up front so the walk need not read it from an object that a visit has destroyed.
  World& world = *world_;
  std::function<void(GameObject&)> walk = [&](GameObject& object) {
    visit(object);
    if (!world.IsAlive(&object)) return;
    std::vector<GameObject*> children;
    for (Transform* child : object.transform_->children()) children.push_back(child->gameObject_);
    for (GameObject* child : children) {
      // An earlier visit may have destroyed or moved it.
      if (!world.IsAlive(child) || !world.IsAlive(&object) || child->transform_->parent() != object.transform_.get()) continue;
      if (includeInactive || child->activeSelf_) walk(*child);
    }
  };
  walk(*this);
}

}  // namespace Corvel::Platform
