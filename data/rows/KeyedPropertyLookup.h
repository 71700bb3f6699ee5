// KeyedPropertyLookup: lookups in keyed property arrays, raising the rows' error texts.
#pragma once
#include <fmt/format.h>

#include <stdexcept>

#include "data/rows/KeyedProperty.h"

namespace Corvel {

struct KeyedPropertyLookup {
  // `pairs` is any array of KeyedProperty.
  template <typename Pairs>
  static auto ById(const Pairs& pairs, int id, const char* operation) {
    for (const auto& p : pairs)
      if (p.key == id) return p.value;
    throw std::out_of_range(fmt::format("{0} with invalid id '{1}'.", operation, id));
  }
  template <typename Pairs>
  static auto AtIndex(const Pairs& pairs, int index, const char* operation) {
    if (index < 0 || index >= static_cast<int>(pairs.size()))
      throw std::out_of_range(fmt::format("{0} with invalid index '{1}'.", operation, index));
    return pairs[static_cast<std::size_t>(index)].value;
  }
};

}  // namespace Corvel
