/*
 * Keeps one process-wide list of callbacks and calls them in order of registration when an object
 * changes parent.
 */
#include "platform/engine/HierarchyListeners.h"

#include <utility>
#include <vector>

namespace Corvel::Platform {

namespace {
struct Listener {
  int id;
  HierarchyListeners::ParentChanged call;
};
// A function static is built on first use, so listeners can be added even during static
// initialisation.
std::vector<Listener>& Listeners() {
  static std::vector<Listener> listeners;
  return listeners;
}
}  // namespace

int HierarchyListeners::AddParentChanged(ParentChanged listener) {
  static int next = 0;
  Listeners().push_back({++next, std::move(listener)});
  return next;
}

void HierarchyListeners::Remove(int id) {
  std::erase_if(Listeners(), [id](const Listener& l) { return l.id == id; });
}

void HierarchyListeners::NotifyParentChanged(GameObject& object) {
  // Walks the live list, so a listener must not add or remove listeners from within its call.
  for (const Listener& listener : Listeners()) listener.call(object);
}

}  // namespace Corvel::Platform
