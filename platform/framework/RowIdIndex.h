// RowIdIndex<T>: rows of a data table by id, in one flat open-addressed array (no allocation per
// row, one probe for the usual dense ids). Insert refuses an id that is already there.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Corvel::Platform::Framework {

template <typename T>
class RowIdIndex {
 public:
  std::size_t size() const { return size_; }

  // Room for `count` rows in all without growing again.
  void Reserve(std::size_t count) {
    if (count * 2 > slots_.size()) Rehash(std::bit_ceil(count * 2 < 8 ? std::size_t{8} : count * 2));
  }

  // False (and nothing changed) when `id` is already indexed.
  bool Insert(int id, const T* row) {
    Reserve(size_ + 1);
    Slot& slot = Probe(id);
    if (slot.row != nullptr) return false;
    slot = Slot{id, row};
    ++size_;
    return true;
  }

  // Null when absent.
  const T* Find(int id) const {
    if (size_ == 0) return nullptr;
    return Probe(id).row;
  }

  void Clear() {
    slots_.clear();
    size_ = 0;
  }

 private:
  struct Slot {
    int id = 0;
    const T* row = nullptr;
  };

  // The slot holding `id`, or the empty one where it would go.
  Slot& Probe(int id) const {
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing spreads ids that share low bits (multiples of 1000 and the like).
    std::size_t at = static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) *
                                               0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (slots_[at].row != nullptr && slots_[at].id != id) at = (at + 1) & mask;
    return const_cast<Slot&>(slots_[at]);
  }

  void Rehash(std::size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.row != nullptr) Probe(slot.id) = slot;
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace Corvel::Platform::Framework
