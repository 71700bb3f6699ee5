// LogicRegistry<TBase>: the logic classes (entity logics, item logics) the game can show by name
// or by type, each with its factory. One registry per base class; classes register themselves
// at start-up with CORVEL_REGISTER_ENTITY_LOGIC / CORVEL_REGISTER_ITEM_LOGIC.
#pragma once
#include <map>
#include <string>
#include <typeindex>

#include "platform/framework/LogicType.h"

namespace Corvel::Platform::Framework {

template <typename TBase>
class LogicRegistry {
 public:
  static LogicRegistry& Instance() {
    static LogicRegistry registry;
    return registry;
  }

  template <typename T>
  void Register(const std::string& name) {
    static_assert(std::is_base_of_v<TBase, T>);
    LogicType type = LogicType::Of<T>(name);
    byType_.insert_or_assign(type.type, name);
    byName_.insert_or_assign(name, std::move(type));
  }
  // Null when unknown.
  const LogicType* Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
  }
  const LogicType* Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : Find(it->second);
  }

 private:
  std::map<std::string, LogicType> byName_;
  std::map<std::type_index, std::string> byType_;
};

}  // namespace Corvel::Platform::Framework

#define CORVEL_LOGIC_CONCAT_INNER(a, b) a##b
#define CORVEL_LOGIC_CONCAT(a, b) CORVEL_LOGIC_CONCAT_INNER(a, b)
// Registers Type (under its own name) in the registry of Base at static-initialisation time.
#define CORVEL_REGISTER_LOGIC(Base, Type)                                                 \
  namespace {                                                                             \
  const bool CORVEL_LOGIC_CONCAT(corvelLogicRegistered_, Type) = [] {                     \
    ::Corvel::Platform::Framework::LogicRegistry<Base>::Instance().Register<Type>(#Type); \
    return true;                                                                          \
  }();                                                                                    \
  }
