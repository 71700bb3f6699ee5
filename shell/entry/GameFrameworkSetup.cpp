/*
 * Assembles the first scene in one pass: shared tables are registered, one object receives the
 * framework components and the game's own, and further objects carry the camera, analytics, review
 * flow, SDK and entry point. Configuration is woven into the assembly because later steps lean on
 * earlier ones: the built-in assets are loaded through the resource component, and the text source
 * reads from the localization component. The procedure list is filtered against a registry, and
 * the package roots come from compile-time macros when the caller supplies none.
 */
#include "shell/entry/GameFrameworkSetup.h"

#include <filesystem>

#include "platform/audio/SdlMixerAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataNodeComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/DebuggerComponent.h"
#include "platform/framework/DownloadComponent.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FileSystemComponent.h"
#include "platform/framework/FsmComponent.h"
#include "platform/framework/ItemComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/NetworkComponent.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/WebRequestComponent.h"
#include "platform/render/Camera.h"
#include "platform/services/LocalizationPackage.h"
#include "data/rows/DataRowCatalog.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/assets/JsonLocallizationHelper.h"
#include "shell/assets/TextIds.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UGuiGroupHelper.h"
#include "services/review/GoogleManager.h"
#include "services/sdk/SDKSceneSetup.h"

namespace Corvel {

using namespace Platform;
using namespace Platform::Framework;

// Walks a fixed candidate list and keeps the names the registry knows at the moment of the call,
// so procedures have to be registered before Build runs. List order is kept: with just Launch and
// Menu registered, the result is those two, Launch first.
std::vector<std::string> GameFrameworkSetup::ProcedureNames() {
  // The start-up phases, the level loop and the resource path of both resource modes. A phase
  // this build does not hold yet is left out rather than failing the list; the change to it is
  // logged where it is asked for.
  static const char* const kAll[] = {
      "Corvel.ProcedureLaunch",        "Corvel.ProcedureSplash",        "Corvel.ProcedureInitResources",
      "Corvel.ProcedureCheckVersion",  "Corvel.ProcedureUpdateVersion", "Corvel.ProcedureCheckResources",
      "Corvel.ProcedureUpdateResources", "Corvel.ProcedurePreload",     "Corvel.ProcedureLoadingScene",
      "Corvel.ProcedureMenu",          "Corvel.ProcedureLevel"};
  std::vector<std::string> names;
  for (const char* name : kAll)
    if (ProcedureRegistry::Has(name)) names.emplace_back(name);
  return names;
}

// Holds zero, one or two entries, depending on which macros the build defines. The order matters
// because roots are searched front to back: a file present in both is taken from the compiled
// package.
std::vector<std::string> GameFrameworkSetup::DefaultPackageRoots() {
  std::vector<std::string> roots;
#ifdef CORVEL_PACKAGE_DIR
  roots.push_back(CORVEL_PACKAGE_DIR);
#endif
#ifdef CORVEL_ASSETS_DIR
  roots.push_back(CORVEL_ASSETS_DIR);
#endif
  return roots;
}

GameObject* GameFrameworkSetup::Build(World& world, const GameFrameworkOptions& options) {
  DataRowCatalog::RegisterAll();
  TextIds::RegisterAll();

  GameObject* framework = world.CreateGameObject("GameFramework");
  framework->AddComponent<BaseComponent>();
  auto* resource = framework->AddComponent<ResourceComponent>();
  // An empty list means "use the defaults", and a caller's list replaces them rather than adding
  // to them. Roots and mode have to be set before the LoadAssetNow calls further down.
  resource->SetPackageRoots(options.packageRoots.empty() ? DefaultPackageRoots() : options.packageRoots);
  resource->SetResourceMode(ResourceMode::Package);
  framework->AddComponent<EventComponent>();
  framework->AddComponent<ConfigComponent>();
  framework->AddComponent<DataNodeComponent>();
  framework->AddComponent<DataTableComponent>();
  framework->AddComponent<DebuggerComponent>();
  framework->AddComponent<DownloadComponent>();
  framework->AddComponent<EntityComponent>();
  framework->AddComponent<FileSystemComponent>();
  framework->AddComponent<FsmComponent>();
  // Kept in a local because the text source set below captures this pointer, so the component must
  // outlive any lookup made through it. Each lookup calls GetString afresh, so it sees the
  // dictionary as it is then.
  auto* localization = framework->AddComponent<LocalizationComponent>();
  localization->SetDictionaryParser(std::make_shared<JsonLocallizationHelper>());
  framework->AddComponent<NetworkComponent>();
  framework->AddComponent<ObjectPoolComponent>();
  auto* procedure = framework->AddComponent<ProcedureComponent>();
  procedure->SetProcedures(ProcedureNames(), EntranceProcedure);
  framework->AddComponent<SceneComponent>();
  framework->AddComponent<SettingComponent>();
  auto* sound = framework->AddComponent<SoundComponent>();
  // The option defaults to false, so a caller that leaves it alone gets no backend set here.
  if (options.realAudio) sound->SetBackend(SdlMixerAudioBackend::CreateOrNull());
  auto* ui = framework->AddComponent<UIComponent>();
  // The factory captures nothing, so it can be kept and called long after Build returns. Each
  // helper becomes a component of the group object passed in.
  ui->SetUIGroupHelperFactory([](GameObject& groupObject) -> IUIGroupHelper* {
    return groupObject.AddComponent<UGuiGroupHelper>();
  });
  framework->AddComponent<WebRequestComponent>();
  framework->AddComponent<ItemComponent>();

  // The game's own components.
  auto* builtin = framework->AddComponent<BuiltinDataComponent>();
  // Each of the four built-in assets is optional: when a load yields nothing, its setter is
  // skipped and the build goes on.
  if (auto buildInfo = resource->LoadAssetNow("Assets/GameMain/BuiltinData/BuildInfo.json"))
    builtin->SetBuildInfoText(buildInfo->text());
  if (auto dictionary = resource->LoadAssetNow("Assets/GameMain/BuiltinData/DefaultDictionary.json"))
    builtin->SetDefaultDictionaryText(dictionary->text());
  if (auto form = resource->LoadAssetNow("Assets/GameMain/BuiltinData/UIUpdateResourceForm.template"))
    builtin->SetUpdateResourceFormTemplate(form->AsTemplate());
  if (auto form = resource->LoadAssetNow("Assets/GameMain/BuiltinData/UIAgreementForm.template"))
    builtin->SetAgreementFormTemplate(form->AsTemplate());
  framework->AddComponent<DataComponent>();

  // Texts of the localization package come from the framework's dictionaries.
  LocalizationPackage::Instance().SetTextSource(
      [localization](const std::string& key) { return localization->GetString(key); });

  GameObject* firstCamera = world.CreateGameObject("FirstCamera");
  firstCamera->AddComponent<Camera>();

  GameObject* analytics = world.CreateGameObject("GameAnalyticsManager");
  analytics->AddComponent<GameAnalyticsManager>();

  // The store review flow the rating form asks for; the first scene lives for the whole run.
  world.CreateGameObject("GoogleManager")->AddComponent<GoogleManager>();

  // The publisher SDK: its core starts on the first frame, before any screen can ask for a video.
  SDKSceneSetup::Build(world, options.packageRoots.empty() ? DefaultPackageRoots() : options.packageRoots);

  GameObject* entry = world.CreateGameObject("GameEntry");
  entry->AddComponent<GameEntry>();
  // Has to follow the last AddComponent on the framework object, since Fill caches what exists
  // when it runs.
  GameEntry::Fill();
  return framework;
}

}  // namespace Corvel
