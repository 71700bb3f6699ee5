// DataModuleRegistry: data module types by name ("Corvel.Data.DataSound"), so the data
// component can build its modules from a configured list of type names. Register at
// static-initialisation time with
//   CORVEL_REGISTER_DATA_MODULE(DataSound, "Corvel.Data.DataSound")
// (the unqualified class name, inside its own namespace).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "shell/entry/IDataModule.h"

namespace Corvel {

class DataModuleRegistry {
 public:
  using Factory = std::function<std::unique_ptr<IDataModule>()>;

  template <typename T>
  static void Register(std::string name) {
    Add(std::move(name), [] { return std::make_unique<T>(); });
  }
  static void Add(std::string name, Factory factory);
  // Null when the name is unknown.
  static std::unique_ptr<IDataModule> Create(std::string_view name);
  static bool Has(std::string_view name);
};

}  // namespace Corvel

#define CORVEL_REGISTER_DATA_MODULE(Type, Name)         \
  namespace {                                           \
  const bool corvelDataModuleRegistered_##Type = [] {   \
    ::Corvel::DataModuleRegistry::Register<Type>(Name); \
    return true;                                        \
  }();                                                  \
  }
