#include "platform/framework/DataRowRegistry.h"

#include <unordered_map>

#include "platform/core/Log.h"

namespace Corvel::Platform::Framework {
namespace {

// Looked up by a view of the name without making a string of it.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Every table made looks its row class up here, so the lookup is a hash, not a tree walk
// comparing the long shared "Corvel.DR" prefix.
std::unordered_map<std::string, DataRowRegistry::Entry, NameHash, std::equal_to<>>& Entries() {
  static std::unordered_map<std::string, DataRowRegistry::Entry, NameHash, std::equal_to<>> entries;
  return entries;
}

}  // namespace

void DataRowRegistry::Add(std::string name, Entry entry) {
  auto& entries = Entries();
  if (entries.find(name) != entries.end()) Log::Warning("Data row class '{0}' is registered twice; the last one wins.", name);
  entries.insert_or_assign(std::move(name), std::move(entry));
}

std::unique_ptr<IDataRow> DataRowRegistry::Create(std::string_view name) {
  const Entry* entry = Find(name);
  return entry ? entry->createRow() : nullptr;
}

const DataRowRegistry::Entry* DataRowRegistry::Find(std::string_view name) {
  auto it = Entries().find(name);
  return it == Entries().end() ? nullptr : &it->second;
}

std::string DataRowRegistry::NameOf(std::type_index rowType) {
  // The first in name order, should a type be registered under more than one name.
  const std::string* found = nullptr;
  for (const auto& [name, entry] : Entries())
    if (entry.rowType == rowType && (found == nullptr || name < *found)) found = &name;
  return found ? *found : std::string();
}

}  // namespace Corvel::Platform::Framework
