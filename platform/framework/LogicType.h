// LogicType: a logic class the entity or item component can put on an instance: its run-time
// type, a readable name for messages and a factory. An empty LogicType (type void) means "no
// class asked for": the instance keeps the logic its template carries, or gets the base logic.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Corvel::Platform::Framework {

class InstanceLogic;

struct LogicType {
  std::type_index type = typeid(void);
  std::string name;
  std::function<std::unique_ptr<InstanceLogic>()> create;  // may be empty: the template must carry it

  bool empty() const { return type == typeid(void); }

  template <typename T>
  static LogicType Of(std::string name = {}) {
    static_assert(std::is_base_of_v<InstanceLogic, T> && std::is_default_constructible_v<T>);
    return LogicType{typeid(T), name.empty() ? ReadableName(typeid(T).name()) : std::move(name),
                     [] { return std::unique_ptr<InstanceLogic>(std::make_unique<T>()); }};
  }
  // A class known only by type: usable when the template carries it.
  static LogicType Unregistered(std::type_index type) { return LogicType{type, ReadableName(type.name()), {}}; }
  // Demangled type name ("Corvel::EntityUnit").
  static std::string ReadableName(const char* mangledName);
};

}  // namespace Corvel::Platform::Framework
