#include "platform/framework/RowStore.h"

#include <algorithm>
#include <utility>

namespace Corvel::Platform::Framework {

namespace {
// Arrays are short; a chunk holds many of them so a table makes few allocations for all.
constexpr std::size_t kIntChunk = 1024;
}  // namespace

RowStore& RowStore::operator=(RowStore&& other) noexcept {
  if (this == &other) return *this;
  firstKept_ = std::move(other.firstKept_);
  moreKept_ = std::move(other.moreKept_);
  owners_ = std::move(other.owners_);
  firstInts_ = std::move(other.firstInts_);
  moreInts_ = std::move(other.moreInts_);
  nextInt_ = std::exchange(other.nextInt_, nullptr);
  intsLeft_ = std::exchange(other.intsLeft_, 0);
  other.firstKept_.clear();
  other.moreKept_.clear();
  other.owners_.clear();
  other.moreInts_.clear();
  return *this;
}

std::span<const std::uint8_t> RowStore::Keep(std::vector<std::uint8_t>&& bytes) {
  // A buffer taken over keeps its address when moved, so views into it stay good.
  if (firstKept_.empty() && moreKept_.empty()) {
    firstKept_ = std::move(bytes);
    return firstKept_;
  }
  moreKept_.push_back(std::move(bytes));
  return moreKept_.back();
}

std::span<const std::uint8_t> RowStore::KeepCopy(std::span<const std::uint8_t> bytes) {
  return Keep(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::string_view RowStore::KeepCopy(std::string_view text) {
  const std::span<const std::uint8_t> kept =
      KeepCopy(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return {reinterpret_cast<const char*>(kept.data()), kept.size()};
}

void RowStore::NewIntChunk(std::size_t atLeast) {
  if (atLeast == 0) return;
  // Chunks hold what is asked and little more: room made but never used still spreads the
  // heap, and a table that is read and dropped pays for that in page faults.
  const std::size_t capacity = std::max(atLeast, kIntChunk);
  std::unique_ptr<int[]>& chunk = firstInts_ == nullptr ? firstInts_ : moreInts_.emplace_back();
  chunk = std::make_unique_for_overwrite<int[]>(capacity);
  nextInt_ = chunk.get();
  intsLeft_ = capacity;
}

}  // namespace Corvel::Platform::Framework
