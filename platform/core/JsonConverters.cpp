/*
 * Converts big integers, date-times and time spans to and from JSON through the overloads nlohmann
 * calls. The readers check the JSON kind and the range before converting, and report a mismatch
 * through one shared throwing helper. The date-time and time-span readers assign their target as
 * the last step, so a throw leaves the old value in place.
 */
#include "platform/core/JsonConverters.h"

namespace Corvel::Platform {
namespace {

[[noreturn]] void ThrowWrongForm(const Json& json, const char* expected) {
  throw Json::type_error::create(302, std::string("expected ") + expected + ", found " + json.type_name(), &json);
}

}  // namespace

void to_json(Json& json, const BigInteger& value) { json = value.ToString(); }

void from_json(const Json& json, BigInteger& value) {
  // nlohmann counts unsigned numbers as integers too, so this test comes first:
  // 18446744073709551615 read as int64_t would become -1.
  if (json.is_number_unsigned()) {
    value = json.get<uint64_t>();
  } else if (json.is_number_integer()) {
    value = json.get<int64_t>();
  } else if (!json.is_string() || !BigInteger::TryParse(json.get_ref<const std::string&>(), value)) {
    ThrowWrongForm(json, "a decimal integer text");
  }
}

void to_json(Json& json, DateTime value) {
  json = Json{{"ticks", value.Ticks()}, {"kind", DateTimeKindName(value.Kind())}};
}

void from_json(const Json& json, DateTime& value) {
  if (!json.is_object() || !json.contains("ticks") || !json["ticks"].is_number_integer())
    ThrowWrongForm(json, "an object with integer \"ticks\"");
  const Json& ticksJson = json["ticks"];
  // Checked here because the DateTime constructor clamps ticks instead of failing. Unsigned values
  // are compared as uint64_t, since 2^63 and up would turn negative as int64_t.
  const bool inRange = ticksJson.is_number_unsigned() ? ticksJson.get<uint64_t>() <= DateTime::MaxTicks
                                                      : ticksJson.get<int64_t>() >= DateTime::MinTicks &&
                                                            ticksJson.get<int64_t>() <= DateTime::MaxTicks;
  if (!inRange) ThrowWrongForm(json, "ticks within years 1..9999");
  // A missing kind is accepted and stays Unspecified.
  DateTimeKind kind = DateTimeKind::Unspecified;
  if (json.contains("kind")) {
    const Json& kindJson = json["kind"];
    const std::string name = kindJson.is_string() ? kindJson.get<std::string>() : "";
    if (name == DateTimeKindName(DateTimeKind::Utc)) kind = DateTimeKind::Utc;
    else if (name == DateTimeKindName(DateTimeKind::Local)) kind = DateTimeKind::Local;
    else if (name != DateTimeKindName(DateTimeKind::Unspecified)) ThrowWrongForm(kindJson, "a date-time kind");
  }
  value = DateTime(ticksJson.get<int64_t>(), kind);
}

void to_json(Json& json, TimeSpan value) { json = value.Ticks(); }

void from_json(const Json& json, TimeSpan& value) {
  // INT64_MAX itself passes; 9223372036854775808 would wrap to a negative span.
  if (!json.is_number_integer() || (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX))
    ThrowWrongForm(json, "an integer tick count");
  value = TimeSpan(json.get<int64_t>());
}

}  // namespace Corvel::Platform
