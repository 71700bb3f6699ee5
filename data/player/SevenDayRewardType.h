// SevenDayRewardType: the two rewards of a seven-day login day: the video one and the free one.
#pragma once

namespace Corvel::Data {

enum class SevenDayRewardType : int {
  Ad = 1,
  Free = 2,
};

}  // namespace Corvel::Data
