// The answer records of NetUtility's two requests, read from a JSON body by member name. A
// member that is missing or of another kind keeps its default ("" or 0).
#pragma once
#include <string>

#include "platform/core/Json.h"

namespace Corvel {

struct GetOpenIdSuccessResponse {
  int error = 0;
  std::string session_key;
  std::string openid;
  std::string anonymous_openid;
  std::string unionid;
  static GetOpenIdSuccessResponse FromJson(const Platform::Json& json);
};

struct GetOpenIdFaillResponse {
  int errcode = 0;
  std::string errmsg;
  int error = 0;
  std::string message;
  static GetOpenIdFaillResponse FromJson(const Platform::Json& json);
};

struct OpenIdMsgData {
  std::string session_key;
  std::string openid;
  std::string unionid;
};

// The conversion service's answer.
struct Response {
  int code = 0;
  std::string message;
  static Response FromJson(const Platform::Json& json);
};

}  // namespace Corvel
