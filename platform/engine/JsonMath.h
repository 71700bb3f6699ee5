// Reading engine values from template and data JSON, with a default for anything missing and a
// logged error for anything malformed. Vectors are [x, y(, z)] or {"x":..,"y":..(,"z":..)};
// colours are [r, g, b(, a)] or {"r":..,..} in 0..1, or "#RRGGBB" / "#RRGGBBAA".
// The keyed forms read object[key] and give the default silently when the key is absent.
#pragma once
#include <string>

#include "platform/core/Json.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform {

Vector2 ReadVector2(const Json& value, Vector2 fallback = {});
Vector3 ReadVector3(const Json& value, Vector3 fallback = {});
Color ReadColor(const Json& value, Color fallback = Color::White());

Vector2 ReadVector2(const Json& object, const std::string& key, Vector2 fallback);
Vector3 ReadVector3(const Json& object, const std::string& key, Vector3 fallback);
Color ReadColor(const Json& object, const std::string& key, Color fallback);
float ReadFloat(const Json& object, const std::string& key, float fallback);
int ReadInt(const Json& object, const std::string& key, int fallback);
bool ReadBool(const Json& object, const std::string& key, bool fallback);
std::string ReadString(const Json& object, const std::string& key, const std::string& fallback = {});

Json WriteVector2(Vector2 v);
Json WriteVector3(Vector3 v);
Json WriteColor(Color c);

}  // namespace Corvel::Platform
