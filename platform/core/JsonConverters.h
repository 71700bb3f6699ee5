// JSON forms of the core value types, found by nlohmann through argument-dependent lookup, so
// `Json j = bigInteger;` and `j.get<DateTime>()` work (the save file relies on them):
//   BigInteger  its decimal text, "123456789012345678901234567890" (a JSON integer is read too)
//   DateTime    {"ticks": <int64>, "kind": "Utc" | "Local" | "Unspecified"}
//   TimeSpan    its tick count, an integer
// Reading a value of the wrong form throws Json::type_error, as nlohmann does for built-in types.
#pragma once
#include "platform/core/BigInteger.h"
#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/core/TimeSpan.h"

namespace Corvel::Platform {

void to_json(Json& json, const BigInteger& value);
void from_json(const Json& json, BigInteger& value);
void to_json(Json& json, DateTime value);
void from_json(const Json& json, DateTime& value);
void to_json(Json& json, TimeSpan value);
void from_json(const Json& json, TimeSpan& value);

}  // namespace Corvel::Platform
