// OpenIdGetData: the query of the open-id request, in its order: appid, secret, code,
// anonymousCode. GetUri writes each pair as "&key=value" with the value escaped for an address
// (keys as they are), drops the first "&" and joins "{address}?{query}".
#pragma once
#include <string>

namespace Corvel {

struct OpenIdGetData {
  std::string appid;
  std::string secret;
  std::string code;
  std::string anonymousCode;

  static std::string GetUri(const std::string& requestUrl, const OpenIdGetData& data);
  // The same address without the secret pair, for the log.
  static std::string GetLogUri(const std::string& requestUrl, const OpenIdGetData& data);
};

}  // namespace Corvel
