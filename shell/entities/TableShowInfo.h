// TableShowInfo: what a show by data-table id needs from the entity or item table: the asset to
// show, its group's name and the group's four pool parameters (absent when the group's PoolParam
// row is missing). EntityExtension and ItemExtension read it through a replaceable lookup.
#pragma once
#include <optional>
#include <string>
#include <type_traits>

namespace Corvel {

struct TableShowInfo {
  struct PoolParams {
    float instanceAutoReleaseInterval = 0;
    int instanceCapacity = 0;
    float instanceExpireTime = 0;
    int instancePriority = 0;
  };

  std::string assetPath;
  std::string groupName;
  std::optional<PoolParams> poolParams;
};

// A table row id as callers pass it: an int or an id enumeration (EnumEntity, EnumItem ...).
template <typename T>
concept TableRowId = std::is_integral_v<T> || std::is_enum_v<T>;

}  // namespace Corvel
