// DataRow: base of the game's table rows. It keeps the id, gives the rows' shared text and
// binary forms (for the table compiler) and the hook that builds keyed property arrays.
#pragma once
#include <atomic>
#include <cstdint>
#include <span>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/RowColumn.h"
#include "platform/framework/DataRowBase.h"

namespace Corvel {

template <typename Row>
struct RowCodec;

class DataRow : public Platform::Framework::DataRowBase {
 public:
  ~DataRow() override { Release(ownStore_); }
  int Id() const override { return m_Id; }

  // A row parsed on its own (tools, checks) keeps its own copy of the input to look into.
  bool ParseDataRow(std::string_view dataRowString, const Platform::UserData& userData) final {
    return ParseKeptDataRow(OwnStore().KeepCopy(dataRowString), userData, OwnStore());
  }
  bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const Platform::UserData& userData) final {
    return ParseKeptDataRow(OwnStore().KeepCopy(dataRowBytes), userData, OwnStore());
  }

  // Every row class parses in place (its RowCodec).
  bool ParseKeptDataRow(std::string_view dataRowString, const Platform::UserData& userData,
                        Platform::Framework::RowStore& store) override = 0;
  bool ParseKeptDataRow(std::span<const std::uint8_t> dataRowBytes, const Platform::UserData& userData,
                        Platform::Framework::RowStore& store) override = 0;

  // The row in the binary table form (without the record's length prefix).
  virtual std::vector<std::uint8_t> ToBytes() const = 0;
  // The row as a text line: column 0 empty, the id, each property at its column, skipped ones empty.
  virtual std::string ToText() const = 0;
  // The properties after the id, in binary order.
  virtual std::vector<ColumnInfo> Describe() const = 0;

 protected:
  DataRow() = default;
  DataRow(const DataRow& other) : DataRowBase(other), ownStore_(Retain(other.ownStore_)), m_Id(other.m_Id) {}
  DataRow(DataRow&& other) noexcept
      : DataRowBase(other), ownStore_(std::exchange(other.ownStore_, nullptr)), m_Id(other.m_Id) {}
  DataRow& operator=(const DataRow& other) {
    if (this != &other) {
      Release(std::exchange(ownStore_, Retain(other.ownStore_)));
      m_Id = other.m_Id;
    }
    return *this;
  }
  DataRow& operator=(DataRow&& other) noexcept {
    if (this != &other) {
      Release(std::exchange(ownStore_, std::exchange(other.ownStore_, nullptr)));
      m_Id = other.m_Id;
    }
    return *this;
  }

  // Runs last in both parsers; rows with keyed arrays build them here.
  virtual void GeneratePropertyArray() {}

  template <typename Row>
  friend struct RowCodec;

  // A new store of the row's own, for a copy that is to stop depending on its original's.
  Platform::Framework::RowStore& FreshOwnStore() {
    Release(std::exchange(ownStore_, new SharedStore));
    return ownStore_->store;
  }

 private:
  // A store shared by a row and its copies, so a copy still looks into live text; earlier
  // parses' input is kept too. Counted by hand: rows a table keeps have none, and then pay one
  // pointer for it instead of a shared pointer's two.
  struct SharedStore {
    Platform::Framework::RowStore store;
    std::atomic<int> users{1};
  };
  static SharedStore* Retain(SharedStore* shared) {
    if (shared) shared->users.fetch_add(1, std::memory_order_relaxed);
    return shared;
  }
  static void Release(SharedStore* shared) {
    if (shared && shared->users.fetch_sub(1, std::memory_order_acq_rel) == 1) delete shared;
  }
  Platform::Framework::RowStore& OwnStore() {
    if (!ownStore_) ownStore_ = new SharedStore;
    return ownStore_->store;
  }
  // Before the id, so a row class's first 4-byte column packs in beside it.
  SharedStore* ownStore_ = nullptr;

 protected:
  int m_Id = 0;
};

}  // namespace Corvel
