// VantorSDKBase: small statics of the SDK: its own debug log (off unless `debug`), a delayed
// call across frames, and time stamps in seconds from the Unix epoch taken in local time.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "platform/core/DateTime.h"

namespace VantorSDKNS {

class VantorSDKBase {
 public:
  static inline bool debug = false;
  static inline std::string prefix = "ss:";

  // Prefix plus text, only while `debug` is true.
  static void Log(const std::string& text);
  static void Log(const std::string& text, const std::exception& exception);

  // Below 0.01 s: the next frame. Otherwise after that many seconds, real time when
  // ignoreTimeScale, else scaled time. A missing callback is skipped.
  static void DelayCall(float seconds, std::function<void()> callback, bool ignoreTimeScale);

  // Seconds from 1970-01-01 00:00:00 (taken as local time) to now or to `date`, cut to 32 bits.
  static std::int32_t NowTimestamp();
  static std::int32_t ToTimestamp(Corvel::Platform::DateTime date);
};

}  // namespace VantorSDKNS
