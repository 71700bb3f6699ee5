// TimeUtility: clock readings as Unix-second stamps, the day and week questions of the daily
// resets, and countdown texts. Net time is the device's local time plus a fixed offset.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Corvel {

class TimeUtility {
 public:
  // Added to the device clock to get net time; nothing changes it, so net time is local time.
  static inline std::int64_t local2NetDeltaTicks = 0;

  static Platform::DateTime GetNetNow();
  static Platform::DateTime GetNetDataTime(Platform::DateTime dateTime);
  static std::int64_t GetCurrentTimeStamp();
  static std::int64_t GetCurrentLocalTimeStamp();
  // A date-time not marked UTC counts as local time.
  static std::int64_t ConvertDateTimeToTimestamp(Platform::DateTime dateTime);
  static std::int64_t GetCurrentTimeStampForLocalDate(bool firstDay);
  static std::int64_t GetCurrentTimeStampForLocalFirstDate();
  static bool CheckWithinToday(std::int64_t timeStamp);
  static bool CheckWithinThisWeek(std::int64_t timeStamp);
  // Period 1: to the next local midnight; 7: to the next local Sunday 00:00. Others throw
  // std::invalid_argument.
  static Platform::TimeSpan CalRemainTimeForPeriod(int period);
  static Platform::TimeSpan GetToNextDayRemainingTime();

  static std::string ChangeSecondsToDHMS(std::int64_t seconds);
  static std::string ChangeSecondsToMS(std::int64_t seconds);
  static std::string ChangeSecondsToShort(std::int64_t seconds);
  static std::string FormatDownTime(std::int64_t seconds);
  static std::string FormatDownTime2(std::int64_t seconds);
  static std::string FormatDownTimeHM(std::int64_t seconds);
  // Distinct UTC calendar dates of the stamps, in order of first occurrence.
  static std::vector<Platform::DateTime> ConvertTimeStampListToUniqueDateList(const std::vector<std::int64_t>& timeStamps);
};

}  // namespace Corvel
