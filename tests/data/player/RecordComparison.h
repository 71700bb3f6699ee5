// RecordComparison: compares two player records (or any record inside one) field by field and
// names the first difference: floats by their bits, date-times by ticks and kind, coins by both
// parts, maps entry by entry in order (so a changed order is a difference).
#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "data/player/RecordTraits.h"
#include "data/player/ValueTuple.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "shell/util/BIorF.h"

namespace Corvel::Data::Testing {

// The type of the values picks one branch at compile time, and compound types call FirstDifference
// again with a longer path. A changed level in a map's second entry would read
// "blessDic[1].value.blessLevel: 4 vs 1".
class RecordComparison {
 public:
  // Empty when equal; else "<path>: <left> vs <right>".
  template <typename T>
  static std::string FirstDifference(const T& a, const T& b, const std::string& path = "") {
    if constexpr (std::is_same_v<T, float>) {
      // Comparing bits makes a NaN equal to the same NaN and tells 0.0 from -0.0, both of which ==
      // gets the other way round. This branch has to stay ahead of the arithmetic one, which would
      // also accept a float.
      return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) ? "" : Differs(path, a, b);
    } else if constexpr (std::is_enum_v<T>) {
      return a == b ? "" : Differs(path, static_cast<long long>(a), static_cast<long long>(b));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return a == b ? "" : Differs(path, a, b);
    } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
      if (a.Ticks() == b.Ticks() && a.Kind() == b.Kind()) return "";
      return Differs(path, a.ToIsoString() + " " + Platform::DateTimeKindName(a.Kind()),
                     b.ToIsoString() + " " + Platform::DateTimeKindName(b.Kind()));
    } else if constexpr (std::is_same_v<T, BIorF>) {
      if (a.bi != b.bi) return Differs(path + ".bi", a.bi.ToString(), b.bi.ToString());
      return FirstDifference(a.f, b.f, path + ".f");
    } else if constexpr (IsList<T>::value) {
      // The loop below tests only the left iterator for its end, so unequal sizes have to return
      // here or the right one could run past its own.
      if (a.size() != b.size()) return Differs(path + ".size", a.size(), b.size());
      std::size_t i = 0;
      for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right, ++i) {
        std::string difference = FirstDifference(*left, *right, fmt::format("{0}[{1}]", path, i));
        if (!difference.empty()) return difference;
      }
      return "";
    } else if constexpr (IsValueTuple<T>::value) {
      std::string difference = FirstDifference(a.Item1, b.Item1, path + ".Item1");
      if (difference.empty()) difference = FirstDifference(a.Item2, b.Item2, path + ".Item2");
      // Has to be `if constexpr`: a tuple of two has no Item3, and the line would not compile for
      // it.
      if constexpr (IsValueTuple<T>::HasThird)
        if (difference.empty()) difference = FirstDifference(a.Item3, b.Item3, path + ".Item3");
      return difference;
    } else if constexpr (IsPair<T>::value) {
      // The key goes first, so maps holding 30, 10 and 10, 30 differ at "[0].key: 30 vs 10" even
      // though their entries match.
      std::string difference = FirstDifference(a.first, b.first, path + ".key");
      return difference.empty() ? FirstDifference(a.second, b.second, path + ".value") : difference;
    } else {
      // A record: the same field of both, found by its offset in the first.
      std::string difference;
      T::VisitFields(a, [&](const char* name, const auto& field) {
        // VisitFields goes on to the remaining fields after a difference is found; returning early
        // keeps the first one from being overwritten.
        if (!difference.empty()) return;
        // Both records have the same type, so a field 16 bytes into `a` lies 16 bytes into `b`.
        // This holds only while VisitFields passes references to members stored inside the record
        // itself, not to temporaries or data elsewhere.
        const auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&a);
        const auto& other = *reinterpret_cast<const std::remove_cvref_t<decltype(field)>*>(
            reinterpret_cast<const char*>(&b) + offset);
        difference = FirstDifference(field, other, path.empty() ? name : path + "." + name);
      });
      return difference;
    }
  }

 private:
  // An ordered map counts as a list of pairs, so its entries are compared by position, not looked
  // up by key.
  template <typename T>
  struct IsList : std::bool_constant<RecordTraits::IsVector<T>::value || RecordTraits::IsOrderedMap<T>::value> {};

  template <typename T>
  struct IsPair : std::false_type {};
  template <typename A, typename B>
  struct IsPair<std::pair<A, B>> : std::true_type {};

  template <typename T>
  using IsValueTuple = RecordTraits::IsValueTuple<T>;

  template <typename L, typename R>
  static std::string Differs(const std::string& path, const L& left, const R& right) {
    // The path is empty when the outermost values are themselves simple, and "value" then stands
    // in for it.
    return fmt::format("{0}: {1} vs {2}", path.empty() ? "value" : path, left, right);
  }
};

}  // namespace Corvel::Data::Testing
