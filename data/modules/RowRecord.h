// RowRecord<RowT>: the common base of the content records: a record keeps its own copy of the
// row it was built from, so it stays valid whatever happens to the loaded table.
#pragma once
#include <memory>
#include <utility>

namespace Corvel::Data {

template <typename RowT>
class RowRecord {
 public:
  explicit RowRecord(std::shared_ptr<const RowT> row) : row_(std::move(row)) {}
  explicit RowRecord(const RowT& row) : row_(std::make_shared<const RowT>(row.OwnedCopy())) {}

  int Id() const { return row_->Id(); }
  const RowT& Row() const { return *row_; }

 protected:
  const RowT& row() const { return *row_; }

 private:
  std::shared_ptr<const RowT> row_;
};

}  // namespace Corvel::Data
