/*
 * Turns attribution JSON into a record and back through JsonRecord, which works from the struct's
 * JsonMembers list.
 */
#include "services/sdk/AttributionInfo.h"

namespace VantorSDKNS {

AttributionInfo AttributionInfo::FromJson(std::string_view text) {
  AttributionInfo info;
  Corvel::Platform::JsonRecord::FromJson(text, info);
  return info;
}

std::string AttributionInfo::ToJson() const { return Corvel::Platform::JsonRecord::ToJson(*this); }

}  // namespace VantorSDKNS
