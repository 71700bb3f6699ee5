// RowColumn: one property of a table row: its text column, its name and the member it fills.
// A row class lists its columns once; RowCodec reads and writes both row forms from that list.
#pragma once
#include <variant>

#include "data/rows/RowSpan.h"

namespace Corvel {

enum class ColumnKind { Int, Float, Bool, String, IntArray };

// What a column is, without the row type (for tools and checks).
struct ColumnInfo {
  int textColumn;
  const char* name;
  ColumnKind kind;
};

template <typename Row>
struct RowColumn {
  // Texts and arrays look into the store of the table read that made the row.
  using Member =
      std::variant<int Row::*, float Row::*, bool Row::*, RowSpan<char> Row::*, RowSpan<int> Row::*>;
  int textColumn;
  const char* name;
  Member member;

  ColumnInfo Info() const {
    static constexpr ColumnKind kinds[] = {ColumnKind::Int, ColumnKind::Float, ColumnKind::Bool, ColumnKind::String,
                                           ColumnKind::IntArray};
    return {textColumn, name, kinds[member.index()]};
  }
};

}  // namespace Corvel
