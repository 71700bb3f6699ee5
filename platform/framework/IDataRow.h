// IDataRow: one row of a data table. A row class parses one text line (TAB columns) or the
// bytes of one binary row; it returns false or throws when the row is malformed, and either
// fails the whole table. Rows never change after parsing.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/UserData.h"
#include "platform/framework/RowStore.h"

namespace Corvel::Platform::Framework {

class IDataRow {
 public:
  virtual ~IDataRow() = default;
  virtual int Id() const = 0;
  virtual bool ParseDataRow(std::string_view dataRowString, const UserData& userData) = 0;
  // Exactly the row's bytes, without the length prefix that frames it in the file.
  virtual bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const UserData& userData) = 0;

  // The same for a row a table keeps: the input lies in `store`, which outlives the row, so
  // the row may look into the input and put what it decodes in the store instead of copying.
  // By default the parsers above run.
  virtual bool ParseKeptDataRow(std::string_view dataRowString, const UserData& userData, RowStore&) {
    return ParseDataRow(dataRowString, userData);
  }
  virtual bool ParseKeptDataRow(std::span<const std::uint8_t> dataRowBytes, const UserData& userData, RowStore&) {
    return ParseDataRow(dataRowBytes, userData);
  }
};

}  // namespace Corvel::Platform::Framework
