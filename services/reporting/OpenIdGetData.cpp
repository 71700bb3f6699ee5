/*
 * Builds the open-id address in two forms from one joiner, so the sent and logged versions differ
 * only by the secret pair.
 */
#include "services/reporting/OpenIdGetData.h"

#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/UrlEncoding.h"

namespace Corvel {
namespace {

// The pairs point at the caller's strings, which must outlive the call. For example, code "a b"
// has its space escaped, so it can't break the query.
std::string Join(const std::string& requestUrl, const std::vector<std::pair<const char*, const std::string*>>& pairs) {
  std::string query;
  for (const auto& [key, value] : pairs) query += std::string("&") + key + "=" + Platform::Net::UrlEncoding::Escape(*value);
  if (!query.empty()) query.erase(0, 1);
  return requestUrl + "?" + query;
}

}  // namespace

std::string OpenIdGetData::GetUri(const std::string& requestUrl, const OpenIdGetData& data) {
  return Join(requestUrl,
              {{"appid", &data.appid}, {"secret", &data.secret}, {"code", &data.code}, {"anonymousCode", &data.anonymousCode}});
}

std::string OpenIdGetData::GetLogUri(const std::string& requestUrl, const OpenIdGetData& data) {
  return Join(requestUrl, {{"appid", &data.appid}, {"code", &data.code}, {"anonymousCode", &data.anonymousCode}});
}

}  // namespace Corvel
