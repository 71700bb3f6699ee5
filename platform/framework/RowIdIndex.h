// RowIdIndex<T>: rows of a data table by id, with no allocation per row. Tables mostly number
// their rows in a run (1..n, 10001..10050). Rows that lie in one array in the order of their
// run are found by their place in it, with nothing more to build; otherwise, while the ids span
// at most about twice their count, the index is a plain array from the lowest id, else a flat
// open-addressed hash table. Adding refuses an id that is already there.
#pragma once
#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvel::Platform::Framework {

template <typename T>
class RowIdIndex {
 public:
  std::size_t size() const { return size_; }
  // Whether the rows are found by their place in one array (see above).
  bool HoldsOneRun() const { return run_ != nullptr; }

  // Null when absent.
  const T* Find(int id) const {
    if (run_ != nullptr) {
      const auto at = static_cast<std::uint64_t>(static_cast<std::int64_t>(id) - base_);
      return at < size_ ? run_ + at : nullptr;
    }
    if (dense_) {
      const auto at = static_cast<std::uint64_t>(static_cast<std::int64_t>(id) - base_);
      return at < rows_.size() ? rows_[at] : nullptr;
    }
    if (size_ == 0) return nullptr;
    return Probe(id).row;
  }

  // Adds row i of `rows` under ids[i], for every i. None when all were new; else the index of
  // the first id already taken (by the index or an earlier one of `ids`), and the index is then
  // left part-filled: build into a copy when a failed add must change nothing.
  template <typename Rows>
  std::optional<std::size_t> AddAll(std::span<const int> ids, const Rows& rows) {
    if (ids.empty()) return std::nullopt;
    if (size_ == 0 && IsRun(ids)) {
      run_ = std::data(rows);
      base_ = ids[0];
      size_ = ids.size();
      return std::nullopt;
    }
    std::int64_t low = ids[0], high = ids[0];
    for (int id : ids) {
      low = std::min<std::int64_t>(low, id);
      high = std::max<std::int64_t>(high, id);
    }
    ForEach([&](int id, const T*) {
      low = std::min<std::int64_t>(low, id);
      high = std::max<std::int64_t>(high, id);
    });
    const std::size_t total = size_ + ids.size();
    if (high - low + 1 <= static_cast<std::int64_t>(2 * total + 16)) MakeDense(low, high);
    else MakeHashed(total);
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (!Add(ids[i], &rows[i])) return i;
    return std::nullopt;
  }

  void Clear() {
    run_ = nullptr;
    rows_.clear();
    slots_.clear();
    dense_ = false;
    base_ = 0;
    size_ = 0;
  }

 private:
  struct Slot {
    int id = 0;
    const T* row = nullptr;
  };

  // Each id one more than the one before it, the last still an int.
  static bool IsRun(std::span<const int> ids) {
    if (static_cast<std::int64_t>(ids[0]) + static_cast<std::int64_t>(ids.size()) - 1 > INT32_MAX) return false;
    for (std::size_t i = 1; i < ids.size(); ++i)
      if (ids[i] != ids[0] + static_cast<int>(i)) return false;
    return true;
  }

  template <typename Visit>
  void ForEach(const Visit& visit) const {
    if (run_ != nullptr) {
      for (std::size_t i = 0; i < size_; ++i) visit(static_cast<int>(base_ + static_cast<std::int64_t>(i)), run_ + i);
    } else if (dense_) {
      for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i] != nullptr) visit(static_cast<int>(base_ + static_cast<std::int64_t>(i)), rows_[i]);
    } else {
      for (const Slot& slot : slots_)
        if (slot.row != nullptr) visit(slot.id, slot.row);
    }
  }

  // Rebuilds as an array over [low, high], keeping what is indexed.
  void MakeDense(std::int64_t low, std::int64_t high) {
    std::vector<const T*> rows(static_cast<std::size_t>(high - low + 1), nullptr);
    ForEach([&](int id, const T* row) { rows[static_cast<std::size_t>(id - low)] = row; });
    rows_.swap(rows);
    slots_.clear();
    run_ = nullptr;
    dense_ = true;
    base_ = low;
  }

  // Rebuilds as a hash table with room for `count` rows, keeping what is indexed.
  void MakeHashed(std::size_t count) {
    std::vector<Slot> kept;
    kept.reserve(size_);
    ForEach([&](int id, const T* row) { kept.push_back(Slot{id, row}); });
    slots_.assign(std::bit_ceil(count * 2 < 8 ? std::size_t{8} : count * 2), Slot{});
    rows_.clear();
    run_ = nullptr;
    dense_ = false;
    for (const Slot& slot : kept) Probe(slot.id) = slot;
  }

  // False when `id` is taken; the room for it is made beforehand.
  bool Add(int id, const T* row) {
    if (dense_) {
      const T*& at = rows_[static_cast<std::size_t>(static_cast<std::int64_t>(id) - base_)];
      if (at != nullptr) return false;
      at = row;
    } else {
      Slot& slot = Probe(id);
      if (slot.row != nullptr) return false;
      slot = Slot{id, row};
    }
    ++size_;
    return true;
  }

  // The slot holding `id`, or the empty one where it would go.
  Slot& Probe(int id) const {
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing spreads ids that share low bits (multiples of 1000 and the like).
    std::size_t at = static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) *
                                               0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (slots_[at].row != nullptr && slots_[at].id != id) at = (at + 1) & mask;
    return const_cast<Slot&>(slots_[at]);
  }

  const T* run_ = nullptr;      // run: run_[id - base_]
  std::vector<const T*> rows_;  // dense: rows_[id - base_]
  std::vector<Slot> slots_;     // hashed
  bool dense_ = false;
  std::int64_t base_ = 0;
  std::size_t size_ = 0;
};

}  // namespace Corvel::Platform::Framework
