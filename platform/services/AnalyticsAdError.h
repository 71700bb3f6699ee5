// AnalyticsAdError: why an ad failed, for the analytics ad event; None when it did not.
#pragma once

namespace Corvel::Platform {

enum class AnalyticsAdError { None, Unknown };

}  // namespace Corvel::Platform
