/*
 * Keeps the tables in one list and fills them from assets. Both ways of creating a table end in
 * Add, which refuses a second table with the same row type and name and links each accepted table
 * to this component. ReadData hands the reader a callback that runs once the asset has arrived,
 * picks the text or binary parser by the asset's name and reports the outcome as a string, empty
 * for success. The component owns the tables, so the raw pointers it gives out last only until
 * DestroyDataTable or Shutdown.
 */
#include "platform/framework/DataTableComponent.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/LoadDataTableFailureEventArgs.h"
#include "platform/framework/LoadDataTableSuccessEventArgs.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(DataTableComponent)

namespace {

// The length test comes first because a longer suffix would wrap the unsigned subtraction and make
// substr throw. For "Unit.bytes" and ".bytes" the tail starts at 10 - 6 = 4. The comparison is
// case-sensitive, so "Unit.BYTES" is read as text.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A binary table's rows look straight into the asset's bytes and keep the asset alive, so the
// file is held once, not once by the resource cache and again by the table. An asset that is
// not held by a shared pointer (made on the spot) is copied instead.
bool ParseAssetBytes(DataTableBase& table, const Asset& asset, const UserData& data, std::string& error) {
  // Locking weak_from_this gives an empty pointer for an asset without a shared owner, where
  // shared_from_this would throw.
  if (std::shared_ptr<const Asset> owner = asset.weak_from_this().lock())
    return table.ParseBytes(std::span<const std::uint8_t>(asset.bytes()), std::move(owner), data, &error);
  return table.ParseBytes(std::span<const std::uint8_t>(asset.bytes()), data, &error);
}

}  // namespace

DataTableBase* DataTableComponent::CreateDataTable(std::string_view rowClassName, std::string name) {
  const DataRowRegistry::Entry* entry = DataRowRegistry::Find(rowClassName);
  if (entry == nullptr) {
    Log::Error("Can not create data table: no data row class is registered as '{0}'.", rowClassName);
    return nullptr;
  }
  return Add(entry->createTable(std::string(rowClassName), std::move(name)));
}

DataTableBase* DataTableComponent::Add(std::unique_ptr<DataTableBase> table) {
  // The check uses the row type, not the registered class name, so a table made by name and one
  // made by type collide when they hold the same rows. On refusal the new table is destroyed on
  // return, as this function owns it.
  if (Find(table->rowType(), table->name()) != nullptr) {
    Log::Error("Data table '{0}' already exists.", table->fullName());
    return nullptr;
  }
  table->component_ = this;
  tables_.push_back(std::move(table));
  return tables_.back().get();
}

DataTableBase* DataTableComponent::Find(std::type_index rowType, std::string_view name) const {
  for (const auto& table : tables_)
    if (table->rowType() == rowType && table->name() == name) return table.get();
  return nullptr;
}

// Matches the name the table was created with, whereas Find matches the C++ row type.
DataTableBase* DataTableComponent::GetDataTable(std::string_view rowClassName, std::string_view name) const {
  for (const auto& table : tables_)
    if (table->rowClassName() == rowClassName && table->name() == name) return table.get();
  return nullptr;
}

std::vector<DataTableBase*> DataTableComponent::GetAllDataTables() const {
  std::vector<DataTableBase*> all;
  for (const auto& table : tables_) all.push_back(table.get());
  return all;
}

bool DataTableComponent::DestroyDataTable(DataTableBase* table) {
  auto it = std::find_if(tables_.begin(), tables_.end(), [&](const auto& t) { return t.get() == table; });
  if (table == nullptr || it == tables_.end()) return false;
  // Erasing destroys the table and with it the alive_ flag, which is how a read still under way
  // finds out.
  tables_.erase(it);
  return true;
}

void DataTableComponent::ReadData(DataTableBase& table, const std::string& assetName, UserData userData,
                                  int priority) {
  // The table holds the only strong reference to this flag and the callback a weak one, so the
  // flag expires with the table. Later reads of the same table share it.
  if (!table.alive_) table.alive_ = std::make_shared<bool>(true);
  std::weak_ptr<bool> alive = table.alive_;
  DataTableBase* target = &table;
  const bool binary = EndsWith(assetName, ".bytes");
  reader_.Read<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>(
      this, assetName, std::move(userData), priority,
      [alive, target, binary](const Asset& asset, const UserData& data) -> std::string {
        // Must come before any use of target, which dangles once the table is gone. The returned
        // text becomes the failure message.
        if (alive.expired()) return "The data table was destroyed before its data arrived.";
        std::string error;
        bool parsed = binary ? ParseAssetBytes(*target, asset, data, error) : target->ParseData(asset.text(), data, &error);
        return parsed ? std::string() : error;
      });
}

}  // namespace Corvel::Platform::Framework
