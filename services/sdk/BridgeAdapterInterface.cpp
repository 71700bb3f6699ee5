/*
 * Passes each ad call on to the shared bridge and turns a missing bridge into a quiet no-op:
 * actions do nothing, questions answer false and the status summary comes back empty. The web-ad
 * setter is the one call that also changes state here.
 */
#include "services/sdk/BridgeAdapterInterface.h"

namespace VantorSDKNS {

void BridgeAdapterInterface::ShowAppOpenWithTimeout(float seconds) {
  if (bridge) bridge->ShowAppOpenWithTimeout(seconds);
}

bool BridgeAdapterInterface::IsWebAdReady() { return bridge && bridge->IsWebAdReady(); }
void BridgeAdapterInterface::ShowUrl() {
  if (bridge) bridge->ShowUrl();
}
bool BridgeAdapterInterface::HasInterstitial(const std::string& adEntry) { return bridge && bridge->HasInterstitial(adEntry); }
void BridgeAdapterInterface::ShowInterstitial(const std::string& adEntry) {
  if (bridge) bridge->ShowInterstitial(adEntry);
}
bool BridgeAdapterInterface::HasReward(const std::string& adEntry) { return bridge && bridge->HasReward(adEntry); }
// A null bridge answers false as well, so a caller can treat it like a failed platform call.
bool BridgeAdapterInterface::ShowReward(const std::string& adEntry) { return bridge && bridge->ShowReward(adEntry); }

void BridgeAdapterInterface::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
  if (bridge) bridge->SetBannerBackgroundColor(red, green, blue, alpha);
}
void BridgeAdapterInterface::ShowOrReShowBanner(BannerPos pos) {
  if (bridge) bridge->ShowOrReShowBanner(pos);
}
void BridgeAdapterInterface::HideBanner() {
  if (bridge) bridge->HideBanner();
}
void BridgeAdapterInterface::RemoveBanner() {
  if (bridge) bridge->RemoveBanner();
}
TextMap BridgeAdapterInterface::GetLoadingStatusSummary() { return bridge ? bridge->GetLoadingStatusSummary() : TextMap{}; }

void BridgeAdapterInterface::SetvantorSDKWebAdListener(std::shared_ptr<VantorSDKWebAdListener> listener) {
  // Stored first, so a web-ad message sent during the bridge call finds its listener; without a
  // bridge it is still kept.
  vantorSDKWebAdListener = std::move(listener);
  if (bridge) bridge->SetWebAdListener();
}

}  // namespace VantorSDKNS
