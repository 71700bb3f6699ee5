// DataTableBase: what every data table has regardless of its row class: its names, its row
// count, and the two file readers. Reading is all-or-nothing: when any row fails (parser
// false or throws, a duplicate id, a broken frame) no row of that read is added, and the
// error names the table and the row.
//   Text: lines end at CR, LF or CR LF; empty lines and lines starting with '#' are skipped;
//   each other line is one row for the row's text parser.
//   Binary: no header or trailer; a sequence of records, each the row's byte length as a
//   7-bit encoded integer followed by exactly that many bytes for the row's binary parser.
//   The next record starts after the declared length, whatever the parser consumed.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/framework/IDataRow.h"
#include "platform/framework/RowStore.h"

namespace Corvel::Platform::Framework {

class DataTableComponent;

class DataTableBase {
 public:
  DataTableBase(std::string rowClassName, std::string name)
      : rowClassName_(std::move(rowClassName)), name_(std::move(name)) {}
  virtual ~DataTableBase() = default;
  DataTableBase(const DataTableBase&) = delete;
  DataTableBase& operator=(const DataTableBase&) = delete;

  // Registered row class name ("Corvel.DRUnit").
  const std::string& rowClassName() const { return rowClassName_; }
  // Table name; empty for the unnamed table of a row class.
  const std::string& name() const { return name_; }
  // "Corvel.DRUnit" or "Corvel.DRUnit.Alt": how errors name the table.
  std::string fullName() const { return name_.empty() ? rowClassName_ : rowClassName_ + "." + name_; }
  virtual std::type_index rowType() const = 0;
  virtual int Count() const = 0;
  virtual bool HasDataRow(int id) const = 0;
  // The row of an id as its interface; null when absent.
  virtual const IDataRow* GetDataRowBase(int id) const = 0;
  // Every row in file order, as its interface (for tools and checks that know no row type).
  virtual void ForEachDataRow(const std::function<void(const IDataRow&)>& visit) const = 0;
  virtual void RemoveAllDataRows() = 0;

  // Loads the asset through the component that made the table: ".bytes" assets are read as
  // binary rows, others as text; then LoadDataTableSuccessEventArgs or
  // LoadDataTableFailureEventArgs is fired with the user data.
  void ReadData(const std::string& assetName, UserData userData = {}, int priority = 0);

  // `error`, when given, receives the reason of a failure (also logged). The rows look into a
  // copy of the input that the table keeps; given a vector to take over, no copy is made.
  bool ParseData(std::string_view text, const UserData& userData = {}, std::string* error = nullptr);
  bool ParseBytes(std::span<const std::uint8_t> bytes, const UserData& userData = {}, std::string* error = nullptr);
  bool ParseBytes(std::vector<std::uint8_t>&& bytes, const UserData& userData = {}, std::string* error = nullptr);
  // The rows look into `bytes` as they are, and the table keeps `owner` (which holds them) alive.
  bool ParseBytes(std::span<const std::uint8_t> bytes, std::shared_ptr<const void> owner, const UserData& userData = {},
                  std::string* error = nullptr);

  // 7-bit encoded 32-bit integer at `offset` (advanced past it): 7 value bits per byte, lowest
  // group first, bit 7 set when another byte follows, at most 5 bytes. None when truncated or
  // longer than 5 bytes.
  static std::optional<std::int32_t> Read7BitEncodedInt(std::span<const std::uint8_t> bytes, std::size_t& offset) {
    // Row lengths under 128 are one byte: that case first.
    if (offset < bytes.size() && (bytes[offset] & 0x80) == 0) return bytes[offset++];
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
      if (offset >= bytes.size()) return std::nullopt;
      const std::uint8_t b = bytes[offset++];
      value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) return static_cast<std::int32_t>(value);
    }
    return std::nullopt;
  }

 protected:
  // The rows of one read are made in a staging area of the row type and join the table only
  // once the whole read has succeeded.
  // Drops what is staged and makes room for `expectedRows`.
  virtual void StartStaging(std::size_t expectedRows) = 0;
  // A fresh row after the staged ones, for the parser to fill.
  virtual IDataRow& StageRow() = 0;
  // Where a binary read stopped: the record's index and the byte its frame starts at; `reason`
  // is what follows "failed to parse" in the error, or none when the frame itself is broken.
  struct BinaryStop {
    std::size_t index = 0;
    std::size_t start = 0;
    std::optional<std::string> reason;
  };
  // Parses the records framed in `bytes` into fresh staged rows, in order, checking each frame
  // as it comes to it, and stops at the first broken frame or failed row: none when all parsed.
  virtual std::optional<BinaryStop> StageBinaryRows(std::span<const std::uint8_t> bytes, const UserData& userData,
                                                    RowStore& store) = 0;
  // About how many records `bytes` frames, from the lengths of the first few, a little over so
  // that records turning somewhat shorter down the file still fit (the staged array grows if
  // they do not): the rows are staged without a first pass over the frames. Exact for a short
  // table.
  static std::size_t EstimateRecords(std::span<const std::uint8_t> bytes);

  // Runs one row parser: none when it succeeded, else what follows "failed to parse" in the
  // error. Texts are only made for a failure, so a good table costs no string work.
  template <typename Parse>
  static std::optional<std::string> RowFailure(const Parse& parse) {
    try {
      if (parse()) return std::nullopt;
    } catch (const std::exception& e) {
      return std::string(": ") + e.what();
    } catch (...) {
    }
    return std::string(".");
  }
  virtual void DropStaged() = 0;
  // The ids of the rows being staged, noted while each row is at hand. They are only needed
  // until the read commits, so one list a thread serves every table.
  static std::vector<int>& StagedIds();
  virtual int StagedId(std::size_t index) const = 0;
  // Adds the staged rows, with the store they look into, when their ids are unique among
  // themselves and the table; else adds nothing and gives the index of the first staged row
  // whose id is taken.
  virtual std::optional<std::size_t> CommitStaged(RowStore&& store) = 0;

 private:
  friend class DataTableComponent;
  bool Fail(const std::string& message, std::string* error) const;
  bool FailRow(const std::string& where, const std::string& reason, std::string* error);
  // Commits the staged rows, or fails naming the first repeated id at `where(index)`.
  template <typename Where>
  bool Finish(const Where& where, RowStore&& store, std::string* error);
  bool ParseKeptBytes(std::span<const std::uint8_t> bytes, RowStore&& store, const UserData& userData,
                      std::string* error);

  std::string rowClassName_;
  std::string name_;
  DataTableComponent* component_ = nullptr;
  // Made when the table first reads through its component, whose callbacks may outlive it.
  std::shared_ptr<bool> alive_;
};

}  // namespace Corvel::Platform::Framework
