/*
 * Fills one process-wide settings object from a JSON file and then from environment variables. A
 * single table ties each JSON member and each variable to a field, and both passes walk it. The
 * environment pass runs last, so its values overwrite those of the file.
 */
#include "services/sdk/SDKSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Json.h"
#include "platform/core/JsonRecord.h"
#include "platform/core/Log.h"

namespace VantorSDKNS {

using Corvel::Platform::Json;
using Corvel::Platform::Log;

SDKSettings& SDKSettings::Instance() {
  static SDKSettings settings;
  return settings;
}

// Assigns a default object in place, so references handed out by Instance stay valid while their
// texts become empty.
void SDKSettings::Clear() { *this = SDKSettings(); }

namespace {

struct Entry {
  const char* member;
  const char* environment;
  std::string SDKSettings::*field;
};

// The length must be exactly 32, and lowercase digits fail: 32 times 'A' passes, 32 times 'a' does
// not.
bool IsUpperHex32(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

}  // namespace

void SDKSettings::Load(const std::string& userDir) {
  Clear();
  // A new setting needs a row here as well as its field, or neither source can fill it.
  static const Entry entries[] = {
      {"appId", "CORVEL_SDK_APP_ID", &SDKSettings::appId_},
      {"appSecret", "CORVEL_SDK_APP_SECRET", &SDKSettings::appSecret_},
      {"appJumpSecretKey", "CORVEL_SDK_APP_JUMP_SECRET_KEY", &SDKSettings::appJumpSecretKey_},
      {"conversionUrl", "CORVEL_SDK_CONVERSION_URL", &SDKSettings::conversionUrl_},
      {"openIdUrl", "CORVEL_SDK_OPENID_URL", &SDKSettings::openIdUrl_},
  };
  if (!userDir.empty()) {
    const std::filesystem::path path = std::filesystem::path(userDir) / FileName;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
      std::ifstream file(path, std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      Json json;
      std::string reason;
      // Parse accepts any JSON value, so an array or a number is turned away by the second test,
      // with no parse reason to log.
      if (!Corvel::Platform::JsonRecord::Parse(text.str(), json, &reason) || !json.is_object()) {
        // The file may hold secrets: the reason names a position, never the text.
        Log::Error("SDK settings: '{0}' is not a JSON object ({1}); it is ignored.", path.string(),
                   reason.empty() ? "another kind of value" : reason);
      } else {
        for (const Entry& entry : entries) {
          auto it = json.find(entry.member);
          if (it == json.end()) continue;
          // A member of another kind leaves its field empty, and the remaining members are still
          // read.
          if (it->is_string()) this->*entry.field = it->get<std::string>();
          else Log::Warning("SDK settings: \"{0}\" must be a text; it is ignored.", entry.member);
        }
      }
    }
  }
  for (const Entry& entry : entries)
    if (const char* value = std::getenv(entry.environment); value != nullptr && *value != '\0')
      this->*entry.field = value;

  Log::Info("SDK settings: app id {0}, app secret {1}, app-jump key {2}.", appId_.empty() ? "not set" : "set",
            appSecret_.empty() ? "not set" : "set", appJumpSecretKey_.empty() ? "not set" : "set");
  // This only warns: the key is kept as given, and an empty key is not reported.
  if (!appJumpSecretKey_.empty() && !IsUpperHex32(appJumpSecretKey_))
    Log::Warning("SDK settings: the app-jump secret key is not 32 uppercase hexadecimal digits.");
}

}  // namespace VantorSDKNS
