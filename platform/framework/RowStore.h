// RowStore: what the rows of one table read look into: the bytes of the read, kept as they
// came (or held by an owner it keeps alive, such as the loaded asset), and the integer arrays
// decoded from them. Rows hold string views and spans into the
// store instead of owning copies, so a read costs no allocation per row; nothing the store has
// handed out ever moves, and it lives as long as the rows of its read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvel::Platform::Framework {

class RowStore {
 public:
  RowStore() = default;
  RowStore(const RowStore&) = delete;
  RowStore& operator=(const RowStore&) = delete;
  // A moved-from store hands out no more room in what it gave away.
  RowStore(RowStore&& other) noexcept { *this = std::move(other); }
  RowStore& operator=(RowStore&& other) noexcept;

  // Takes `bytes` over without copying them.
  std::span<const std::uint8_t> Keep(std::vector<std::uint8_t>&& bytes);
  std::span<const std::uint8_t> KeepCopy(std::span<const std::uint8_t> bytes);
  std::string_view KeepCopy(std::string_view text);
  // Keeps `owner` alive, so `bytes`, which it holds, can be looked into without a copy.
  std::span<const std::uint8_t> Share(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes) {
    owners_.push_back(std::move(owner));
    return bytes;
  }
  // Room for `count` integers, for the caller to fill.
  std::span<int> Ints(std::size_t count) {
    if (count > intsLeft_) NewIntChunk(count);
    const std::span<int> room(nextInt_, count);
    nextInt_ += count;
    intsLeft_ -= count;
    return room;
  }

 private:
  void NewIntChunk(std::size_t atLeast);

  // Most reads keep a single buffer and a single run of integers.
  std::vector<std::uint8_t> firstKept_;
  std::vector<std::vector<std::uint8_t>> moreKept_;
  std::vector<std::shared_ptr<const void>> owners_;
  std::unique_ptr<int[]> firstInts_;
  std::vector<std::unique_ptr<int[]>> moreInts_;
  int* nextInt_ = nullptr;
  std::size_t intsLeft_ = 0;
};

}  // namespace Corvel::Platform::Framework
