#include "platform/framework/DataRowRegistry.h"

#include <map>

#include "platform/core/Log.h"

namespace Corvel::Platform::Framework {
namespace {

std::map<std::string, DataRowRegistry::Entry, std::less<>>& Entries() {
  static std::map<std::string, DataRowRegistry::Entry, std::less<>> entries;
  return entries;
}

}  // namespace

void DataRowRegistry::Add(std::string name, Entry entry) {
  auto& entries = Entries();
  if (entries.count(name) > 0) Log::Warning("Data row class '{0}' is registered twice; the last one wins.", name);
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
  for (const auto& [name, entry] : Entries())
    if (entry.rowType == rowType) return name;
  return {};
}

}  // namespace Corvel::Platform::Framework
