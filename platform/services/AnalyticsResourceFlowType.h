// AnalyticsResourceFlowType: whether a resource event gained (source) or spent (sink) currency.
#pragma once

namespace Corvel::Platform {

enum class AnalyticsResourceFlowType : int {
  Source = 1,
  Sink = 2,
};

}  // namespace Corvel::Platform
