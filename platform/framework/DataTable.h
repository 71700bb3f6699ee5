// DataTable<T>: the rows of one row class, in file order, found by id. Rows are read-only.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/framework/DataTableBase.h"

namespace Corvel::Platform::Framework {

template <typename T>
class DataTable final : public DataTableBase {
  static_assert(std::is_base_of_v<IDataRow, T>, "a data row class derives from IDataRow");

 public:
  using DataTableBase::DataTableBase;

  std::type_index rowType() const override { return typeid(T); }
  int Count() const override { return static_cast<int>(rows_.size()); }
  bool HasDataRow(int id) const override { return byId_.count(id) > 0; }
  // Null when absent.
  const T* GetDataRow(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
  }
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
    rows_.clear();
    view_.clear();
    byId_.clear();
    minRow_ = maxRow_ = nullptr;
  }

 protected:
  std::unique_ptr<IDataRow> NewRow() const override { return std::make_unique<T>(); }
  void Commit(std::vector<std::unique_ptr<IDataRow>> rows) override {
    for (auto& row : rows) {
      // Every row here came from NewRow, so it is a T.
      std::unique_ptr<T> typed(static_cast<T*>(row.release()));
      const T* raw = typed.get();
      if (!minRow_ || raw->Id() < minRow_->Id()) minRow_ = raw;
      if (!maxRow_ || raw->Id() > maxRow_->Id()) maxRow_ = raw;
      byId_.emplace(raw->Id(), raw);
      view_.push_back(raw);
      rows_.push_back(std::move(typed));
    }
  }

 private:
  std::vector<std::unique_ptr<T>> rows_;
  std::vector<const T*> view_;
  std::unordered_map<int, const T*> byId_;
  const T* minRow_ = nullptr;
  const T* maxRow_ = nullptr;
};

}  // namespace Corvel::Platform::Framework
