// NetUtility: two web requests for a caller that wants them (nothing in the game calls them):
// the open-id request (a GET with the app id, app secret and login codes as query) to a
// mini-game platform's session service, and the ad-conversion report (a POST of a small JSON
// record) to the conversion service. Both run off the main thread and are answered on it.
// The addresses, app id and app secret are the SDK settings (SDKSettings, read when it wakes);
// the secret has no value in code and never reaches the log, nor does the session key of an
// answer. The first NetUtility to wake is `instance`.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "services/reporting/NetUtilityRecords.h"
#include "services/reporting/OpenIdGetData.h"

namespace Corvel::Platform::Net {
class HttpClient;
}
namespace VantorSDKNS {
class SDKSettings;
}

namespace Corvel {

class NetUtility : public Platform::Component {
 public:
  static constexpr const char* DefaultClickidURL = "https://conversion.corvel.invalid/api/v2/conversion";
  static constexpr const char* DefaultServerURL = "https://minigame.corvel.invalid/mgplatform/api/apps/jscode2session";
  static constexpr const char* RequestFailedLog = "发起网络请求失败： -";

  static inline NetUtility* instance = nullptr;
  // The last successful open-id answer.
  static inline OpenIdMsgData openIdMsgData;

  NetUtility();
  ~NetUtility() override;

  std::string startDataURL;
  std::string dottedDataURL;
  std::string onlineTimeDataURL;
  std::string ClickidURL = DefaultClickidURL;
  std::string ServerURL = DefaultServerURL;

  void Awake() override;
  void OnDestroy() override;
  // Takes the two addresses (keeping the current ones when unset), the app id and the secret.
  void LoadSettings(const VantorSDKNS::SDKSettings& settings);

  void GetOpenIdDatas(const std::string& code, const std::string& anonymousCode);
  void Get(const std::string& url, bool isGetMsg);
  void OceanEnginePostCallBack(const std::string& clickId);
  void Post(const std::string& url, const std::string& postData, bool isGetMsg);
  // Start, ad and hit-point reports: kept empty.
  void SendStartData(const std::string& data) {}
  void SendAdData(const std::string& data) {}
  void SendDottedData(const std::string& data) {}

  // Requests sent and not yet answered.
  int pendingRequests() const;

 private:
  void OnOpenIdAnswer(const std::string& body, bool isGetMsg);
  void OnConversionAnswer(const std::string& body);

  std::unique_ptr<Platform::Net::HttpClient> client_;
  std::string appId_;
  std::string appSecret_;
};

}  // namespace Corvel
