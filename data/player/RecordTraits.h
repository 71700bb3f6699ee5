// RecordTraits: what shape a saved record member has (list, ordered map, value tuple), so the
// save codec and the record comparison in tests walk members the same way.
#pragma once
#include <type_traits>
#include <vector>

#include "data/player/ValueTuple.h"
#include "platform/core/OrderedMap.h"

namespace Corvel::Data::RecordTraits {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOrderedMap : std::false_type {};
template <typename K, typename V>
struct IsOrderedMap<Platform::OrderedMap<K, V>> : std::true_type {};

template <typename T>
struct IsValueTuple : std::false_type {};
template <typename A, typename B, typename C>
struct IsValueTuple<ValueTuple<A, B, C>> : std::true_type {
  static constexpr bool HasThird = !std::is_void_v<C>;
};

}  // namespace Corvel::Data::RecordTraits
