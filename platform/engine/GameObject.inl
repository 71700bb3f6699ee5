// Template bodies of GameObject's component searches.
#pragma once
#include "platform/engine/Transform.h"

namespace Corvel::Platform {

// Depth first, this object first; inactive objects (and what is under them) are skipped unless
// includeInactive.
template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  const_cast<GameObject*>(this)->ForEachInHierarchy(
      [&found](GameObject& object) {
        for (auto& c : object.components_)
          if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
      },
      includeInactive);
  return found;
}

// This object first, then each parent up to the root, whatever their active state.
template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_.get(); t; t = t->parent())
    if (T* found = t->gameObject().template GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace Corvel::Platform
