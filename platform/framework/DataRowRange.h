// DataRowRange<T, Read>: the rows of a table in file order, handed out as `const T*`, walked
// read by read over the arrays the table keeps them in (each Read's `rows`, a vector of T). A
// table need not build a list of pointers to every row when it loads, nor allocate one when
// asked for its rows; copy the range into a vector (ToVector) where a list that outlives the
// table's next read is wanted. A table keeps no empty reads, so every Read walked has a row.
#pragma once
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace Corvel::Platform::Framework {

template <typename T, typename Read>
class DataRowRange {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = const T*;
    using difference_type = std::ptrdiff_t;
    using pointer = const T* const*;
    using reference = const T*;

    Iterator() = default;
    explicit Iterator(const Read* read) : read_(read) {}
    const T* operator*() const { return read_->rows.data() + at_; }
    Iterator& operator++() {
      if (++at_ == read_->rows.size()) {
        ++read_;
        at_ = 0;
      }
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return read_ == other.read_ && at_ == other.at_; }

   private:
    const Read* read_ = nullptr;
    std::size_t at_ = 0;
  };

  DataRowRange(std::span<const Read> reads, std::size_t count) : reads_(reads), count_(count) {}

  Iterator begin() const { return Iterator(reads_.data()); }
  Iterator end() const { return Iterator(reads_.data() + reads_.size()); }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Null when empty.
  const T* front() const { return empty() ? nullptr : *begin(); }
  const T* back() const { return empty() ? nullptr : &reads_.back().rows.back(); }
  std::vector<const T*> ToVector() const { return std::vector<const T*>(begin(), end()); }

 private:
  std::span<const Read> reads_;
  std::size_t count_ = 0;
};

}  // namespace Corvel::Platform::Framework
