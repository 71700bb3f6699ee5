// VantorSDKBridgeFactory: makes the one bridge of the app, the first time anything asks for it.
// Every build makes the same bridge: static calls into the platform library.
#pragma once
#include <memory>

#include "services/sdk/VantorSDKBridge.h"

namespace VantorSDKNS {

class VantorSDKBridgeFactory {
 public:
  static const std::shared_ptr<VantorSDKBridge>& instance();
  static std::shared_ptr<VantorSDKBridge> newBridge();
};

}  // namespace VantorSDKNS
