// StaticInfo: the device and app facts the platform side reports. Texts are "" and the two
// network flags -1 until read.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/core/JsonRecord.h"

namespace VantorSDKNS {

// A plain record whose fields each have a row in JsonMembers. A field added here needs a row there
// too, since that list is what ties the record to its JSON form. The defaults matter, because
// fromJson starts from a default record.
struct StaticInfo {
  std::string gameName;
  std::string pn;
  std::string appVersion;
  std::string deviceid;
  std::string platform;
  std::string idfa;
  std::string uid;
  std::string sessionId;
  std::string idfv;
  std::string android_id;
  std::string band;
  std::string model;
  std::string deviceName;
  std::string systemVersion;
  std::string network;
  // The -1 keeps a flag that was not read apart from a reported 0; a default of 0 would merge the
  // two cases.
  std::int32_t isVpn = -1;
  std::int32_t isProxy = -1;

  // A text that is not a JSON object gives the default record.
  static StaticInfo fromJson(std::string_view text);
  // Builds the text from the current field values, so flags that were not read are held as -1 at
  // that point too.
  std::string toJson() const;

  static constexpr auto JsonMembers() {
    using Corvel::Platform::JsonMember;
    // The quoted names are the JSON keys and follow no single style, as "deviceid" and
    // "android_id" show. Changing one breaks the match with the other side's JSON.
    return std::tuple{JsonMember("gameName", &StaticInfo::gameName),
                      JsonMember("pn", &StaticInfo::pn),
                      JsonMember("appVersion", &StaticInfo::appVersion),
                      JsonMember("deviceid", &StaticInfo::deviceid),
                      JsonMember("platform", &StaticInfo::platform),
                      JsonMember("idfa", &StaticInfo::idfa),
                      JsonMember("uid", &StaticInfo::uid),
                      JsonMember("sessionId", &StaticInfo::sessionId),
                      JsonMember("idfv", &StaticInfo::idfv),
                      JsonMember("android_id", &StaticInfo::android_id),
                      JsonMember("band", &StaticInfo::band),
                      JsonMember("model", &StaticInfo::model),
                      JsonMember("deviceName", &StaticInfo::deviceName),
                      JsonMember("systemVersion", &StaticInfo::systemVersion),
                      JsonMember("network", &StaticInfo::network),
                      JsonMember("isVpn", &StaticInfo::isVpn),
                      JsonMember("isProxy", &StaticInfo::isProxy)};
  }
};

}  // namespace VantorSDKNS
