// DataRow: base of the game's table rows. It keeps the id, gives the rows' shared text and
// binary forms (for the table compiler) and the hook that builds keyed property arrays.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "data/rows/RowColumn.h"
#include "platform/framework/DataRowBase.h"

namespace Corvel {

template <typename Row>
struct RowCodec;

class DataRow : public Platform::Framework::DataRowBase {
 public:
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
  // Runs last in both parsers; rows with keyed arrays build them here.
  virtual void GeneratePropertyArray() {}

  template <typename Row>
  friend struct RowCodec;
  int m_Id = 0;

  // A new store of the row's own, for a copy that is to stop depending on its original's.
  Platform::Framework::RowStore& FreshOwnStore() {
    ownStore_ = std::make_shared<Platform::Framework::RowStore>();
    return *ownStore_;
  }

 private:
  // Shared, so a copy of the row still looks into live text; earlier parses' input is kept too.
  Platform::Framework::RowStore& OwnStore() {
    if (!ownStore_) ownStore_ = std::make_shared<Platform::Framework::RowStore>();
    return *ownStore_;
  }
  std::shared_ptr<Platform::Framework::RowStore> ownStore_;
};

}  // namespace Corvel
