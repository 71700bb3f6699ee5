/*
 * Draws a test page that calls the SDK from a column of buttons and shows the answers as lines of
 * text. Start measures the screen, builds the button list and hands listeners and callbacks to the
 * core and the ad bridge. A press runs a stored action; answers come back through a listener or a
 * WhileAlive wrapper and end in log, which feeds the list that OnGUI draws. Update turns finger
 * movement into the scroll offsets OnGUI uses. Since the SDK can hold listeners and callbacks
 * longer than the page lives, OnDestroy cuts both ways back to it.
 */
#include "services/sdk/VantorSDKDemo.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/ui/GUI.h"
#include "platform/ui/ImmediateGUISystem.h"
#include "services/sdk/BannerPos.h"
#include "services/sdk/CustomEvent.h"
#include "services/sdk/LOGIN_TYPE.h"
#include "services/sdk/VantorSDK.h"
#include "services/sdk/VantorSDKAd.h"
#include "services/sdk/VantorSDKUserPayment.h"

namespace VantorSDKNS {
CORVEL_REGISTER_COMPONENT(VantorSDKDemo)

namespace {

using Corvel::Platform::GUI;
using Corvel::Platform::GUIStyle;
using Corvel::Platform::Json;
using Corvel::Platform::Rect;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Collects six bits per character and writes a byte whenever eight or more are waiting. For "TWFu"
// the values are 19, 22, 5 and 46: after the second, 12 bits are held, 1238 >> 4 gives 77 ("M"),
// and 4 bits stay for the next byte; the whole text gives "Man".
std::vector<std::uint8_t> DecodeBase64(const std::string& text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<std::uint8_t> bytes;
  int bits = 0, buffer = 0;
  for (char c : text) {
    int v = value(c);
    if (v < 0) continue;  // padding and line breaks
    buffer = (buffer << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // The buffer is not cleared, so bits already written can still sit above the current byte;
      // the mask cuts them off. Fewer than eight bits left at the end are dropped, as in "QQ==",
      // which gives the single byte 65.
      bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
    }
  }
  return bytes;
}

// The core may be missing (a scene without it): the page says so instead of failing.
VantorSDK* Core() {
  if (!VantorSDK::instance) Corvel::Platform::Log::Error("VantorSDKDemo: the SDK core is not in the scene.");
  return VantorSDK::instance;
}

// Listeners go through here because their page pointer is set to null when the page is destroyed;
// a message that comes later is then dropped without a line.
void Say(VantorSDKDemo* demo, const std::string& text) {
  if (demo) demo->log(text);
}

}  // namespace

const char* VantorSDKDemo::ShareImageBase64() {
  // A 32 x 17 picture of our own.
  return "iVBORw0KGgoAAAANSUhEUgAAACAAAAARCAYAAAC8XK78AAAAj0lEQVR42mOUs8n7zzCAgIlhgAELjHGp5xxdLdYrMUJ1ALIgrQGyZwc8"
         "Ckh2QNQCObIswqWPiVRDliU8ItkRMH0UOQDZEFIcgc9yoh2AzRBiHEHIcqIcgM8QfI4gxnKCDiDGEGyOINZyvA4gxRBkR5CiD6cDSDUE2RGk"
         "6mPCZRg5gBx9LLiKSHoBxhFfHQMATZlN4WtymdkAAAAASUVORK5CYII=";
}

// --- Listeners ---------------------------------------------------------------------------

void VantorSDKDemo::DemoWebAdListener::onWebAdClose() { Say(demo, "onWebAdClose - "); }
void VantorSDKDemo::DemoWebAdListener::onWebAdLoaded() { Say(demo, "onWebAdLoaded - "); }
void VantorSDKDemo::DemoWebAdListener::onWebAdLoadFailed(const std::string& message) { Say(demo, "onWebAdLoadFailed - " + message); }
void VantorSDKDemo::DemoWebAdListener::onWebAdPlayFailed(const std::string& message) { Say(demo, "onWebAdPlayFailed - " + message); }
void VantorSDKDemo::DemoWebAdListener::onWebAdPlayStart() { Say(demo, "onWebAdPlayStart - "); }
void VantorSDKDemo::DemoWebAdListener::onWebAdReward(const std::string& message) { Say(demo, "onWebAdReward - " + message); }

// From here on through the banner listener the arguments are ignored: the line tells that the
// event arrived, not what it carried.
void VantorSDKDemo::DemoAppOpenListener::onAppOpenAdTimeout(const std::string&) { Say(demo, "appopen ad timeout"); }
void VantorSDKDemo::DemoAppOpenListener::onAppOpenAdShow(const std::string&, const CallbackInfo&) { Say(demo, "appopen ad show"); }
void VantorSDKDemo::DemoAppOpenListener::onAppOpenAdClose(const std::string&, const CallbackInfo&) { Say(demo, "appopen ad close"); }
void VantorSDKDemo::DemoAppOpenListener::onAppOpenAdClick(const std::string&, const CallbackInfo&) { Say(demo, "appopen ad click"); }
void VantorSDKDemo::DemoAppOpenListener::onAppOpenAdLoaded(const std::string&, const CallbackInfo&) { Say(demo, "appopen ad loaded"); }
void VantorSDKDemo::DemoAppOpenListener::onAppOpenAdLoadFailed(const std::string&, int, const std::string&) {
  Say(demo, "appopen ad load failed");
}

void VantorSDKDemo::DemoRewardListener::onRewardedVideoAdPlayStart(const std::string&, const CallbackInfo&) {
  Say(demo, "reward video start");
}
void VantorSDKDemo::DemoRewardListener::onRewardedVideoAdPlayFail(const std::string&, const std::string&, const std::string&) {
  Say(demo, "reward video play fail");
}
void VantorSDKDemo::DemoRewardListener::onRewardedVideoAdPlayClicked(const std::string&, const CallbackInfo&) {
  Say(demo, "reward video click");
}
void VantorSDKDemo::DemoRewardListener::onRewardedVideoAdPlayClosed(const std::string&, const CallbackInfo&) {
  Say(demo, "reward video close");
}
void VantorSDKDemo::DemoRewardListener::onReward(const std::string&, const CallbackInfo&) { Say(demo, "give reward in onReward"); }
void VantorSDKDemo::DemoRewardListener::onRewardedVideoAdLoaded(const std::string&, const CallbackInfo&) {
  Say(demo, "reward video loaded");
}
void VantorSDKDemo::DemoRewardListener::onRewardedVideoAdLoadFailed(const std::string&, int, const std::string&) {
  Say(demo, "reward video load failed");
}

void VantorSDKDemo::DemoInterListener::onInterstitialAdShow(const std::string&, const CallbackInfo&) {
  Say(demo, "Interstitial ad show");
}
void VantorSDKDemo::DemoInterListener::onInterstitialAdClose(const std::string&, const CallbackInfo&) {
  Say(demo, "Interstitial close");
}
void VantorSDKDemo::DemoInterListener::onInterstitialAdClick(const std::string&, const CallbackInfo&) {
  Say(demo, "Interstitial ad click");
}
void VantorSDKDemo::DemoInterListener::onInterstitialAdLoaded(const std::string&, const CallbackInfo&) {
  Say(demo, "Interstitial ad loaded");
}
void VantorSDKDemo::DemoInterListener::onInterstitialAdLoadFailed(const std::string&, int, const std::string&) {
  Say(demo, "Interstitial ad loaded failed");
}
void VantorSDKDemo::DemoInterListener::onInterstitialAdPlayFail(const std::string&, int, const std::string&) {
  Say(demo, "Interstitial ad play failed");
}

void VantorSDKDemo::DemoBannerListener::onAdClick(const std::string&, const CallbackInfo&) { Say(demo, "banner ad click"); }
void VantorSDKDemo::DemoBannerListener::onAdImpress(const std::string&, const CallbackInfo&) { Say(demo, "banner ad impress"); }
void VantorSDKDemo::DemoBannerListener::onAdLoaded(const std::string&, const CallbackInfo&) { Say(demo, "banner ad loaded"); }
void VantorSDKDemo::DemoBannerListener::onAdLoadFailed(const std::string&, int, const std::string&) {
  Say(demo, "banner ad load failed");
}

// --- The page ----------------------------------------------------------------------------

template <typename F>
auto VantorSDKDemo::WhileAlive(F call) {
  // The wrapper holds a weak reference to the page's token, so the SDK may keep it for any length
  // of time. OnDestroy resets the token; from then on lock() gives null and the answer is dropped
  // before the page captured inside the call is touched.
  std::weak_ptr<bool> alive = alive_;
  // The parameter pack takes whatever a delegate passes, so one wrapper fits callbacks with
  // different records.
  return [alive, call](const auto&... args) {
    if (alive.lock()) call(args...);
  };
}

// Adds the line to the platform log and to the page's list. The text goes to the logger as an
// argument, not as the pattern, so braces in a JSON record are not read as placeholders. The list
// is cut to its limit in OnGUI, so it can grow past it between draws.
void VantorSDKDemo::log(const std::string& text) {
  Corvel::Platform::Log::Info("{0}", text);
  logs.push_back(text);
}

void VantorSDKDemo::Deserialize(const nlohmann::ordered_json& fields) {
  // A missing or non-boolean value keeps the default. The field has to be set before Start, which
  // reads it for the web listener and, through BuildButtons, for the web buttons.
  if (auto found = fields.find("hasTestWeb"); found != fields.end() && found->is_boolean()) hasTestWeb = found->get<bool>();
}

// OnGUI is reached through this registration. Enable and disable must stay paired, or the GUI
// system would keep a pointer to a page that is switched off or gone.
void VantorSDKDemo::OnEnable() { Corvel::Platform::ImmediateGUISystem::Instance().AddClient(this); }
void VantorSDKDemo::OnDisable() { Corvel::Platform::ImmediateGUISystem::Instance().RemoveClient(this); }

void VantorSDKDemo::OnDestroy() {
  // The SDK's slots keep the listeners and functions; none may write through a page that is gone.
  alive_.reset();
  // The listeners are created in Start, and the web one just when hasTestWeb is set, so each may
  // still be null here.
  if (webListener_) webListener_->demo = nullptr;
  if (appOpenListener_) appOpenListener_->demo = nullptr;
  if (rewardListener_) rewardListener_->demo = nullptr;
  if (interListener_) interListener_->demo = nullptr;
  if (bannerListener_) bannerListener_->demo = nullptr;
}

void VantorSDKDemo::Start() {
  screenWidth = Corvel::Platform::Screen::Current().width();
  screenHeight = Corvel::Platform::Screen::Current().height();
  // The sizes are taken once and in whole pixels: a 1080 x 1920 screen gives buttons 540 wide and
  // 1920 / 13 = 147 high. A later change of screen size is not picked up.
  buttonWith = screenWidth / 2;
  buttonHeight = screenHeight / 13;
  btnScrollPosition = {0, 0};
  logScrollPosition = {0, 0};
  BuildButtons();

  // The core's callbacks are skipped when it is missing, while the ad listeners below are still
  // set, since the page does not need the core for them.
  if (VantorSDK* sdk = Core()) {
    sdk->SetAttributionInfoListener(WhileAlive([this](const AttributionInfo& info) { AttationInfoCallback(info); }));
    sdk->setInitSuccessDelegate(WhileAlive([this](const InitSuccessResult& result) { InitCallback(result); }));
    sdk->setAppJumpDelegate(WhileAlive([this](const std::optional<ValueMap>& data) { AppJumpCallback(data); }));
  }
  BridgeAdapterInterface& ads = VantorSDKAd::instance();
  if (hasTestWeb) {
    webListener_ = std::make_shared<DemoWebAdListener>(this);
    ads.SetvantorSDKWebAdListener(webListener_);
  }
  appOpenListener_ = std::make_shared<DemoAppOpenListener>(this);
  rewardListener_ = std::make_shared<DemoRewardListener>(this);
  interListener_ = std::make_shared<DemoInterListener>(this);
  bannerListener_ = std::make_shared<DemoBannerListener>(this);
  ads.SetVantorSDKAppOpenAdListener(appOpenListener_);
  ads.SetVantorSDKRewardedVideoListener(rewardListener_);
  ads.SetVantorSDKInterstitialAdListener(interListener_);
  ads.SetVantorSDKBannerAdListener(bannerListener_);
  // The app-open ad waits for this signal instead of being shown in Start. The "try show" line is
  // written before the attempt, so it says nothing about the result.
  ads.SetAdvertisingActiveListenter(WhileAlive([this](const std::string&) {
    log("try show appopen ad");
    VantorSDKAd::instance().ShowAppOpenWithTimeout(5);
  }));
  if (VantorSDK* sdk = Core())
    sdk->getRemoteConfigAsync(WhileAlive([this](const OnlineConfigResult& result) {
      log("get online config complete " + SDKJson::ForLog(result));
    }));
}

void VantorSDKDemo::AttationInfoCallback(const AttributionInfo& info) { log("get Attribution  " + SDKJson::ForLog(info)); }

// Control goes on from initialisation to login: the game entry upload comes first, then the auto
// login, and the role upload waits for that login's success. Without the core none of the three
// happens, though the line about the test has been written.
void VantorSDKDemo::InitCallback(const InitSuccessResult& result) {
  log("sdk init success  " + SDKJson::ForLog(result) + " and test auto login");
  VantorSDK* sdk = Core();
  if (!sdk) return;
  sdk->UploadIntoGame("s1", "server1", "n1", "name1");
  VantorSDKUserPayment::instance().autoLoginAsync(
      true,
      WhileAlive([this](const AutoLoginResult& login) {
        log("autologin success " + SDKJson::ForLog(login));
        if (VantorSDK* core = Core()) core->UploadRoleLogin("s2", "server2", "n2", "name2");
      }),
      WhileAlive([this](const State& state) { log("autologin fail " + SDKJson::ForLog(state)); }));
}

void VantorSDKDemo::AppJumpCallback(const std::optional<ValueMap>& data) {
  if (!data || !data->is_object()) return;
  // Text values are written bare and others as JSON, so {"a":"x","b":5} gives "app jump - a:x" and
  // "app jump - b:5"; serializing the text too would put quotes around it.
  for (const auto& [key, value] : data->items())
    log(fmt::format("app jump - {0}:{1}", key, value.is_string() ? value.get<std::string>() : SDKJson::Serialize(value)));
}

std::vector<std::string> VantorSDKDemo::ButtonLabels() const {
  std::vector<std::string> labels;
  for (const auto& button : buttons_) labels.push_back(button.label);
  return labels;
}

void VantorSDKDemo::BuildButtons() {
  // Clearing first lets the list be built again without doubles. The order of the add calls below
  // is the order on the screen.
  buttons_.clear();
  auto add = [this](std::string label, std::function<void()> action) { buttons_.push_back({std::move(label), std::move(action)}); };
  auto ads = [] { return &VantorSDKAd::instance(); };

  // Consent, launch and custom event.
  add("try launch or open AppStore", [this] {
    log("call try launch or open AppStore");
    VantorSDK* sdk = Core();
    if (!sdk) return;
    ValueMap data = Json::object();
    data["key_string"] = "value_string";
    data["key_int"] = 123;
    data["key_float"] = 123.5f;
    log(fmt::format("result: {0}", sdk->tryLaunchOrOpenAppStore(PackageName, TestActivityClassName, data)));
  });
  add("GetUMPParameters", [this] {
    log("call get ump parameters");
    VantorSDK* sdk = Core();
    if (!sdk) return;
    std::optional<std::string> text = sdk->GetUMPParameters();
    std::optional<Json> parameters = text ? SDKJson::Deserialize(*text) : std::nullopt;
    for (const char* key : {"isEuropean", "isGDPR", "canRequestAds", "canShowPersonalizedGoogleAds", "canShowGoogleAds",
                            "canShowLimitedGoogleAds"}) {
      // False is the start value, so an absent text, an absent key and a value that is not a
      // boolean all print "False"; the page cannot tell these from a real false.
      bool value = false;
      if (parameters && parameters->is_object())
        if (auto found = parameters->find(key); found != parameters->end() && found->is_boolean()) value = found->get<bool>();
      log(fmt::format("{0}: {1}", key, TrueFalse(value)));
    }
  });
  add("IsPrivacyOptionsRequired", [this] {
    log("call IsPrivacyOptionsRequired");
    if (VantorSDK* sdk = Core()) log(fmt::format("isRequired: {0}", TrueFalse(sdk->IsPrivacyOptionsRequired())));
  });
  add("ShowPrivacyOptionsForm", [this] {
    log("call show privacy options form");
    if (VantorSDK* sdk = Core())
      sdk->ShowPrivacyOptionsForm(WhileAlive([this](const State& state) {
        // Code 200 is the success case; any other code takes the failed line. Both show the code
        // and the message, so the one callback covers both outcomes.
        log(state.code == 200 ? fmt::format("privacy options - success - {0} - {1}", state.code, state.msg)
                              : fmt::format("privacy options - failed - {0} - {1}", state.code, state.msg));
      }));
  });
  add("SetDebugGeography", [this] {
    log("call SetDebugGeography");
    if (VantorSDK* sdk = Core()) sdk->SetDebugGeography(1);
  });
  add("logThirdEventWithCustomEvent", [this] {
    log("call logThirdEventWithCustomEvent");
    CustomEvent event;
    event.eventName = "eventName";
    event.partnerParameter = Json{{"k1", "v1"}};
    event.revenue = Json{{"k2", 0.1}};
    if (VantorSDK* sdk = Core()) sdk->logThirdEventWithCustomEvent(&event);
  });
  if (hasTestWeb) {
    add("isWebAdReady", [this, ads] { log(fmt::format("call is web ad ready: {0}", TrueFalse(ads()->IsWebAdReady()))); });
    add("ShowUrl", [this, ads] {
      log("call show url");
      ads()->ShowUrl();
    });
  }

  // Ads.
  add("showAppOpenAdWithTimeout", [this, ads] {
    log("call show appopen ad");
    ads()->ShowAppOpenWithTimeout(5);
  });
  // Makes the same four buttons for each entry; the suffix keeps their labels apart, as in
  // "hasReward no_google". The actions copy the entry and its texts because they run after the
  // loop's variables are gone.
  for (std::string entry : {"", "no_google"}) {
    std::string suffix = entry.empty() ? "" : " " + entry;
    std::string said = entry.empty() ? " " : " " + entry;
    add("hasReward" + suffix,
        [this, ads, entry, said] { log("call hasRewardedVideo" + said + TrueFalse(ads()->HasReward(entry))); });
    add("showRewardVideoAd" + suffix, [this, ads, entry, said] {
      log("call showRewardVideoAd" + said);
      ads()->ShowReward(entry);
    });
    add("hasInterstitial" + suffix,
        [this, ads, entry, said] { log("call hasInterstitial" + said + TrueFalse(ads()->HasInterstitial(entry)) + " "); });
    add("showInterstitialAd" + suffix, [this, ads, entry, said] {
      log("call showInterstitialAd" + said);
      ads()->ShowInterstitial(entry);
    });
  }
  add("set banner background color", [this, ads] {
    log("set banner background color");
    ads()->SetBannerBackgroundColor(0.5f, 0.2f, 0.8f, 1);
  });
  const std::pair<const char*, BannerPos> banners[] = {{"top", BannerPos::TOP},
                                                       {"bottom", BannerPos::BOTTOM},
                                                       {"top safe", BannerPos::SAFE_TOP},
                                                       {"bottom safe", BannerPos::SAFE_BOTTOM}};
  for (const auto& [where, position] : banners) {
    // The safe positions share the line of their plain ones, so "top safe" logs "call showBannerAd
    // top"; the position passed on is still SAFE_TOP.
    std::string line = position == BannerPos::TOP || position == BannerPos::SAFE_TOP ? "call showBannerAd top"
                                                                                    : "call showBannerAd bottom";
    add(std::string("showBannerAd ") + where, [this, ads, line, position = position] {
      log(line);
      ads()->ShowOrReShowBanner(position);
    });
  }
  add("hideBannerAd", [this, ads] {
    log("call dismissBannerAd ");
    ads()->HideBanner();
  });
  // Hiding and removing write the same line but call different bridge methods, so the log alone
  // does not tell which was pressed.
  add("removeBannerAd", [this, ads] {
    log("call dismissBannerAd ");
    ads()->RemoveBanner();
  });

  // Event log calls.
  auto sendLog = [](const std::string& eventName, TextMap params) {
    if (VantorSDK* sdk = Core()) sdk->Log(eventName, params);
  };
  // Gives each key the same filler text. The callers add numbers as text too, such as "0" and
  // "0.1", since the map holds strings.
  auto xxx = [](std::initializer_list<const char*> keys) {
    TextMap map;
    for (const char* key : keys) map[key] = "xxx";
    return map;
  };
  add("testLog", [this, sendLog] {
    log("call testLog ");
    TextMap params;
    params["paramA"] = "valueA";
    params["paramB"] = "valueB";
    sendLog(TestEventName, params);
  });
  add("ad_load", [sendLog, xxx] { sendLog("ad_load", xxx({"mediationType", "unitId", "adtype"})); });
  add("ad_load_fail", [sendLog, xxx] {
    TextMap params = xxx({"mediationType", "unitId", "adtype"});
    params["code"] = "0";
    params["message"] = "xxx";
    sendLog("ad_load_fail", params);
  });
  add("ad_show", [sendLog, xxx] {
    TextMap params = xxx({"network_firm_id", "network_placement_id", "mediationType", "unitId", "adsource_id", "adtype"});
    params["revenue"] = "0.1";
    sendLog("ad_show", params);
  });
  add("ad_click", [sendLog, xxx] {
    sendLog("ad_click", xxx({"network_firm_id", "network_placement_id", "mediationType", "unitId", "adsource_id", "adtype"}));
  });

  // Remote config and information.
  add("online", [this] {
    log("call online config");
    VantorSDK* sdk = Core();
    if (!sdk) return;
    auto config = sdk->getRemoteConfigSync();
    // Just the number of entries is written, not their content; a null config is told apart from
    // an empty one, which shows 0.
    log(config ? "get online config " + std::to_string(config->size()) : "get online config null");
  });
  add("print attribution info", [this] {
    VantorSDK* sdk = Core();
    auto info = sdk ? sdk->GetAttributionInfo() : std::nullopt;
    log(info ? "info " + SDKJson::ForLog(*info) : "info is null");
  });
  add("pring loadding status", [this, ads] { log("info " + SDKJson::Serialize(SDKJson::FromTextMap(ads()->GetLoadingStatusSummary()))); });
  add("pring statics info", [this] {
    VantorSDK* sdk = Core();
    auto info = sdk ? sdk->GetStaticInfo() : std::nullopt;
    log(info ? "info " + SDKJson::ForLog(*info) : "info is null");
  });

  // Called here, not at the end, so that the account buttons stand between the information and the
  // share buttons.
  AddAccountButtons();

  // Share.
  auto shareSuccess = WhileAlive([this](const std::string&) { log("shareFacebook success "); });
  auto shareFail = WhileAlive([this](const State& state) { log("shareFacebook  fail " + SDKJson::ForLog(state)); });
  add("share facebook url", [this, shareSuccess, shareFail] {
    log("share facebook url");
    if (VantorSDK* sdk = Core()) sdk->shareFacebook(std::string(ShareTestUrl), std::nullopt, shareSuccess, shareFail);
  });
  add("share facebook image", [this, shareSuccess, shareFail] {
    std::string base64 = ShareImageBase64();
    std::vector<std::uint8_t> bytes = DecodeBase64(base64);
    log("share facebook image bytes-length:" + std::to_string(bytes.size()) +
        "; base64String-length: " + std::to_string(base64.size()));
    if (VantorSDK* sdk = Core()) sdk->shareFacebook(std::nullopt, bytes, shareSuccess, shareFail);
  });
}

void VantorSDKDemo::AddAccountButtons() {
  auto add = [this](std::string label, std::function<void()> action) { buttons_.push_back({std::move(label), std::move(action)}); };
  auto account = [] { return &VantorSDKUserPayment::instance(); };
  // A function that writes the prefix and the answer record (secrets left out).
  auto line = [this](std::string prefix) {
    // The inner lambda takes any record type, so the same maker serves success and fail answers,
    // whose records differ. It copies the prefix because the answer can arrive after the maker has
    // returned.
    return WhileAlive([this, prefix](const auto& record) { log(prefix + SDKJson::ForLog(record)); });
  };

  add("autologin", [account, line] { account()->autoLoginAsync(true, line("autologin success "), line("autologin fail ")); });
  add("check login", [account, line] { account()->checkLoginAsync(line("check login success "), line("check login fail ")); });
  const std::pair<const char*, LOGIN_TYPE> types[] = {{"device", LOGIN_TYPE::DEVICE},
                                                      {"facebook", LOGIN_TYPE::FACEBOOK},
                                                      {"google play or game center", LOGIN_TYPE::GOOGLE_PLAY}};
  // Three loops over the same table instead of one keep the logins, binds and unbinds grouped on
  // the page, nine buttons in all.
  for (const auto& [name, type] : types)
    add(std::string("login with ") + name, [account, line, type = type] {
      account()->loginWithTypeAsync(type, line("login success "), line("login fail "));
    });
  for (const auto& [name, type] : types)
    add(std::string("bind with ") + name, [account, line, type = type] {
      account()->bindWithTypeAsync(type, line("bind success "), line("bind fail "));
    });
  for (const auto& [name, type] : types)
    add(std::string("unbind with ") + name, [account, line, type = type] {
      account()->unbindWithTypeAsync(type, line("unbind success "), line("unbind fail "));
    });
  add("get accountid and token", [this, account] {
    log("gameAccountId is " + std::to_string(account()->getGameAccountId()));
    std::optional<std::string> token = account()->getSessionToken();
    // Only its length: the token is a secret.
    log("sessionToekn is " + std::to_string(token ? token->size() : 0));
  });
  add("get user info", [this, account, line] {
    log("gameAccountId is " + std::to_string(account()->getGameAccountId()));
    account()->getUserInfoAsync(line("get user info success "), line("get user info fail "));
  });
  add("logout", [account] { account()->Logout(); });
  add("signOut", [account, line] { account()->SignOut(line("sign out success, "), line("sign out failed, ")); });
  add("get bind transfer code", [account, line] {
    account()->GetBindTransferCode(line("get bind transfer code success, "), line("get bind transfer code fail, "));
  });
  add("generate transfer code", [this, account, line] {
    account()->GenerateTransferCode(WhileAlive([this](const GenerateTransferCodeResult& result) {
                                      log("generate transfer code success, " + SDKJson::ForLog(result));
                                      // Kept for the two bind buttons below, which use the code of
                                      // the last successful generation.
                                      transferCode = result.transferCode;
                                    }),
                                    line("generate transfer code fail, "));
  });
  add("bind transfer code", [this, account, line] {
    // With no code held the press ends here without a line; a code has to be generated first.
    if (transferCode.empty()) return;
    account()->BindTransferCode(transferCode, line("bind transfer code success, "), line("bind transfer code fail, "));
  });
  add("bind transfer code and relogin", [this, account, line] {
    if (transferCode.empty()) return;
    account()->BindTransferCodeAndReLogin(transferCode, line("bind transfer code and relogin success, "),
                                          line("bind transfer code and relogin fail, "));
  });
}

void VantorSDKDemo::Update() {
  // Touch scrolling: the first finger's movement scrolls the column below three quarters of
  // the screen (measured from the bottom), the log area above.
  const auto& input = Corvel::Platform::Input::Current();
  for (const auto& event : input.FrameEvents()) {
    if (event.pointerId != 0) continue;
    // The press sets the starting point; without it the first move would be measured from where
    // the last touch ended and the page would jump.
    if (event.type == Corvel::Platform::PointerEventType::Down) lastTouch_ = event.position;
    // Moves without a press, such as a mouse passing over, must not scroll.
    if (event.type != Corvel::Platform::PointerEventType::Move || !input.IsPointerDown()) continue;
    Corvel::Platform::Vector2 delta{event.position.x - lastTouch_.x, event.position.y - lastTouch_.y};
    lastTouch_ = event.position;
    // The whole-number division comes first, so 1920 gives 480 * 3 = 1440 and 1081 gives 270 * 3 =
    // 810. The area is chosen anew for each move, so a drag that crosses the limit goes on in the
    // other area.
    if (event.position.y < static_cast<float>(screenHeight / 4 * 3)) {
      // With y measured upward, a finger going from 300 to 340 adds 40 to the offset, and the
      // content follows the finger up. Sideways the offset has to fall as the finger goes right,
      // hence the minus for x below.
      btnScrollPosition.y += delta.y;
    } else {
      logScrollPosition.x -= delta.x;
      logScrollPosition.y += delta.y;
    }
  }
}

void VantorSDKDemo::OnGUI() {
  // A page that is not in front draws nothing and does not cut its list either; the surplus goes
  // at the next draw.
  if (!onFront) return;
  while (static_cast<int>(logs.size()) > maxLogsCount) logs.erase(logs.begin());

  GUIStyle logStyle;
  logStyle.textColor = Corvel::Platform::Color(1, 1, 1, 1);
  logStyle.fontSize = 30;
  logStyle.wordWrap = true;
  // A copy of the skin's style, so the changes below stay on this page.
  GUIStyle buttonStyle = GUI::skin().button;
  buttonStyle.alignment = Corvel::Platform::TextAlignment::MiddleCenter;
  buttonStyle.fontSize = 28;
  buttonStyle.textColor = Corvel::Platform::Color(1, 1, 1, 1);
  buttonStyle.wordWrap = true;

  std::string joined;
  // Built from the back, so the newest line stands at the top of the log area.
  for (auto it = logs.rbegin(); it != logs.rend(); ++it) joined += *it + "\n*************\n";

  const float width = static_cast<float>(screenWidth);
  const float height = static_cast<float>(screenHeight);
  const float quarter = static_cast<float>(screenHeight / 4);
  logScrollPosition = GUI::BeginScrollView(Rect(5, 0, width - 5, quarter), logScrollPosition, Rect(5, 0, width - 10, 2000));
  GUI::Label(Rect(5, 0, width - 15, quarter), joined, logStyle);
  GUI::EndScrollView();

  // The content height is the one worked out at the end of the previous pass, since the buttons
  // are laid out after the view is opened.
  btnScrollPosition = GUI::BeginScrollView(Rect(0, quarter + 5, width, height - quarter), btnScrollPosition,
                                           Rect(0, quarter + 5, width, static_cast<float>(totalScrollHeight)));
  // For a height of 1920 the first button starts at 480 + 147 + 15 = 642 and the next ones follow
  // every 157.
  int top = screenHeight / 4 + buttonHeight + 15;
  int lastTop = top;
  // The list may be rebuilt by an action; walk a copy.
  std::vector<PageButton> buttons = buttons_;
  for (const auto& button : buttons) {
    lastTop = top;
    // The action runs in the middle of drawing, inside the open scroll view, so it must return
    // normally for EndScrollView to be reached.
    if (GUI::Button(Rect(0, static_cast<float>(top), static_cast<float>(buttonWith), static_cast<float>(buttonHeight)),
                    button.label, buttonStyle))
      button.action();
    top += buttonHeight + 10;
  }
  GUI::EndScrollView();
  // lastTop is the top of the last button drawn, not the next free place. With three buttons at
  // 642, 799 and 956 the height becomes 1056.
  totalScrollHeight = lastTop + 100;
}

}  // namespace VantorSDKNS
