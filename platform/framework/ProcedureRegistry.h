// ProcedureRegistry: procedure classes by name ("Corvel.ProcedureLaunch"), so the procedure
// list and the scene rows can name them. Register at static-initialisation time with
//   CORVEL_REGISTER_PROCEDURE(ProcedureLaunch, "Corvel.ProcedureLaunch")
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Corvel::Platform::Framework {

class ProcedureBase;

class ProcedureRegistry {
 public:
  using Factory = std::function<std::unique_ptr<ProcedureBase>()>;

  template <typename T>
  static void Register(std::string name) {
    Add(std::move(name), typeid(T), [] { return std::unique_ptr<ProcedureBase>(new T()); });
  }
  // Null when the name is unknown.
  static std::unique_ptr<ProcedureBase> Create(std::string_view name);
  static std::optional<std::type_index> FindType(std::string_view name);
  static bool Has(std::string_view name) { return FindType(name).has_value(); }
  // Registered name of a type; empty when unregistered.
  static std::string NameOf(std::type_index type);

 private:
  static void Add(std::string name, std::type_index type, Factory factory);
};

}  // namespace Corvel::Platform::Framework

#define CORVEL_REGISTER_PROCEDURE(Type, Name)                                     \
  namespace {                                                                     \
  const bool corvelProcedureRegistered_##Type = [] {                              \
    ::Corvel::Platform::Framework::ProcedureRegistry::Register<Type>(Name);       \
    return true;                                                                  \
  }();                                                                            \
  }
