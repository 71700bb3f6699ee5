// TypeUtility: full type names in the game's namespace, entity logic classes by name, and
// random picks from a map.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/framework/LogicType.h"
#include "shell/util/RandomUtility.h"

namespace Corvel {

class TypeUtility {
 public:
  // "" for an empty name; unchanged when it already starts with "Corvel.".
  static std::string GetEntitFullTypeName(std::string_view entityTypeName);
  // The registered entity logic class of that name (with or without "Corvel."); null for an
  // empty or unknown name.
  static const Platform::Framework::LogicType* GetEntityType(std::string_view entityTypeName);

  // Up to `count` distinct entries picked at random, in the order they were picked.
  template <typename Map>
  static Map RandomValues(const Map& dict, int count) {
    Map result;
    if (count <= 0 || dict.empty()) return result;
    std::vector<typename Map::key_type> keys;
    for (const auto& [k, v] : dict) keys.push_back(k);
    std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(count), keys.size());
    while (result.size() < wanted) {
      const auto& key = keys[static_cast<std::size_t>(RandomUtility::RandomInt(0, static_cast<int>(keys.size())))];
      if (result.find(key) == result.end()) result.emplace(key, dict.at(key));
    }
    return result;
  }

 private:
  static constexpr std::string_view NAMESPACE_NAME = "Corvel";
};

}  // namespace Corvel
