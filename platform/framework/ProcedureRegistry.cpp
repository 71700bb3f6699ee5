/*
 * Keeps one process-wide table from registered name to procedure type and factory. Add fills it,
 * Create and FindType look a name up, and NameOf searches it the other way.
 */
#include "platform/framework/ProcedureRegistry.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/framework/ProcedureBase.h"

namespace Corvel::Platform::Framework {
namespace {

struct Registered {
  std::type_index type;
  ProcedureRegistry::Factory factory;
};

// A function-local static is built on first use, so registrations running during static
// initialisation find it ready whatever their order. std::less<> allows lookup by string_view
// without building a string.
std::map<std::string, Registered, std::less<>>& Entries() {
  static std::map<std::string, Registered, std::less<>> entries;
  return entries;
}

}  // namespace

void ProcedureRegistry::Add(std::string name, std::type_index type, Factory factory) {
  auto& entries = Entries();
  if (entries.count(name) > 0) Log::Warning("Procedure '{0}' is registered twice; the last one wins.", name);
  entries.insert_or_assign(std::move(name), Registered{type, std::move(factory)});
}

std::unique_ptr<ProcedureBase> ProcedureRegistry::Create(std::string_view name) {
  auto it = Entries().find(name);
  if (it == Entries().end()) return nullptr;
  return it->second.factory();
}

std::optional<std::type_index> ProcedureRegistry::FindType(std::string_view name) {
  auto it = Entries().find(name);
  if (it == Entries().end()) return std::nullopt;
  return it->second.type;
}

std::string ProcedureRegistry::NameOf(std::type_index type) {
  // A linear walk in name order: a class registered under two names yields the alphabetically
  // first.
  for (const auto& [name, entry] : Entries())
    if (entry.type == type) return name;
  return {};
}

}  // namespace Corvel::Platform::Framework
