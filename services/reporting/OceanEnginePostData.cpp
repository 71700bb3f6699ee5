/*
 * Builds the conversion report from a click id and a time, and writes it as JSON text.
 */
#include "services/reporting/OceanEnginePostData.h"

#include "platform/core/Json.h"

namespace Corvel {

OceanEnginePostData::OceanEnginePostData(std::string clickId, std::int64_t unixSeconds) : timestamp(unixSeconds) {
  context.ad.callback = std::move(clickId);
}

std::string OceanEnginePostData::ToJson() const {
  Platform::Json json = Platform::Json::object();
  json["event_type"] = event_type;
  // Indexing creates the nested "context" and "ad" objects on first use.
  json["context"]["ad"]["callback"] = context.ad.callback;
  json["timestamp"] = timestamp;
  return json.dump(-1, ' ', false, Platform::Json::error_handler_t::replace);
}

}  // namespace Corvel
