/*
 * Turns parsed answers into plain records through two tolerant readers, Text and Int, so an
 * unexpected field gives a default instead of an exception.
 */
#include "services/reporting/NetUtilityRecords.h"

#include <limits>

namespace Corvel {
namespace {

// The type is checked before the read: a number or null under the name gives "".
std::string Text(const Platform::Json& json, const char* name) {
  auto found = json.find(name);
  return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Accepts JSON integers only, so "5" in quotes and 5.0 both give 0.
int Int(const Platform::Json& json, const char* name) {
  auto found = json.find(name);
  if (found == json.end() || !found->is_number_integer()) return 0;
  // Read as 64 bits first so the range can be tested before narrowing: 3000000000 gives 0, not a
  // wrapped negative number.
  auto value = found->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

}  // namespace

GetOpenIdSuccessResponse GetOpenIdSuccessResponse::FromJson(const Platform::Json& json) {
  GetOpenIdSuccessResponse record;
  // An array or bare value gives a record of defaults.
  if (!json.is_object()) return record;
  record.error = Int(json, "error");
  record.session_key = Text(json, "session_key");
  record.openid = Text(json, "openid");
  record.anonymous_openid = Text(json, "anonymous_openid");
  record.unionid = Text(json, "unionid");
  return record;
}

GetOpenIdFaillResponse GetOpenIdFaillResponse::FromJson(const Platform::Json& json) {
  GetOpenIdFaillResponse record;
  if (!json.is_object()) return record;
  record.errcode = Int(json, "errcode");
  record.errmsg = Text(json, "errmsg");
  record.error = Int(json, "error");
  record.message = Text(json, "message");
  return record;
}

Response Response::FromJson(const Platform::Json& json) {
  Response record;
  if (!json.is_object()) return record;
  record.code = Int(json, "code");
  record.message = Text(json, "message");
  return record;
}

}  // namespace Corvel
