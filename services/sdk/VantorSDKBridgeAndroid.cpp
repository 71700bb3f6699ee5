/*
 * Turns bridge operations into static calls, by method name, on the platform class held in
 * className, and turns the answers back into C++ values. Operations wrap their arguments as
 * NativeValues and go through CallStatic, CallStaticWithString or CallStaticWithBool, which run
 * inside Guarded, so a platform failure ends as a log line and a fallback value instead of an
 * exception in game code. Answers richer than a bool arrive as text and are parsed here: numbers
 * by ParseInvariantInt or a strict digit check, records and maps as JSON. The object holds no
 * state but the class name; the one fixed order is setActivity before init.
 */
#include "services/sdk/VantorSDKBridgeAndroid.h"

#include <cctype>
#include <exception>
#include <limits>

#include "platform/core/Log.h"
#include "platform/services/NativeCallError.h"
#include "platform/services/NativeClass.h"
#include "platform/services/NativePlayer.h"

namespace VantorSDKNS {

using Corvel::Platform::Log;
using Corvel::Platform::NativeCallError;
using Corvel::Platform::NativeClass;
using Corvel::Platform::NativePlayer;
using Corvel::Platform::NativeValue;

namespace {

// Runs one platform call; a failure is logged by method name only (arguments may hold secrets).
template <typename Result, typename Call>
Result Guarded(const std::string& method, Result fallback, Call&& call) {
  // Only a NativeCallError has its what() text logged; for other exceptions just the method name
  // is written. The final catch-all also stops exceptions that do not derive from std::exception.
  try {
    return call();
  } catch (const NativeCallError& e) {
    Log::Error("VantorSDKBridgeAndroid: platform call '{0}' failed: {1}", method, e.what());
  } catch (const std::exception&) {
    Log::Error("VantorSDKBridgeAndroid: platform call '{0}' raised an error.", method);
  } catch (...) {
    Log::Error("VantorSDKBridgeAndroid: platform call '{0}' raised an error.", method);
  }
  // Reached only after a logged failure. The caller cannot tell this value from a real answer that
  // equals it: a failed bool call looks like an answered false.
  return fallback;
}

NativeValue Text(const std::string& text) { return NativeValue(text); }

// The casts matter because std::isspace is undefined for negative values, which bytes above 0x7F
// are where char is signed. A text of white space only gives an empty string.
std::string Trim(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

std::string VantorSDKBridgeAndroid::LoginTypeText(LOGIN_TYPE type) {
  // Without a default label, compilers that warn about unhandled enumerators point here when
  // LOGIN_TYPE gains a name; until it gets a case, the new value crosses as digits.
  switch (type) {
    case LOGIN_TYPE::DEVICE: return "DEVICE";
    case LOGIN_TYPE::FACEBOOK: return "FACEBOOK";
    case LOGIN_TYPE::GOOGLE_PLAY: return "GOOGLE_PLAY";
    case LOGIN_TYPE::GAME_CENTER: return "GAME_CENTER";
  }
  return std::to_string(static_cast<int>(type));
}

// Peels currency sign, parentheses and sign from the outside in, then keeps the number as a digit
// string plus a power of ten, so no floating-point rounding occurs. For "(1,200.0)" the
// parentheses set negative, digits becomes "12000" with fractionDigits 1, the shift is -1, one
// zero is dropped, and the result is -1200.
std::optional<int> VantorSDKBridgeAndroid::ParseInvariantInt(const std::string& raw) {
  static const std::string kCurrency = "\xC2\xA4";  // the invariant currency sign
  std::string text = Trim(raw);
  // The currency sign takes two bytes in UTF-8, so it is matched as a prefix or suffix string, not
  // as one char. Each call removes at most one; the three calls cover a sign outside the
  // parentheses, inside them, or between the plus or minus and the digits.
  auto stripCurrency = [&](std::string& s) {
    if (s.rfind(kCurrency, 0) == 0) s = Trim(s.substr(kCurrency.size()));
    else if (s.size() >= kCurrency.size() && s.compare(s.size() - kCurrency.size(), kCurrency.size(), kCurrency) == 0)
      s = Trim(s.substr(0, s.size() - kCurrency.size()));
  };
  stripCurrency(text);
  bool negative = false;
  bool signed_ = false;
  // Parentheses mean negative, so "(5)" is -5. Setting signed_ as well makes "(-5)" fail below
  // instead of being negated twice. The size test keeps front() and back() off an empty string.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    negative = signed_ = true;
    text = Trim(text.substr(1, text.size() - 2));
    stripCurrency(text);
  }
  // One sign is read, at the front or else at the back: "5-" gives -5, while "-5-" keeps its last
  // character and fails the end-of-text check.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    if (signed_) return std::nullopt;
    negative = text.front() == '-';
    signed_ = true;
    text = Trim(text.substr(1));
  } else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
    if (signed_) return std::nullopt;
    negative = text.back() == '-';
    signed_ = true;
    text = Trim(text.substr(0, text.size() - 1));
  }
  stripCurrency(text);

  // digits[,digits...][.digits][e[+-]digits]
  std::string digits;   // integral and fraction digits together
  int fractionDigits = 0;
  size_t i = 0;
  bool anyIntegral = false;
  // Commas are skipped anywhere after the first digit and group sizes are not checked, so "1,2,3"
  // reads as 123. A leading comma stops the loop at once and ends as none.
  while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == ',' && anyIntegral))) {
    if (text[i] != ',') {
      digits += text[i];
      anyIntegral = true;
    }
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      digits += text[i++];
      ++fractionDigits;
    }
  }
  // A digit on either side of the point is enough: "5." and ".0" go on, while a lone "." or an
  // empty text ends here.
  if (digits.empty()) return std::nullopt;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    // An exponent letter needs at least one digit after its optional sign, so "5e" and "5e+" are
    // refused rather than read as 5.
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      exponent = exponent * 10 + (text[i++] - '0');
      // Tested after each digit, so a long exponent cannot overflow, and the zero padding below
      // stays within 1000 characters. Even "0e2000" gives none.
      if (exponent > 1000) return std::nullopt;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;

  // The value is digits x 10^(exponent - fractionDigits); it must be whole and fit.
  long long shift = exponent - fractionDigits;
  std::string whole = digits;
  // A negative shift means the last digits are a fraction and must be zeros. "12.50e1" has digits
  // "1250" and shift 1 - 2 = -1, so one "0" goes and 125 remains; "12.5" would drop a 5 and gives
  // none.
  if (shift < 0) {
    size_t cut = static_cast<size_t>(-shift);
    std::string dropped = cut >= whole.size() ? whole : whole.substr(whole.size() - cut);
    for (char c : dropped)
      if (c != '0') return std::nullopt;
    // When the cut covers all the digits, only zeros were dropped and the value is 0, as for
    // "0e-3".
    whole = cut >= whole.size() ? "0" : whole.substr(0, whole.size() - cut);
  } else {
    whole.append(static_cast<size_t>(shift), '0');
  }
  // Leading zeros go first so that the length reflects the size of the number; otherwise
  // "00000000012" would be refused as too long.
  size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "0" : whole.substr(first);
  // A 32-bit value has at most ten digits, and ten digits cannot make std::stoll throw. The exact
  // range is tested after the sign is applied, so -2147483648 passes and 2147483648 does not.
  if (whole.size() > 10) return std::nullopt;
  long long value = std::stoll(whole);
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

bool VantorSDKBridgeAndroid::CallStatic(const std::string& method, const Args& args) const {
  // NativeClass is built inside the guarded lambda, so an error while making it is handled like an
  // error in the call itself.
  return Guarded(method, false, [&] {
    NativeClass(className).CallStatic(method, args);
    return true;
  });
}

std::optional<std::string> VantorSDKBridgeAndroid::CallStaticWithString(const std::string& method,
                                                                        const Args& args) const {
  // The fallback is spelled out as a typed empty optional because Guarded takes its Result type
  // from it; a bare std::nullopt would deduce the wrong type.
  return Guarded(method, std::optional<std::string>{}, [&] { return NativeClass(className).CallStaticText(method, args); });
}

bool VantorSDKBridgeAndroid::CallStaticWithBool(const std::string& method, const Args& args) const {
  return Guarded(method, false, [&] { return NativeClass(className).CallStaticBool(method, args); });
}

std::string VantorSDKBridgeAndroid::EventText(const std::string& eventName, const std::optional<TextMap>& params) {
  ValueMap event = ValueMap::object();
  event["eventName"] = eventName;
  // Missing params become a JSON null under "params", so the member is present in the event either
  // way.
  event["params"] = params ? SDKJson::FromTextMap(*params) : ValueMap();
  return SDKJson::Serialize(event);
}

void VantorSDKBridgeAndroid::initWithConfig(const std::optional<std::string>& config) {
  // If the activity cannot be read, the failure is logged, a default NativeValue goes to
  // setActivity, and init is still called.
  auto activity = Guarded("setActivity", NativeValue(), [] {
    return NativeClass(NativePlayer::ClassName).GetStatic(NativePlayer::ActivityField);
  });
  CallStatic("setActivity", {activity});
  CallStatic("init", {NativeValue::OptionalText(config)});
}

// launchClass is just an argument here; the member className still picks the bridge class being
// called. The result -1 covers a failed call and an unreadable answer, and the platform may also
// answer "-1" itself.
int VantorSDKBridgeAndroid::tryLaunchOrOpenAppStore(const std::string& packageName, const std::string& launchClass,
                                                    const ValueMap& data) {
  auto answer = CallStaticWithString("tryLaunchOrOpenAppStore",
                                     {Text(packageName), Text(launchClass), Text(SDKJson::Serialize(data))});
  if (!answer) return -1;
  auto number = ParseInvariantInt(*answer);
  if (!number) {
    // Inside this class Log is also a member function, but a name before :: is looked up without
    // regard to functions, so this is the platform logger.
    Log::Warning("VantorSDKBridgeAndroid: tryLaunchOrOpenAppStore answered something that is not a whole number.");
    return -1;
  }
  return *number;
}

void VantorSDKBridgeAndroid::onResume() { CallStatic("onResume"); }
void VantorSDKBridgeAndroid::onPause() { CallStatic("onPause"); }

void VantorSDKBridgeAndroid::Log(const std::string& eventName, const std::optional<TextMap>& params) {
  CallStatic("log", {Text(EventText(eventName, params))});
}

void VantorSDKBridgeAndroid::logThirdLevel(int level) { CallStatic("logThirdLevel", {NativeValue(level)}); }

void VantorSDKBridgeAndroid::logThirdEvent(const std::string& eventName, const std::optional<TextMap>& params) {
  CallStatic("logThirdEvent", {Text(EventText(eventName, params))});
}

// The event writes its own JSON, so EventText is not used on this path.
void VantorSDKBridgeAndroid::logThirdEventWithCustomEvent(const CustomEvent* event) {
  if (event == nullptr) return;
  CallStatic("logThirdEventWithCustomEvent", {Text(event->ToJson())});
}

std::optional<StaticInfo> VantorSDKBridgeAndroid::GetStaticInfo() {
  auto answer = CallStaticWithString("getStaticInfo");
  // None is returned only when no text came. A text that is not a JSON object still gives a
  // StaticInfo, so testing for a value does not reveal a parse failure.
  if (!answer) return std::nullopt;
  StaticInfo info;
  if (!Corvel::Platform::JsonRecord::FromJson(*answer, info))
    Log::Error("VantorSDKBridgeAndroid: getStaticInfo did not answer a JSON object; default values are used.");
  return info;
}

std::optional<std::string> VantorSDKBridgeAndroid::GetUMPParameters() { return CallStaticWithString("getUMPParameters"); }
bool VantorSDKBridgeAndroid::IsPrivacyOptionsRequired() { return CallStaticWithBool("isPrivacyOptionsRequired"); }
void VantorSDKBridgeAndroid::ShowPrivacyOptionsForm() { CallStatic("showPrivacyOptionsForm"); }
void VantorSDKBridgeAndroid::SetDebugGeography(int index) { CallStatic("setDebugGeography", {NativeValue(index)}); }
void VantorSDKBridgeAndroid::SetWebAdListener() { CallStatic("setWebAdListener"); }
bool VantorSDKBridgeAndroid::IsWebAdReady() { return CallStaticWithBool("isWebAdReady"); }
void VantorSDKBridgeAndroid::ShowUrl() { CallStatic("showUrl"); }

void VantorSDKBridgeAndroid::ShowAppOpenWithTimeout(float seconds) {
  CallStatic("showAppOpenWithTimeout", {NativeValue(seconds)});
}

bool VantorSDKBridgeAndroid::HasInterstitial(const std::string& adEntry) {
  return CallStaticWithBool("hasInterstitial", {Text(adEntry)});
}
void VantorSDKBridgeAndroid::ShowInterstitial(const std::string& adEntry) { CallStatic("showInterstitial", {Text(adEntry)}); }
bool VantorSDKBridgeAndroid::HasReward(const std::string& adEntry) { return CallStaticWithBool("hasReward", {Text(adEntry)}); }
// True says only that the call returned without an error; how the video went is told later by the
// rewarded-video messages.
bool VantorSDKBridgeAndroid::ShowReward(const std::string& adEntry) { return CallStatic("showReward", {Text(adEntry)}); }

void VantorSDKBridgeAndroid::ShowOrReShowBanner(BannerPos pos) {
  // The enumerator's number crosses the bridge, so renumbering BannerPos changes what the platform
  // side receives.
  CallStatic("showOrReShowBanner", {NativeValue(static_cast<std::int32_t>(pos))});
}
void VantorSDKBridgeAndroid::HideBanner() { CallStatic("hideBanner"); }
void VantorSDKBridgeAndroid::RemoveBanner() { CallStatic("removeBanner"); }

void VantorSDKBridgeAndroid::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
  CallStatic("setBannerBackgroundColor", {NativeValue(red), NativeValue(green), NativeValue(blue), NativeValue(alpha)});
}

// An empty map can mean a failed call, an unreadable answer or nothing to report; only the log
// tells them apart.
TextMap VantorSDKBridgeAndroid::GetLoadingStatusSummary() {
  TextMap summary;
  auto answer = CallStaticWithString("getLoadingStatusSummary");
  if (!answer) return summary;
  auto json = SDKJson::Deserialize(*answer);
  if (!json || !json->is_object()) {
    Log::Error("VantorSDKBridgeAndroid: getLoadingStatusSummary did not answer a JSON object.");
    return summary;
  }
  // Members are judged one by one, so a single non-text value does not cost the others.
  for (const auto& [key, value] : json->items()) {
    if (value.is_string()) summary[key] = value.get<std::string>();
    else Log::Warning("VantorSDKBridgeAndroid: loading status '{0}' is not a text; it is left out.", key);
  }
  return summary;
}

bool VantorSDKBridgeAndroid::isLogin() { return CallStaticWithBool("isLogin"); }

std::int64_t VantorSDKBridgeAndroid::getGameAccountId() {
  auto answer = CallStaticWithString("getGameAccountId");
  if (!answer) return 0;
  std::string text = Trim(*answer);
  size_t start = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  bool digits = text.size() > start;
  // All characters are checked first because std::stoll stops quietly at the first bad one and
  // would read "12ab" as 12. An empty text or a lone sign was already refused by the size test.
  for (size_t i = start; i < text.size(); ++i) digits = digits && std::isdigit(static_cast<unsigned char>(text[i]));
  if (digits) {
    try {
      return std::stoll(text);
    } catch (const std::exception&) {
      // out of range: reported below
    }
  }
  Log::Error("VantorSDKBridgeAndroid: getGameAccountId did not answer a 64-bit decimal number; 0 is used.");
  return 0;
}

std::optional<std::string> VantorSDKBridgeAndroid::getSessionToken() { return CallStaticWithString("getSessionToken"); }
void VantorSDKBridgeAndroid::Logout() { CallStatic("logout"); }
void VantorSDKBridgeAndroid::SignOut() { CallStatic("signOut"); }

void VantorSDKBridgeAndroid::UploadRoleLogin(const std::string& serverId, const std::string& serverName,
                                             const std::string& roleId, const std::string& roleName) {
  // All four arguments are strings, so the compiler cannot notice a swap; this order is what the
  // platform method receives.
  CallStatic("uploadRoleLogin", {Text(serverId), Text(serverName), Text(roleId), Text(roleName)});
}

// The bool from CallStatic is dropped in these asynchronous operations: a call that fails here is
// logged, but no fail message is produced on this side for whoever waits.
void VantorSDKBridgeAndroid::autoLoginAsync(bool needGooglePlay) { CallStatic("autoLoginAsync", {NativeValue(needGooglePlay)}); }
void VantorSDKBridgeAndroid::checkLoginAsync() { CallStatic("checkLoginAsync"); }
void VantorSDKBridgeAndroid::loginWithTypeAsync(LOGIN_TYPE type) { CallStatic("loginWithTypeAsync", {Text(LoginTypeText(type))}); }
void VantorSDKBridgeAndroid::bindWithTypeAsync(LOGIN_TYPE type) { CallStatic("bindWithTypeAsync", {Text(LoginTypeText(type))}); }
void VantorSDKBridgeAndroid::unbindWithTypeAsync(LOGIN_TYPE type) {
  CallStatic("unbindWithTypeAsync", {Text(LoginTypeText(type))});
}
void VantorSDKBridgeAndroid::getUserInfoAsync() { CallStatic("getUserInfoAsync"); }
void VantorSDKBridgeAndroid::getBindTransferCode() { CallStatic("getBindTransferCode"); }
void VantorSDKBridgeAndroid::generateTransferCode() { CallStatic("generateTransferCode"); }
void VantorSDKBridgeAndroid::bindTransferCode(const std::string& transferCode) {
  CallStatic("bindTransferCode", {Text(transferCode)});
}
void VantorSDKBridgeAndroid::bindTransferCodeAndReLogin(const std::string& transferCode) {
  CallStatic("bindTransferCodeAndReLogin", {Text(transferCode)});
}

void VantorSDKBridgeAndroid::shareFacebookAsync(const std::optional<std::string>& link,
                                                const std::optional<std::vector<std::uint8_t>>& image) {
  // An absent link or image still fills its place in the list, so the platform method gets two
  // arguments in every case.
  CallStatic("shareFacebookAsync",
             {NativeValue::OptionalText(link), image ? NativeValue(*image) : NativeValue()});
}

}  // namespace VantorSDKNS
