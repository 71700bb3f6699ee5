// DataTable<T>: the rows of one row class, in file order, found by id. Rows are read-only. Each
// read's rows sit together in one array (made at once, never moved), indexed in a flat id table.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/framework/DataTableBase.h"
#include "platform/framework/RowIdIndex.h"

namespace Corvel::Platform::Framework {

template <typename T>
class DataTable final : public DataTableBase {
  static_assert(std::is_base_of_v<IDataRow, T>, "a data row class derives from IDataRow");

 public:
  using DataTableBase::DataTableBase;

  std::type_index rowType() const override { return typeid(T); }
  int Count() const override { return static_cast<int>(view_.size()); }
  bool HasDataRow(int id) const override { return byId_.Find(id) != nullptr; }
  const IDataRow* GetDataRowBase(int id) const override { return byId_.Find(id); }
  void ForEachDataRow(const std::function<void(const IDataRow&)>& visit) const override {
    for (const T* row : view_) visit(*row);
  }
  // Null when absent.
  const T* GetDataRow(int id) const { return byId_.Find(id); }
  const T* GetDataRow(const std::function<bool(const T&)>& condition) const {
    for (const T* row : view_)
      if (condition(*row)) return row;
    return nullptr;
  }
  // In file order.
  const std::vector<const T*>& GetAllDataRows() const { return view_; }
  std::vector<const T*> GetDataRows(const std::function<bool(const T&)>& condition) const {
    std::vector<const T*> found;
    for (const T* row : view_)
      if (condition(*row)) found.push_back(row);
    return found;
  }
  // Null when the table is empty.
  const T* MinIdDataRow() const { return minRow_; }
  const T* MaxIdDataRow() const { return maxRow_; }

  void RemoveAllDataRows() override {
    reads_.clear();
    view_.clear();
    byId_.Clear();
    minRow_ = maxRow_ = nullptr;
  }

 protected:
  void StartStaging(std::size_t expectedRows) override {
    staged_.clear();
    staged_.reserve(expectedRows);
  }
  IDataRow& StageRow() override { return staged_.emplace_back(); }
  void DropStaged() override { staged_.clear(); }
  int StagedId(std::size_t index) const override { return staged_[index].Id(); }
  std::optional<std::size_t> CommitStaged() override {
    RowIdIndex<T> index = byId_;
    index.Reserve(byId_.size() + staged_.size());
    for (std::size_t i = 0; i < staged_.size(); ++i)
      if (!index.Insert(staged_[i].Id(), &staged_[i])) return i;
    byId_ = std::move(index);
    view_.reserve(view_.size() + staged_.size());
    for (const T& row : staged_) {
      if (!minRow_ || row.Id() < minRow_->Id()) minRow_ = &row;
      if (!maxRow_ || row.Id() > maxRow_->Id()) maxRow_ = &row;
      view_.push_back(&row);
    }
    // Moving the array keeps every row where it is, so the pointers above stay good.
    reads_.push_back(std::move(staged_));
    staged_ = {};
    return std::nullopt;
  }

 private:
  std::vector<std::vector<T>> reads_;
  std::vector<T> staged_;
  std::vector<const T*> view_;
  RowIdIndex<T> byId_;
  const T* minRow_ = nullptr;
  const T* maxRow_ = nullptr;
};

}  // namespace Corvel::Platform::Framework
