/*
 * Gives SDK classes logging that is silent unless debug is on, delayed calls run as routines of
 * the current world, and local dates turned into Unix seconds.
 */
#include "services/sdk/VantorSDKBase.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace VantorSDKNS {

using namespace Corvel::Platform;

void VantorSDKBase::Log(const std::string& text) {
  if (debug) Corvel::Platform::Log::Info("{0}{1}", prefix, text);
}

void VantorSDKBase::Log(const std::string& text, const std::exception& exception) {
  if (debug) Corvel::Platform::Log::Info("{0}{1} {2}", prefix, text, exception.what());
}

namespace {

// Takes its arguments by value, so they live in the coroutine's own frame after DelayCall has
// returned.
Routine Delayed(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
  // Zero, negative and tiny delays still wait for the next frame.
  if (seconds < 0.01f) {
    co_await NextFrame{};
  } else if (ignoreTimeScale) {
    // With a start of 10 and a delay of 2, the callback runs on the first frame whose unscaled
    // time is at least 12.
    const float start = Time::unscaledTime();
    while (start + seconds > Time::unscaledTime()) co_await NextFrame{};
  } else {
    co_await WaitForSeconds{seconds};
  }
  callback();
}

}  // namespace

void VantorSDKBase::DelayCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
  if (!callback) return;
  World* world = World::Current();
  if (world == nullptr) {
    Corvel::Platform::Log::Warning("VantorSDKBase: no world to run a delayed call in.");
    return;
  }
  world->StartRoutine(nullptr, Delayed(seconds, std::move(callback), ignoreTimeScale));
}

std::int32_t VantorSDKBase::ToTimestamp(DateTime date) {
  const DateTime epoch = DateTime::UnixEpoch().ToLocalTime();
  // Both sides are local times, so the date must be local too. Part seconds are cut: 90.5 seconds
  // after the epoch gives 90.
  const std::int64_t seconds = (date.Ticks() - epoch.Ticks()) / TimeSpan::TicksPerSecond;
  return static_cast<std::int32_t>(seconds);
}

std::int32_t VantorSDKBase::NowTimestamp() { return ToTimestamp(Clock::Current().Now()); }

}  // namespace VantorSDKNS
