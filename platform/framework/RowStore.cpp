#include "platform/framework/RowStore.h"

#include <algorithm>

namespace Corvel::Platform::Framework {

namespace {
// Arrays are short; a chunk holds many of them so a table makes few allocations for all.
constexpr std::size_t kIntChunk = 1024;
}  // namespace

std::span<const std::uint8_t> RowStore::Keep(std::vector<std::uint8_t>&& bytes) {
  kept_.push_back(std::move(bytes));
  return kept_.back();
}

std::span<const std::uint8_t> RowStore::KeepCopy(std::span<const std::uint8_t> bytes) {
  return Keep(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::string_view RowStore::KeepCopy(std::string_view text) {
  const std::span<const std::uint8_t> kept =
      KeepCopy(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return {reinterpret_cast<const char*>(kept.data()), kept.size()};
}

std::span<int> RowStore::Ints(std::size_t count) {
  if (count == 0) return {};
  if (ints_.empty() || ints_.back().capacity - ints_.back().used < count) {
    const std::size_t capacity = std::max(count, kIntChunk);
    ints_.push_back({std::make_unique_for_overwrite<int[]>(capacity), 0, capacity});
  }
  IntChunk& chunk = ints_.back();
  const std::span<int> room(chunk.values.get() + chunk.used, count);
  chunk.used += count;
  return room;
}

}  // namespace Corvel::Platform::Framework
