// RowSpan: how a row keeps a text or an integer array: a plain pointer and length into the
// store of the read that made it, handed out as std::string_view or std::span<const int>.
// Unlike those it has no constructor of its own, so a row the binary reader fills field by
// field is not zeroed first. A 4-byte length and 4-byte alignment make it 12 bytes that pack
// between a row's ints, where a pointer and a size_t take 16 and pad the columns around them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Corvel {

template <typename T>
struct [[gnu::packed, gnu::aligned(4)]] RowSpan {
  const T* data;
  std::uint32_t size;  // a table's texts and arrays are sized by 4-byte counts
};

static_assert(sizeof(RowSpan<char>) == 12 && alignof(RowSpan<char>) == 4);

inline std::string_view ViewOf(RowSpan<char> text) { return {text.data, text.size}; }
inline std::span<const int> ViewOf(RowSpan<int> values) { return {values.data, values.size}; }
inline RowSpan<char> RowSpanOf(std::string_view text) { return {text.data(), static_cast<std::uint32_t>(text.size())}; }
inline RowSpan<int> RowSpanOf(std::span<const int> values) {
  return {values.data(), static_cast<std::uint32_t>(values.size())};
}

// The member type a row keeps for a property declared as `Property`, and the value handed out.
template <typename Property>
struct RowStorage {
  using Type = Property;
  static Property Get(Property value) { return value; }
};
template <>
struct RowStorage<std::string_view> {
  using Type = RowSpan<char>;
  static std::string_view Get(RowSpan<char> text) { return ViewOf(text); }
};
template <>
struct RowStorage<std::span<const int>> {
  using Type = RowSpan<int>;
  static std::span<const int> Get(RowSpan<int> values) { return ViewOf(values); }
};

}  // namespace Corvel
