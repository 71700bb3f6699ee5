// VantorSDKAd: where the one ad facade lives, made over the factory's bridge the first time it
// is asked for. A new run in the same process (tests) starts from a fresh facade.
#pragma once
#include "services/sdk/BridgeAdapterInterface.h"

namespace VantorSDKNS {

class VantorSDKAd {
 public:
  static BridgeAdapterInterface& instance();
  // Empty listener slots again, for a new run in the same process.
  static void ResetForNewRun();
};

}  // namespace VantorSDKNS
