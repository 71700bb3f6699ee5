// ValueTuple: the plain pairs and triples the player record stores (fields Item1, Item2[, Item3]),
// compared field by field.
#pragma once

namespace Corvel::Data {

template <typename T1, typename T2, typename T3 = void>
struct ValueTuple {
  T1 Item1{};
  T2 Item2{};
  T3 Item3{};
  friend bool operator==(const ValueTuple&, const ValueTuple&) = default;
};

template <typename T1, typename T2>
struct ValueTuple<T1, T2, void> {
  T1 Item1{};
  T2 Item2{};
  friend bool operator==(const ValueTuple&, const ValueTuple&) = default;
};

}  // namespace Corvel::Data
