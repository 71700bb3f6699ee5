// RowSpan: how a row keeps a text or an integer array: a plain pointer and length into the
// store of the read that made it, handed out as std::string_view or std::span<const int>.
// Unlike those it has no constructor of its own, so a row the binary reader fills field by
// field is not zeroed first.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace Corvel {

template <typename T>
struct RowSpan {
  const T* data;
  std::size_t size;
};

inline std::string_view ViewOf(RowSpan<char> text) { return {text.data, text.size}; }
inline std::span<const int> ViewOf(RowSpan<int> values) { return {values.data, values.size}; }
inline RowSpan<char> RowSpanOf(std::string_view text) { return {text.data(), text.size()}; }
inline RowSpan<int> RowSpanOf(std::span<const int> values) { return {values.data(), values.size()}; }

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
