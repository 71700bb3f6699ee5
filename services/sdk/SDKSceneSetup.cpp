/*
 * Brings the process-wide SDK state back to its starting values, then loads the settings, picks
 * the streaming assets folder and creates the object with the two SDK components. Build calls
 * ResetRunState before anything else, so nothing it sets up afterwards is wiped again. The
 * components are added last, once settings and paths are in place.
 */
#include "services/sdk/SDKSceneSetup.h"

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NativeFramePump.h"
#include "platform/services/NativeMessageInbox.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "platform/services/StreamingAssetRequest.h"
#include "services/sdk/AttributionHelper.h"
#include "services/sdk/OstraVantorSDK.h"
#include "services/sdk/SDKSettings.h"
#include "services/sdk/VantorSDK.h"
#include "services/sdk/VantorSDKAd.h"
#include "services/sdk/VantorSDKConfig.h"
#include "services/sdk/VantorSDKUserPayment.h"

namespace Corvel {

using namespace Platform;

void SDKSceneSetup::ResetRunState() {
  MainThreadDispatcher::Instance().Clear();
  NativeMessageInbox::Instance().Clear();
  PublisherLibraryStandIn::Instance().Install();
  PublisherLibraryStandIn::Instance().Reset();
  VantorSDKNS::VantorSDKAd::ResetForNewRun();
  VantorSDKNS::VantorSDKUserPayment::ResetForNewRun();
  VantorSDKNS::AttributionHelper::ResetForNewRun();
  VantorSDKNS::VantorSDKConfig::configCallback = nullptr;
}

GameObject* SDKSceneSetup::Build(World& world, const std::vector<std::string>& packageRoots) {
  ResetRunState();
  Engine* engine = Engine::Current();
  if (engine != nullptr) NativeFramePump::Install(*engine);
  // Without an engine the user dir is empty, so Load skips the file and reads the environment
  // alone.
  VantorSDKNS::SDKSettings::Instance().Load(engine != nullptr ? engine->options().userDir : std::string());

  std::string streamingAssets;
  for (const std::string& root : packageRoots) {
    std::error_code error;
    const auto folder = std::filesystem::path(root) / "StreamingAssets";
    // The error_code form gives false for a missing or unreadable root instead of throwing, so the
    // search moves on to the next one.
    if (std::filesystem::is_directory(folder, error)) {
      streamingAssets = folder.string();
      break;
    }
  }
  // Set even when no root matched, so the folder of an earlier Build is replaced by an empty path.
  StreamingAssetRequest::SetStreamingAssetsPath(streamingAssets);

  GameObject* sdk = world.CreateGameObject(ObjectName);
  sdk->AddComponent<VantorSDKNS::VantorSDK>();
  sdk->AddComponent<OstraVantorSDK>();
  return sdk;
}

}  // namespace Corvel
