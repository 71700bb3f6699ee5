// PlatformAccountInfo: one platform account linked (or not) to the game account.
#pragma once
#include <string>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

// Describes one platform account in plain fields that start empty, with hasLinked false until
// something sets it.
struct PlatformAccountInfo {
  std::string platform;
  bool hasLinked = false;
  std::string uniqeId;
  std::string iconUrl;
  std::string nickName;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    // JSON keys are compared letter by letter, so uniqeId has this exact spelling in the text too.
    return std::tuple{JsonMember("platform", &PlatformAccountInfo::platform),
                      JsonMember("hasLinked", &PlatformAccountInfo::hasLinked),
                      JsonMember("uniqeId", &PlatformAccountInfo::uniqeId),
                      JsonMember("iconUrl", &PlatformAccountInfo::iconUrl),
                      JsonMember("nickName", &PlatformAccountInfo::nickName)};
  }
};

}  // namespace VantorSDKNS
