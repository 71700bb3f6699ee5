// DataRow: base of the game's table rows. It keeps the id, gives the rows' shared text and
// binary forms (for the table compiler) and the hook that builds keyed property arrays.
#pragma once
#include <cstdint>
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
};

}  // namespace Corvel
