// IDataRow: one row of a data table. A row class parses one text line (TAB columns) or the
// bytes of one binary row; it returns false or throws when the row is malformed, and either
// fails the whole table. Rows never change after parsing.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/UserData.h"

namespace Corvel::Platform::Framework {

class IDataRow {
 public:
  virtual ~IDataRow() = default;
  virtual int Id() const = 0;
  virtual bool ParseDataRow(std::string_view dataRowString, const UserData& userData) = 0;
  // Exactly the row's bytes, without the length prefix that frames it in the file.
  virtual bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const UserData& userData) = 0;
};

}  // namespace Corvel::Platform::Framework
