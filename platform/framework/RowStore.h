// RowStore: what the rows of one table read look into: the bytes of the read, kept as they
// came, and the integer arrays decoded from them. Rows hold string views and spans into the
// store instead of owning copies, so a read costs no allocation per row; nothing the store has
// handed out ever moves, and it lives as long as the rows of its read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Corvel::Platform::Framework {

class RowStore {
 public:
  RowStore() = default;
  RowStore(const RowStore&) = delete;
  RowStore& operator=(const RowStore&) = delete;
  RowStore(RowStore&&) = default;
  RowStore& operator=(RowStore&&) = default;

  // Takes `bytes` over without copying them.
  std::span<const std::uint8_t> Keep(std::vector<std::uint8_t>&& bytes);
  std::span<const std::uint8_t> KeepCopy(std::span<const std::uint8_t> bytes);
  std::string_view KeepCopy(std::string_view text);
  // Room for `count` integers, for the caller to fill.
  std::span<int> Ints(std::size_t count);

 private:
  struct IntChunk {
    std::unique_ptr<int[]> values;
    std::size_t used = 0;
    std::size_t capacity = 0;
  };
  std::vector<std::vector<std::uint8_t>> kept_;
  std::vector<IntChunk> ints_;
};

}  // namespace Corvel::Platform::Framework
