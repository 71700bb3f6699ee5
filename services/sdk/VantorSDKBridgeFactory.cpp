/*
 * Hands out one lazily built bridge, which the function-local static creates once even under
 * racing threads; newBridge() makes a fresh one per call.
 */
#include "services/sdk/VantorSDKBridgeFactory.h"

#include "services/sdk/VantorSDKBridgeAndroid.h"

namespace VantorSDKNS {

const std::shared_ptr<VantorSDKBridge>& VantorSDKBridgeFactory::instance() {
  static const std::shared_ptr<VantorSDKBridge> bridge = newBridge();
  return bridge;
}

std::shared_ptr<VantorSDKBridge> VantorSDKBridgeFactory::newBridge() { return std::make_shared<VantorSDKBridgeAndroid>(); }

}  // namespace VantorSDKNS
