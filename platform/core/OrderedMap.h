// OrderedMap: the insertion-ordered hash map used wherever the game walks a map in order
// (std::unordered_map never drives game logic order), with small lookup helpers.
#pragma once
#include <tsl/ordered_map.h>

#include <utility>

namespace Corvel::Platform {

template <typename Key, typename Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

// The value under `key`, or null when absent.
template <typename Map, typename Key>
auto FindOrNull(Map& map, const Key& key) -> decltype(&map.begin().value()) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it.value();
}

// A copy of the value under `key`, or `fallback` when absent.
template <typename Map, typename Key, typename Value>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, Value&& fallback) {
  auto it = map.find(key);
  return it == map.end() ? typename Map::mapped_type(std::forward<Value>(fallback)) : it.value();
}

}  // namespace Corvel::Platform
