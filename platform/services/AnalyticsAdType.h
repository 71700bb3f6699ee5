// AnalyticsAdType: the kind of ad in an analytics ad event.
#pragma once

namespace Corvel::Platform {

enum class AnalyticsAdType { RewardedVideo, Interstitial, Banner };

}  // namespace Corvel::Platform
