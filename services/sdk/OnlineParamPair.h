// OnlineParamPair: one remote-config entry.
#pragma once
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

// Holds one key and its value, both as text; turning the value into a number or flag is left to
// the reader.
struct OnlineParamPair {
  std::string key;
  std::string value;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    return std::tuple{JsonMember("key", &OnlineParamPair::key), JsonMember("value", &OnlineParamPair::value)};
  }
};

}  // namespace VantorSDKNS
