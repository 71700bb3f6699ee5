// Reading an enum field of a template: the value may be the enum's name (any letter case) or its
// number. A missing key gives the fallback silently; an unknown name or number is logged.
#pragma once
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace Corvel::Platform {

template <typename E, size_t N>
E ReadEnum(const Json& object, const std::string& key, const std::array<const char*, N>& names, E fallback) {
  if (!object.is_object() || !object.contains(key)) return fallback;
  const Json& value = object[key];
  if (value.is_number_integer()) {
    const auto index = value.get<long long>();
    if (index >= 0 && index < static_cast<long long>(N)) return static_cast<E>(index);
  } else if (value.is_string()) {
    auto lower = [](std::string s) {
      std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
      return s;
    };
    const std::string wanted = lower(value.get<std::string>());
    for (size_t i = 0; i < N; ++i)
      if (lower(names[i]) == wanted) return static_cast<E>(i);
  }
  Log::Error("Field '{0}' has an unknown value {1}; using the default.", key, value.dump());
  return fallback;
}

}  // namespace Corvel::Platform
