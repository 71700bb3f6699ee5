/*
 * Converts the record to and from JSON text through JsonRecord, starting from a default record
 * when reading.
 */
#include "services/sdk/StaticInfo.h"

namespace VantorSDKNS {

StaticInfo StaticInfo::fromJson(std::string_view text) {
  StaticInfo info;
  Corvel::Platform::JsonRecord::FromJson(text, info);
  return info;
}

std::string StaticInfo::toJson() const { return Corvel::Platform::JsonRecord::ToJson(*this); }

}  // namespace VantorSDKNS
