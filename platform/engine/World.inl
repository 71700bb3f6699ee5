// Template bodies of World's searches by type.
#pragma once

namespace Corvel::Platform {

// Roots in order, each depth first; objects waiting to be destroyed are skipped.
template <typename T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (GameObject* root : RootObjects()) {
    T* found = nullptr;
    root->ForEachInHierarchy(
        [&found](GameObject& object) {
          if (found || object.IsDestroyed()) return;
          found = object.GetComponent<T>();
        },
        includeInactive);
    if (found) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> all;
  for (GameObject* root : RootObjects())
    root->ForEachInHierarchy(
        [&all](GameObject& object) {
          if (object.IsDestroyed()) return;
          for (auto& c : object.components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) all.push_back(t);
        },
        includeInactive);
  return all;
}

}  // namespace Corvel::Platform
