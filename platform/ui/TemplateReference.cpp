/*
 * Resolves the object paths and method names in template fields into live objects, components and
 * callable functions. ReadObject and ReadPersistentCalls both search through FindObject, which
 * starts at the referring component and works up its ancestors; ReadRect builds on ReadObject.
 * What cannot be resolved is logged with the component and field concerned and gives null or is
 * left out, so loading carries on.
 */
#include "platform/ui/TemplateReference.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/GameObjectRef.h"

namespace Corvel::Platform {

GameObject* TemplateReference::FindObject(const Component& from, const std::string& path) {
  if (path.empty()) return nullptr;
  if (path == ".") return &from.gameObject();
  // The nearest ancestor from which the path can be followed wins. This pass runs to the root
  // before names are compared, so a match below any ancestor goes before an ancestor's own name.
  for (const Transform* t = &from.transform(); t; t = t->parent())
    if (Transform* found = t->Find(path)) return &found->gameObject();
  // A path may also start with the name of the object itself or of an ancestor ("Form/Panel").
  for (const Transform* t = &from.transform(); t; t = t->parent()) {
    const std::string& name = t->gameObject().name();
    if (path == name) return &t->gameObject();
    // The slash test makes the name match as a whole segment: "Form" leads into "Form/Panel" but
    // not "Formula/Panel". For "Form/Panel" the search then continues from Form with "Panel". The
    // size test keeps the index within the path.
    if (path.size() > name.size() && path.compare(0, name.size(), name) == 0 && path[name.size()] == '/')
      if (Transform* found = t->Find(std::string_view(path).substr(name.size() + 1))) return &found->gameObject();
  }
  return nullptr;
}

GameObject* TemplateReference::ReadObject(const Component& from, const Json& fields, const std::string& key) {
  // An absent or null field means no reference and is not an error; neither is an empty path
  // further down.
  if (!fields.is_object() || !fields.contains(key) || fields[key].is_null()) return nullptr;
  if (!fields[key].is_string()) {
    Log::Error("'{0}' on '{1}': field '{2}' must be an object path string.", from.TypeName(), from.name(), key);
    return nullptr;
  }
  const std::string path = fields[key].get<std::string>();
  GameObject* found = FindObject(from, path);
  if (!found && !path.empty())
    Log::Error("'{0}' on '{1}': '{2}' path '{3}' does not lead to an object.", from.TypeName(), from.name(), key, path);
  return found;
}

RectTransform* TemplateReference::ReadRect(const Component& from, const Json& fields, const std::string& key) {
  GameObject* object = ReadObject(from, fields, key);
  if (!object) return nullptr;
  RectTransform* rect = object->rectTransform();
  if (!rect) Log::Error("'{0}' on '{1}': '{2}' is not a UI object.", from.TypeName(), from.name(), key);
  return rect;
}

void TemplateReference::LogMissingComponent(const Component& from, const std::string& key, const char* typeName) {
  Log::Error("'{0}' on '{1}': the object at '{2}' has no {3}.", from.TypeName(), from.name(), key, typeName);
}

Component* TemplateReference::FindComponentByTypeName(const GameObject& object, const std::string& typeName) {
  const auto& registry = ComponentRegistry::Instance();
  // Names are compared for equality, with no test for base types, and the first match in component
  // order is returned.
  for (const auto& component : object.components())
    if (registry.NameOf(*component) == typeName) return component.get();
  return nullptr;
}

std::vector<std::function<void()>> TemplateReference::ReadPersistentCalls(const Component& from, const Json& fields,
                                                                          const std::string& key) {
  std::vector<std::function<void()>> calls;
  if (!fields.is_object() || !fields.contains(key)) return calls;
  const Json& list = fields[key];
  if (!list.is_array()) {
    Log::Error("'{0}' on '{1}': '{2}' must be a list of calls.", from.TypeName(), from.name(), key);
    return calls;
  }
  // An entry is either a "Type.Method" string or an object with "method" and an optional "target".
  // Anything else leaves the method empty and is dropped below; the remaining entries keep their
  // order.
  for (const Json& entry : list) {
    std::string method;
    bool hasTarget = false;
    std::string target;
    if (entry.is_string()) {
      method = entry.get<std::string>();
    } else if (entry.is_object()) {
      method = ReadString(entry, "method");
      hasTarget = entry.contains("target") && entry["target"].is_string() && !entry["target"].get<std::string>().empty();
      if (hasTarget) target = entry["target"].get<std::string>();
    }
    // The last dot separates the type from the method, so a type name may contain dots itself:
    // "A.B.Close" gives type "A.B".
    const size_t dot = method.rfind('.');
    const ComponentRegistry::Method* fn = ComponentRegistry::Instance().FindMethod(method);
    if (dot == std::string::npos || !fn) {
      Log::Error("'{0}' on '{1}': {2} call '{3}' names no registered method; dropped.", from.TypeName(), from.name(),
                 key, method.empty() ? entry.dump() : method);
      continue;
    }
    const std::string typeName = method.substr(0, dot);
    GameObject* owner = nullptr;
    if (hasTarget) {
      owner = FindObject(from, target);
      // An explicit target must carry the component itself; its ancestors are not tried.
      if (owner && !FindComponentByTypeName(*owner, typeName)) owner = nullptr;
    } else {
      // Without a target, the nearest object from this one upwards that has the component receives
      // the call.
      for (const Transform* t = &from.transform(); t && !owner; t = t->parent())
        if (FindComponentByTypeName(t->gameObject(), typeName)) owner = &t->gameObject();
    }
    if (!owner) {
      Log::Error("'{0}' on '{1}': no {2} found for {3} call '{4}'{5}; dropped.", from.TypeName(), from.name(), typeName,
                 key, method, hasTarget ? " at '" + target + "'" : std::string());
      continue;
    }
    // Captures a reference to the object and the type name rather than a component pointer, and
    // looks the component up on each call. If the object or component is gone by then, the call
    // does nothing. The method is copied, so the closure does not depend on the registry's
    // pointer.
    calls.push_back([ref = GameObjectRef(owner), typeName, call = *fn] {
      GameObject* object = ref.Get();
      if (!object) return;
      if (Component* component = FindComponentByTypeName(*object, typeName)) call(*component);
    });
  }
  return calls;
}

}  // namespace Corvel::Platform
