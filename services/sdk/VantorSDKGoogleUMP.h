// VantorSDKGoogleUMP: a second road to the platform's consent service, straight to its consent
// class by static method name (not through the bridge). Answers come through two listener
// proxies that the platform calls on its own threads; a proxy only posts the answer to the
// main-thread dispatcher, where the caller's callback runs. Nothing of the consent is kept here.
// Every platform call is caught: a failure is logged and gives false or none. A self-creating
// singleton component; a second one destroys its own object.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/NativeProxy.h"
#include "platform/services/NativeValue.h"

namespace VantorSDKNS {

class VantorSDKGoogleUMP : public Corvel::Platform::Component {
 public:
  using Action = std::function<void()>;
  using FailAction = std::function<void(int errorCode, const std::string& errorMsg)>;

  // The result kind of a call without a result, for CallStatic.
  struct Void {};

  class GoogleUMPInitListener : public Corvel::Platform::NativeProxy {
   public:
    static constexpr const char* InterfaceName =
        "com.vantorsdk.vantorandroidsdk.GoogleUMPHelper$GoogleUMPInitListener";
    GoogleUMPInitListener() : NativeProxy(InterfaceName) {}
    bool Invoke(const std::string& method, const std::vector<Corvel::Platform::NativeValue>& args) override;
    void onInitSDK();
    void onUMPGatherSuccess();
    void onUMPGatherFailed(int errorCode, const std::string& errorMsg);
  };

  class GoogleUMPPrivacyListener : public Corvel::Platform::NativeProxy {
   public:
    static constexpr const char* InterfaceName =
        "com.vantorsdk.vantorandroidsdk.GoogleUMPHelper$GoogleUMPPrivacyListener";
    GoogleUMPPrivacyListener() : NativeProxy(InterfaceName) {}
    bool Invoke(const std::string& method, const std::vector<Corvel::Platform::NativeValue>& args) override;
    void onSuccess();
    void onFailed(int errorCode, const std::string& errorMsg);
  };

  static constexpr const char* className = "com.vantorsdk.vantorandroidsdk.GoogleUMPHelper";
  static constexpr const char* ObjectName = "VantorSDKGoogleUMP";

  static inline VantorSDKGoogleUMP* Singleton = nullptr;
  // The live component, found or created (on an object of its own) when there is none.
  static VantorSDKGoogleUMP* instance();

  void Awake() override;
  void OnDestroy() override;

  void SetEuropean(bool european);
  void SetForceTesting(bool forceTesting);
  void SetDebugGeography(bool debugGeography);
  void AddTestDeviceHashedId(const std::string& hashedId);
  void DoInit(Action initSDK, Action success, FailAction fail);
  void ShowPrivacyOptionsForm(Action success, FailAction fail);
  std::optional<std::string> GetUMPParameters();
  bool isPrivacyOptionsRequired();

  // One static call on a class, logged as "call android method <name>;"; a failure is logged and
  // gives the default (nothing, false, none).
  template <typename Result>
  static Result CallStatic(const std::string& classNameToCall, const std::string& method,
                           const std::vector<Corvel::Platform::NativeValue>& args);

  Action googleUMPInitSDK;
  Action googleUMPInitSuccess;
  FailAction googleUMPInitFailed;
  Action googleUMPPrivacySuccess;
  FailAction googleUMPPrivacyFailed;

 private:
  // The request's proxy with the current activity; false (logged) when the activity cannot be read.
  static bool CallWithActivity(const std::string& method, std::shared_ptr<Corvel::Platform::NativeProxy> proxy);
  bool duplicate_ = false;
};

}  // namespace VantorSDKNS
