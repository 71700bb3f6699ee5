// AnalyticsAdAction: what happened to an ad, for the analytics ad event.
#pragma once

namespace Corvel::Platform {

enum class AnalyticsAdAction { Clicked, Show, FailedShow, RewardReceived, Loaded, Undefined };

}  // namespace Corvel::Platform
