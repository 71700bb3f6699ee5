// DataTable<T>: the rows of one row class, in file order, found by id. Rows are read-only. Each
// read's rows sit together in one array (made at once, never moved) beside the store they look
// into, indexed in a flat id table; the rows in file order are those arrays one after another.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/framework/DataRowRange.h"
#include "platform/framework/DataTableBase.h"
#include "platform/framework/RowIdIndex.h"
#include "platform/framework/UnfilledRow.h"

namespace Corvel::Platform::Framework {

template <typename T>
class DataTable final : public DataTableBase {
  static_assert(std::is_base_of_v<IDataRow, T>, "a data row class derives from IDataRow");

 public:
  using DataTableBase::DataTableBase;
  // One read's rows, and the store they look into.
  struct Read {
    std::vector<T> rows;
    RowStore store;
  };

  std::type_index rowType() const override { return typeid(T); }
  int Count() const override { return static_cast<int>(count_); }
  bool HasDataRow(int id) const override { return byId_.Find(id) != nullptr; }
  const IDataRow* GetDataRowBase(int id) const override { return byId_.Find(id); }
  void ForEachDataRow(const std::function<void(const IDataRow&)>& visit) const override {
    for (const T* row : GetAllDataRows()) visit(*row);
  }
  // Null when absent.
  const T* GetDataRow(int id) const { return byId_.Find(id); }
  const T* GetDataRow(const std::function<bool(const T&)>& condition) const {
    for (const T* row : GetAllDataRows())
      if (condition(*row)) return row;
    return nullptr;
  }
  // In file order; good until the table's next read or removal.
  DataRowRange<T, Read> GetAllDataRows() const { return DataRowRange<T, Read>(reads_, count_); }
  std::vector<const T*> GetDataRows(const std::function<bool(const T&)>& condition) const {
    std::vector<const T*> found;
    for (const T* row : GetAllDataRows())
      if (condition(*row)) found.push_back(row);
    return found;
  }
  // Null when the table is empty.
  const T* MinIdDataRow() const { return minRow_; }
  const T* MaxIdDataRow() const { return maxRow_; }

  void RemoveAllDataRows() override {
    reads_.clear();
    count_ = 0;
    byId_.Clear();
    minRow_ = maxRow_ = nullptr;
  }

 protected:
  void StartStaging(std::size_t expectedRows) override {
    DropStaged();
    staged_.reserve(expectedRows);
    StagedIds().reserve(expectedRows);
  }
  IDataRow& StageRow() override { return staged_.emplace_back(); }
  std::optional<BinaryStop> StageBinaryRows(std::span<const std::uint8_t> bytes, const UserData& userData,
                                            RowStore& store) override {
    std::vector<int>& ids = StagedIds();
    std::size_t offset = 0;
    for (std::size_t index = 0; offset < bytes.size(); ++index) {
      const std::size_t start = offset;
      const std::optional<std::int32_t> length = Read7BitEncodedInt(bytes, offset);
      if (!length || *length < 0 || static_cast<std::size_t>(*length) > bytes.size() - offset)
        return BinaryStop{index, start, std::nullopt};
      const std::span<const std::uint8_t> slice = bytes.subspan(offset, static_cast<std::size_t>(*length));
      offset += slice.size();
      // Staged rows are not pointed at until the read commits, so a file with more records
      // than estimated just grows the array.
      T& row = StageUnfilled();
      // Called as T's own, so the row class's parser is a direct call, not one through the table.
      if (auto failure = RowFailure([&] { return row.T::ParseKeptDataRow(slice, userData, store); }))
        return BinaryStop{index, start, std::move(failure)};
      ids.push_back(row.T::Id());
    }
    return std::nullopt;
  }
  // A binary row sets every column, so a row class that can skip zeroing them does.
  T& StageUnfilled() {
    if constexpr (std::is_constructible_v<T, UnfilledRow>) return staged_.emplace_back(UnfilledRow{});
    else return staged_.emplace_back();
  }
  void DropStaged() override {
    staged_.clear();
    StagedIds().clear();
  }
  int StagedId(std::size_t index) const override { return staged_[index].T::Id(); }
  std::optional<std::size_t> CommitStaged(RowStore&& store) override {
    // The binary reader noted each id while its row was at hand; a text read's are gathered
    // here. Working from the ids keeps this pass off the rows themselves.
    std::vector<int>& stagedIds = StagedIds();
    if (stagedIds.size() != staged_.size()) {
      stagedIds.clear();
      for (const T& row : staged_) stagedIds.push_back(row.T::Id());
    }
    // The room was reserved from an estimate; a file whose first records are much shorter than
    // the rest would keep the unused part as long as the table. Nothing points at the rows yet.
    if (staged_.capacity() - staged_.size() > staged_.size() / 4 + 16) staged_.shrink_to_fit();
    // Built in a copy, so a repeated id leaves the table as it was.
    RowIdIndex<T> index = byId_;
    if (std::optional<std::size_t> taken = index.AddAll(stagedIds, staged_)) return taken;
    byId_ = std::move(index);
    const std::size_t count = staged_.size();
    const T* rows = staged_.data();
    if (count > 0 && byId_.HoldsOneRun()) {
      // Only a first read makes a run, and its ids rise one by one.
      minRow_ = rows;
      maxRow_ = rows + count - 1;
    } else if (count > 0) {
      // The lowest and highest ids are kept as values, so each step compares registers instead
      // of reloading the id of the best row so far.
      const int* ids = stagedIds.data();
      int lowestId = ids[0], highestId = ids[0];
      std::size_t lowest = 0, highest = 0;
      for (std::size_t i = 1; i < count; ++i) {
        if (ids[i] < lowestId) lowestId = ids[i], lowest = i;
        if (ids[i] > highestId) highestId = ids[i], highest = i;
      }
      if (!minRow_ || lowestId < minRow_->T::Id()) minRow_ = rows + lowest;
      if (!maxRow_ || highestId > maxRow_->T::Id()) maxRow_ = rows + highest;
    }
    stagedIds.clear();
    // Moving the array and the store keeps every row and what it looks into where they are, so
    // the pointers above and the rows' views stay good. An empty read is not kept, so every
    // kept read has a row to walk.
    if (count > 0) {
      reads_.push_back(Read{std::move(staged_), std::move(store)});
      count_ += count;
    }
    staged_ = {};
    return std::nullopt;
  }

 private:
  std::vector<Read> reads_;
  std::size_t count_ = 0;
  std::vector<T> staged_;
  RowIdIndex<T> byId_;
  const T* minRow_ = nullptr;
  const T* maxRow_ = nullptr;
};

}  // namespace Corvel::Platform::Framework
