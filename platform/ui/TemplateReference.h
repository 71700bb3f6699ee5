// TemplateReference: resolves what a component's template fields point at, in OnTemplateLinked
// (when the whole tree exists).
//
// Object paths ("Fill Area/Fill") are looked up from the component's own object first, then
// from each ancestor outwards; the first object where the whole path resolves wins. So a path
// written relative to the template root resolves from anywhere inside the template, and so
// does one relative to the component's object. Failing that, a path may start with the name of
// the object or of an ancestor ("Form", "Form/Panel/Ok"), which is how the template root itself
// is named. "" or a missing key is no object; "." is the component's own object.
//
// Persistent calls ("onClick": [{"target": "path", "method": "Type.Method"}], or just
// "Type.Method" as a string) name a method registered with ComponentRegistry::RegisterMethod.
// The call runs on the component of exactly that registered type on the target object; with no
// target, on the nearest such component on the own object or an ancestor (a form's handler on
// the form root). A call whose method, target or component cannot be found is logged and
// dropped; a call whose target has since been destroyed does nothing.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/engine/GameObject.h"

namespace Corvel::Platform {

class Component;
class RectTransform;

class TemplateReference {
 public:
  static GameObject* FindObject(const Component& from, const std::string& path);
  // The object at fields[key]; null (logged when the key is present but does not resolve).
  static GameObject* ReadObject(const Component& from, const Json& fields, const std::string& key);
  // The component of type T on the object at fields[key]; null (logged) when absent.
  template <typename T>
  static T* ReadComponent(const Component& from, const Json& fields, const std::string& key) {
    GameObject* object = ReadObject(from, fields, key);
    if (!object) return nullptr;
    T* found = object->GetComponent<T>();
    if (!found) LogMissingComponent(from, key, typeid(T).name());
    return found;
  }
  static RectTransform* ReadRect(const Component& from, const Json& fields, const std::string& key);

  // The component of the registered type name on an object; null when none.
  static Component* FindComponentByTypeName(const GameObject& object, const std::string& typeName);
  // Resolves the persistent calls listed at fields[key].
  static std::vector<std::function<void()>> ReadPersistentCalls(const Component& from, const Json& fields,
                                                                const std::string& key);

 private:
  static void LogMissingComponent(const Component& from, const std::string& key, const char* typeName);
};

}  // namespace Corvel::Platform
