// GameObject: a named node of the scene graph with an active flag, a transform, components
// and children. Objects are owned by the World; Destroy takes effect at the end of the frame.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"

namespace Corvel::Platform {

class Transform;
class RectTransform;
class World;

class GameObject {
 public:
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Unique for the run; never reused.
  int instanceId() const { return instanceId_; }
  World& world() const { return *world_; }

  Transform& transform() const { return *transform_; }
  // Null when the object has a plain transform.
  RectTransform* rectTransform() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Runs OnEnable / OnDisable (and Awake on first activation) down the hierarchy at once.
  void SetActive(bool active);

  // Scene the object belongs to (roots carry it; children take their root's); 0 is the first scene.
  int sceneHandle() const;
  void SetSceneHandle(int handle) { sceneHandle_ = handle; }
  bool IsDestroyed() const { return destroyed_; }

  template <typename T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  Component* AttachComponent(std::unique_ptr<Component> component);

  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <typename T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void DestroyComponent(Component* component);

  // Depth-first walk over this object and its descendants.
  void ForEachInHierarchy(const std::function<void(GameObject&)>& visit, bool includeInactive = true);

 private:
  friend class World;
  friend class Transform;
  friend class ComponentLifecycle;
  GameObject(World& world, std::string name, bool rect);
  void PropagateActiveChange(bool wasActive);

  World* world_;
  std::string name_;
  int instanceId_;
  bool activeSelf_ = true;
  // activeInHierarchy as of the world's hierarchy version `activeVersion_` (asked for every
  // component every frame; it only changes when the tree or an active flag does).
  mutable bool activeCached_ = false;
  mutable bool activeKnown_ = false;
  mutable std::uint64_t activeVersion_ = 0;
  bool destroyed_ = false;
  int sceneHandle_ = 0;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Corvel::Platform

#include "platform/engine/GameObject.inl"
