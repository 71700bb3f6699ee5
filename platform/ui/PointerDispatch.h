// PointerDispatch: delivers a pointer event to the components that handle it. An event is
// delivered to every active and enabled component of the handler interface on one object;
// bubbling looks for that object from the hit object upwards, up to the outermost canvas (or
// the hierarchy root outside canvases). A handler that throws is logged and the others still run.
#pragma once
#include <exception>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class PointerDispatch {
 public:
  template <typename Handler>
  static bool HasHandler(const GameObject& object) {
    for (const auto& component : object.components())
      if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
    return false;
  }

  // The object from `start` upwards that handles the event; null when none does.
  template <typename Handler>
  static GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* object : BubbleChain(start))
      if (HasHandler<Handler>(*object)) return object;
    return nullptr;
  }

  // Calls `method` on every handler on `target`; false when it has none.
  template <typename Handler>
  static bool Execute(GameObject* target, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    if (!target) return false;
    std::vector<Handler*> handlers;
    std::vector<Component*> owners;
    for (const auto& component : target->components()) {
      if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled()) {
        handlers.push_back(handler);
        owners.push_back(component.get());
      }
    }
    for (size_t i = 0; i < handlers.size(); ++i) {
      // An earlier handler may have switched this one off.
      if (!owners[i]->IsActiveAndEnabled()) continue;
      try {
        (handlers[i]->*method)(data);
      } catch (const std::exception& error) {
        Log::Error("Pointer handler on '{0}' failed: {1}", target->name(), error.what());
      }
    }
    return !handlers.empty();
  }

  // Execute on the handler object found from `start`; returns that object (null when none).
  template <typename Handler>
  static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data,
                                      void (Handler::*method)(PointerEventData&)) {
    GameObject* handler = GetEventHandler<Handler>(start);
    if (handler) Execute<Handler>(handler, data, method);
    return handler;
  }

  // `start` and its ancestors up to the outermost canvas (all ancestors outside canvases).
  static std::vector<GameObject*> BubbleChain(GameObject* start) {
    std::vector<GameObject*> chain;
    size_t limit = 0;
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
      chain.push_back(&t->gameObject());
      if (Canvas* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->enabled()) limit = chain.size();
    }
    if (limit > 0) chain.resize(limit);
    return chain;
  }
};

}  // namespace Corvel::Platform
