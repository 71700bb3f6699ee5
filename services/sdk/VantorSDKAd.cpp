/*
 * Keeps one ad facade in a function-local slot, made by the first instance call. ResetForNewRun
 * assigns a fresh facade into the same object.
 */
#include "services/sdk/VantorSDKAd.h"

#include <memory>

#include "services/sdk/VantorSDKBridgeFactory.h"

namespace VantorSDKNS {
namespace {

std::unique_ptr<BridgeAdapterInterface>& Slot() {
  static std::unique_ptr<BridgeAdapterInterface> facade;
  return facade;
}

}  // namespace

BridgeAdapterInterface& VantorSDKAd::instance() {
  auto& facade = Slot();
  if (!facade) facade = std::make_unique<BridgeAdapterInterface>(VantorSDKBridgeFactory::instance());
  return *facade;
}

// Does nothing when no facade was made yet, as the first instance call makes a fresh one anyway.
void VantorSDKAd::ResetForNewRun() {
  // In place, so a reference taken earlier stays valid.
  if (auto& facade = Slot()) *facade = BridgeAdapterInterface(VantorSDKBridgeFactory::instance());
}

}  // namespace VantorSDKNS
