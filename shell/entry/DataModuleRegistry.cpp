/*
 * Keeps one process-wide map from type name to factory, which Add fills and Create and Has read.
 */
#include "shell/entry/DataModuleRegistry.h"

#include <map>

#include "platform/core/Log.h"

namespace Corvel {
namespace {

// A function-local static is built on first use, so registrations made during static
// initialisation work whatever order the source files initialise in. std::less<> allows lookup by
// string_view without making a string.
std::map<std::string, DataModuleRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, DataModuleRegistry::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

void DataModuleRegistry::Add(std::string name, Factory factory) {
  auto& factories = Factories();
  if (factories.count(name) > 0)
    Platform::Log::Warning("Data module type '{0}' is registered twice; the last one wins.", name);
  factories.insert_or_assign(std::move(name), std::move(factory));
}

std::unique_ptr<IDataModule> DataModuleRegistry::Create(std::string_view name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second();
}

bool DataModuleRegistry::Has(std::string_view name) { return Factories().find(name) != Factories().end(); }

}  // namespace Corvel
