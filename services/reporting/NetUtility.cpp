/*
 * Sends the open-id and conversion requests through one HTTP client and handles their answers in
 * callbacks. Waking loads the addresses and credentials, which must happen before an open-id
 * request can go out. Each body passes through ParseAnswer before its fields are read, and a good
 * open-id answer ends in the static openIdMsgData.
 */
#include "services/reporting/NetUtility.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/net/HttpClient.h"
#include "services/reporting/OceanEnginePostData.h"
#include "services/sdk/SDKSettings.h"
#include "shell/util/TimeUtility.h"

namespace Corvel {
CORVEL_REGISTER_COMPONENT(NetUtility)

using Platform::Json;
using Platform::Log;
using Platform::Net::HttpRequest;
using Platform::Net::HttpResponse;

namespace {

// Server answers are outside input: a body that is not JSON is reported by its size only,
// since it may hold what the log must not.
bool ParseAnswer(const std::string& body, Json& json) {
  // The false argument turns parse exceptions off, so malformed text comes back as a discarded
  // value and can't throw out of a response callback.
  json = Json::parse(body, nullptr, false);
  if (json.is_discarded()) {
    Log::Error("NetUtility: the answer is not JSON ({0} bytes).", body.size());
    return false;
  }
  return true;
}

}  // namespace

NetUtility::NetUtility() : client_(std::make_unique<Platform::Net::HttpClient>()) {}
NetUtility::~NetUtility() = default;

void NetUtility::Awake() {
  // A later component leaves instance alone but still loads its own settings.
  if (instance == nullptr) instance = this;
  LoadSettings(VantorSDKNS::SDKSettings::Instance());
}

void NetUtility::OnDestroy() {
  // Only the holder clears the pointer, so destroying a second component keeps the first one
  // reachable.
  if (instance == this) instance = nullptr;
}

void NetUtility::LoadSettings(const VantorSDKNS::SDKSettings& settings) {
  // An empty address keeps the current one, while the id and secret below are overwritten even by
  // empty values, after which GetOpenIdDatas refuses to send.
  if (!settings.conversionUrl().empty()) ClickidURL = settings.conversionUrl();
  if (!settings.openIdUrl().empty()) ServerURL = settings.openIdUrl();
  appId_ = settings.appId();
  appSecret_ = settings.appSecret();
}

int NetUtility::pendingRequests() const { return client_->pendingCount(); }

void NetUtility::GetOpenIdDatas(const std::string& code, const std::string& anonymousCode) {
  if (appId_.empty() || appSecret_.empty()) {
    Log::Error("NetUtility: the open-id request needs the app id and the app secret (\"appId\" and \"appSecret\" in {0}, "
               "or CORVEL_SDK_APP_ID and CORVEL_SDK_APP_SECRET); it is not sent.",
               VantorSDKNS::SDKSettings::FileName);
    return;
  }
  OpenIdGetData data{appId_, appSecret_, code, anonymousCode};
  // Logs the GetLogUri form, because the address sent on the next line carries the secret.
  Log::Info("{0}", OpenIdGetData::GetLogUri(ServerURL, data));
  Get(OpenIdGetData::GetUri(ServerURL, data), true);
}

void NetUtility::Get(const std::string& url, bool isGetMsg) {
  // The flag is captured by value because the answer can arrive after Get has returned.
  client_->Send(HttpRequest::Get(url), [this, isGetMsg](const HttpResponse& response) {
    if (!response.ok()) {
      Log::Error("{0}{1}", RequestFailedLog, response.error);
      return;
    }
    OnOpenIdAnswer(response.body, isGetMsg);
  });
}

void NetUtility::OnOpenIdAnswer(const std::string& body, bool isGetMsg) {
  Json json;
  if (!ParseAnswer(body, json)) return;
  // The body is read as both records, since only its filled fields tell the kind: an openid means
  // success, an errmsg means failure. With neither, nothing is stored or logged.
  auto success = GetOpenIdSuccessResponse::FromJson(json);
  auto failure = GetOpenIdFaillResponse::FromJson(json);
  if (isGetMsg && !success.openid.empty()) {
    // All three fields are replaced together, so a missing unionid becomes empty instead of
    // surviving from an earlier answer.
    openIdMsgData.session_key = success.session_key;
    openIdMsgData.openid = success.openid;
    openIdMsgData.unionid = success.unionid;
    Log::Info("successResponse: error:{0} openid:{1} unionid:{2}", success.error, success.openid, success.unionid);
  } else if (!failure.errmsg.empty()) {
    Log::Error("faillResponse: error:{0}  errcode:{1} errmsg:{2} message:{3}", failure.error, failure.errcode,
               failure.errmsg, failure.message);
  }
}

void NetUtility::OceanEnginePostCallBack(const std::string& clickId) {
  // The time is that of building the report, not of its delivery.
  OceanEnginePostData data(clickId, TimeUtility::GetCurrentTimeStamp());
  std::string json = data.ToJson();
  Log::Info("{0}", json);
  Post(ClickidURL, json, false);
}

void NetUtility::Post(const std::string& url, const std::string& postData, bool isGetMsg) {
  client_->Send(HttpRequest::Post(url, postData, "application/json"), [this](const HttpResponse& response) {
    if (!response.ok()) {
      Log::Error("{0}{1}", RequestFailedLog, response.error);
      return;
    }
    OnConversionAnswer(response.body);
  });
}

void NetUtility::OnConversionAnswer(const std::string& body) {
  Json json;
  if (!ParseAnswer(body, json)) return;
  Response answer = Response::FromJson(json);
  // Code 0 means success here; an answer without a code also reads as 0 and is logged as
  // information.
  if (answer.code != 0) Log::Error("Code:{0}  Msg:{1}", answer.code, answer.message);
  else Log::Info("Code:{0}  Msg:{1}", answer.code, answer.message);
}

}  // namespace Corvel
