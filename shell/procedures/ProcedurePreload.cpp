/*
 * Gets configuration, data tables and asset caches ready before the first scene is loaded. OnEnter
 * creates the progress bar, subscribes to the load events and starts the loads. OnUpdate is then a
 * chain of gates: it returns early until the flags in m_LoadedFlag, the data modules and the
 * caches are ready and consent is stored. After that it fills the bar, calls SetComponents to load
 * the data and register the groups, and switches to ProcedureLoadingScene. An exception during
 * that data load sets loadFailed_, which stops the chain for good.
 */
#include "shell/procedures/ProcedurePreload.h"

#include <typeinfo>

#include "data/modules/DataBase.h"
#include "data/modules/DataItem.h"
#include "data/modules/DataSound.h"
#include "data/modules/DataUI.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "data/modules/DataReferenceError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/ItemComponent.h"
#include "platform/framework/LoadConfigFailureEventArgs.h"
#include "platform/framework/LoadConfigSuccessEventArgs.h"
#include "platform/framework/LoadDictionaryFailureEventArgs.h"
#include "platform/framework/LoadDictionarySuccessEventArgs.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "shell/assets/AssetUtility.h"
#include "shell/assets/FontLoadManage.h"
#include "shell/assets/LanguageDictionaries.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/MaterialLoadManage.h"
#include "shell/assets/PrefabLoadManage.h"
#include "shell/assets/SoundExtension.h"
#include "shell/assets/SpineLoadManage.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIAgreementForm.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedureLoadingScene.h"

namespace Corvel {

CORVEL_REGISTER_PROCEDURE(ProcedurePreload, "Corvel.ProcedurePreload")

using Platform::Log;
using Platform::UserDataIs;
using namespace Platform::Framework;

void ProcedurePreload::OnEnter(Owner& owner) {
  ProcedureBase::OnEnter(owner);
  auto& world = *Platform::World::Current();

  // The bar is optional: each way of not getting one is logged and the preload goes on, so later
  // uses of m_UpdateResourceForm test it for null.
  if (GameEntry::BuiltinData == nullptr) {
    Log::Error("There is no built-in data component: no progress bar and no consent form.");
  } else if (auto& tmpl = GameEntry::BuiltinData->UpdateResourceFormTemplate()) {
    if (auto* object = tmpl->Instantiate(world)) {
      m_UpdateResourceForm = object->GetComponent<UIUpdateResourceForm>();
      if (m_UpdateResourceForm) m_UpdateResourceForm->SetProgress(0);
      else Log::Error("The progress-bar template '{0}' has no UIUpdateResourceForm.", object->name());
    }
  } else {
    Log::Error("The progress-bar template is missing; the preload shows no progress.");
  }

  // Subscribed before PreloadResources starts the loads, so even a load that finishes at once
  // reaches its handler.
  GameEntry::Event->Subscribe(LoadConfigSuccessEventArgs::EventId(), EventHandler(this, &ProcedurePreload::OnLoadConfigSuccess));
  GameEntry::Event->Subscribe(LoadConfigFailureEventArgs::EventId(), EventHandler(this, &ProcedurePreload::OnLoadConfigFailure));
  GameEntry::Event->Subscribe(LoadDictionarySuccessEventArgs::EventId(),
                              EventHandler(this, &ProcedurePreload::OnLoadDictionarySuccess));
  GameEntry::Event->Subscribe(LoadDictionaryFailureEventArgs::EventId(),
                              EventHandler(this, &ProcedurePreload::OnLoadDictionaryFailure));

  // Rebuilt on each entry, so a second visit does not list a module twice. A module that is not a
  // DataBase throws out of OnEnter before any load has started.
  datas.clear();
  for (auto* module : GameEntry::Data->GetAllData()) {
    auto* data = dynamic_cast<Data::DataBase*>(module);
    if (data == nullptr)
      throw std::runtime_error(fmt::format("Data {0} is not derive form DataBase", GameEntry::Data->TypeNameOf(*module)));
    datas.push_back(data);
  }

  PreloadResources();
}

void ProcedurePreload::PreloadResources() {
  LoadConfig("DefaultConfig");
  // The language's own words, now that the package (or its update) can be read.
  LanguageDictionaries::Reload();
  GameEntry::Data->PreLoadAllData();
  SpriteLoadManage::LoadDefaultAtlas();
  MaterialLoadManage::LoadDefaultMaterial();
  SpineLoadManage::LoadDefaultSKData();
  PrefabLoadManage::LoadDefaultPrefab();
  FontLoadManage::LoadDefaultFontAndMaterial();
  LocalizationText::SetLocalFontMap();
}

void ProcedurePreload::LoadConfig(const std::string& configName) {
  std::string assetName = AssetUtility::GetConfigAsset(configName, false);
  // Entered as not loaded before the read starts, so OnUpdate has something to wait for. The
  // success handler sets the flag under the asset name in the event, which must therefore equal
  // this key.
  m_LoadedFlag.emplace(assetName, false);
  GameEntry::Config->ReadData(assetName, this);
}

// Covers the five caches that PreloadResources starts loading. A cache added there needs its check
// here too, or OnUpdate could go on before it is filled.
bool ProcedurePreload::CachesReady() const {
  return SpriteLoadManage::IsPreloadReady() && MaterialLoadManage::IsPreloadReady() &&
         SpineLoadManage::IsPreloadReady() && PrefabLoadManage::IsPreloadReady() && FontLoadManage::IsPreloadReady();
}

void ProcedurePreload::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  // A failed data load is not retried: the same tables would fail the same way every frame.
  if (loadFailed_) return;
  // A config that failed keeps its false flag, because the failure handler only logs, so the
  // preload waits here.
  for (const auto& [name, loaded] : m_LoadedFlag)
    if (!loaded) return;
  for (auto* data : datas)
    if (!data->IsPreloadReady()) return;
  if (!CachesReady()) return;

  // A missing setting counts as no consent. The setting is read again on every update, so the
  // preload goes on once it becomes true, however that happened.
  if (!GameEntry::Setting->GetBool("Agreement", false)) {
    if (m_UIAgreementForm == nullptr) ShowAgreementForm();
    return;
  }
  DestroyAgreementForm();

  // The bar measures time, not loading, since the loads above are finished by now. If FillSeconds
  // were 1 and a frame took 0.4 s, the bar would get 0.4, 0.8 and 1.2 on three updates, and the
  // fourth would take the else branch.
  if (duration < FillSeconds) {
    duration += elapseSeconds;
    if (m_UpdateResourceForm) m_UpdateResourceForm->SetProgress(duration / FillSeconds);
  } else {
    if (auto* firstCamera = Platform::World::Current()->FindIncludingInactive("FirstCamera"))
      firstCamera->SetActive(false);
    try {
      // Bad data surfaces here as an exception. The reference error is caught ahead of the general
      // one, so that the log can name the table and row; both set loadFailed_, so later updates
      // return before reaching this point.
      SetComponents();
    } catch (const Data::DataReferenceError& e) {
      loadFailed_ = true;
      Log::Error("Loading the game data failed: {0} row {1}: {2}. The game waits here; mend the table and restart.",
                 e.table(), e.rowId(), e.what());
      return;
    } catch (const std::exception& e) {
      loadFailed_ = true;
      Log::Error("Loading the game data failed: {0}. The game waits here; mend the data and restart.", e.what());
      return;
    }
    // Fetched after SetComponents, so the player module is used only once LoadAllData has
    // succeeded.
    auto* player = GameEntry::Data->GetData<Data::DataPlayer>();
    if (player) {
      player->UpdateUserActualVisitTimeStamp();
      player->InitWorkshop();
    }
    // Must come before the switch, since ProcedureLoadingScene takes the id from the owner on
    // entry.
    owner.SetData("NextSceneId", 2);
    ChangeProcedure<ProcedureLoadingScene>(owner);
    // The switch happens at once, so OnLeave has already run here. Only the local player pointer
    // is used; the forms of this procedure are gone or given up.
    if (player) player->InitUnitUpgrade();
  }
}

void ProcedurePreload::SetComponents() {
  // Has to come first, because the groups registered below are read from the loaded tables.
  // Nothing is caught in this method; OnUpdate deals with what is thrown.
  GameEntry::Data->LoadAllData();

  if (auto* dataUI = GameEntry::Data->GetData<Data::DataUI>())
    for (const auto* group : dataUI->GetAllUIGroupData()) GameEntry::UI->AddUIGroup(std::string(group->Name()), group->Depth());

  if (auto* dataItem = GameEntry::Data->GetData<Data::DataItem>()) {
    for (const auto* group : dataItem->GetAllItemGroupData()) {
      const auto* pool = group->PoolParamData();
      // A group without pool parameters is skipped on its own, and the remaining groups are still
      // registered.
      if (pool == nullptr) {
        Log::Error("Item group '{0}' has no pool parameters; it is not registered.", group->Name());
        continue;
      }
      GameEntry::Item->AddItemGroup(std::string(group->Name()), pool->InstanceAutoReleaseInterval(), pool->InstanceCapacity(),
                                    pool->InstanceExpireTime(), pool->InstancePriority());
    }
  }

  if (auto* dataSound = GameEntry::Data->GetData<Data::DataSound>()) {
    for (const auto* group : dataSound->GetAllSoundGroupData()) {
      GameEntry::Sound->AddSoundGroup(std::string(group->Name()), group->AvoidBeingReplacedBySamePriority(), group->Mute(),
                                      group->Volume(), group->SoundAgentCount());
      // The key is built from the group name: a group called "Music" reads "Setting.MusicVolume",
      // and 1.0 applies when nothing is stored. The group is added first, so the volume has a
      // group to act on.
      float volume = GameEntry::Setting->GetFloat(fmt::format("Setting.{0}Volume", group->Name()), 1.0f);
      SoundExtension::SetVolume(*GameEntry::Sound, std::string(group->Name()), volume);
    }
  }
}

void ProcedurePreload::ShowAgreementForm() {
  const std::shared_ptr<Platform::ObjectTemplate>* tmpl =
      GameEntry::BuiltinData ? &GameEntry::BuiltinData->AgreementFormTemplate() : nullptr;
  // Two cases end here: no built-in data component (tmpl is null) and a component with an empty
  // template (*tmpl is null).
  if (tmpl == nullptr || *tmpl == nullptr) {
    // Asked every frame while consent is missing: say it once.
    if (!agreementTemplateMissingLogged_)
      Log::Error("The consent form template is missing; the preload waits for the \"Agreement\" setting.");
    agreementTemplateMissingLogged_ = true;
    return;
  }
  Platform::GameObject* object = (*tmpl)->Instantiate(*Platform::World::Current());
  // With m_UIAgreementForm still null, OnUpdate tries again on the next frame.
  if (object == nullptr) return;
  // Nobody sees the form in a headless run: say once what it waits for and how to give it.
  const auto* engine = Platform::Engine::Current();
  if (engine != nullptr && engine->options().headless && !consentWaitLogged_) {
    consentWaitLogged_ = true;
    // The frame number is the one after the current frame: at frame 120 the sample line begins
    // with 121.
    Log::Warning("The game waits for consent on the consent form (setting \"Agreement\"). A headless run accepts it "
                 "with an input script (--script FILE) holding a line such as '{0} click {1}'.",
                 Platform::Time::frameCount() + 1, AcceptButtonPath);
  }
  m_UIAgreementForm = object->GetComponent<UIAgreementForm>();
  if (m_UIAgreementForm == nullptr) {
    // Kept as the live form all the same, so the next frame does not make another copy.
    Log::Error("The consent form template '{0}' has no UIAgreementForm.", object->name());
    m_UIAgreementForm = object->AddComponent<UIAgreementForm>();
  }
}

void ProcedurePreload::DestroyAgreementForm() {
  // OnUpdate calls this on every update once consent is given, and OnLeave calls it again, so a
  // missing form must do nothing.
  if (m_UIAgreementForm == nullptr) return;
  Platform::World::Current()->Destroy(&m_UIAgreementForm->gameObject());
  m_UIAgreementForm = nullptr;
}

void ProcedurePreload::OnLeave(Owner& owner, bool isShutdown) {
  ProcedureBase::OnLeave(owner, isShutdown);
  DestroyAgreementForm();
  // The bar stays on screen until the main form opens, and the level procedure removes it then:
  // this procedure no longer owns it.
  m_UpdateResourceForm = nullptr;
  // Mirrors the subscriptions in OnEnter one by one; a handler added there needs its counterpart
  // here, or it would still be called after this phase has ended.
  GameEntry::Event->Unsubscribe(LoadConfigSuccessEventArgs::EventId(), EventHandler(this, &ProcedurePreload::OnLoadConfigSuccess));
  GameEntry::Event->Unsubscribe(LoadConfigFailureEventArgs::EventId(), EventHandler(this, &ProcedurePreload::OnLoadConfigFailure));
  GameEntry::Event->Unsubscribe(LoadDictionarySuccessEventArgs::EventId(),
                                EventHandler(this, &ProcedurePreload::OnLoadDictionarySuccess));
  GameEntry::Event->Unsubscribe(LoadDictionaryFailureEventArgs::EventId(),
                                EventHandler(this, &ProcedurePreload::OnLoadDictionaryFailure));
}

void ProcedurePreload::OnLoadConfigSuccess(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LoadConfigSuccessEventArgs*>(&e);
  // LoadConfig passes this as user data, so config loads started by others are ignored and add no
  // entry to m_LoadedFlag.
  if (ne == nullptr || !UserDataIs(ne->userData, this)) return;
  m_LoadedFlag[ne->assetName] = true;
  Log::Info("Load config '{0}' OK.", ne->assetName);
}

void ProcedurePreload::OnLoadConfigFailure(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LoadConfigFailureEventArgs*>(&e);
  if (ne == nullptr || !UserDataIs(ne->userData, this)) return;
  Log::Error("Can not load config '{0}' from '{1}' with error message '{2}'.", ne->assetName, ne->assetName, ne->errorMessage);
}

void ProcedurePreload::OnLoadDictionarySuccess(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LoadDictionarySuccessEventArgs*>(&e);
  if (ne == nullptr || !UserDataIs(ne->userData, this)) return;
  // Dictionaries are not entered as pending first, so operator[] may create the entry here. It is
  // true from the start and cannot hold up OnUpdate.
  m_LoadedFlag[ne->assetName] = true;
  Log::Info("Load dictionary '{0}' OK.", ne->assetName);
}

void ProcedurePreload::OnLoadDictionaryFailure(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<LoadDictionaryFailureEventArgs*>(&e);
  // As with the config events, only loads that carry this object as user data are reported.
  if (ne == nullptr || !UserDataIs(ne->userData, this)) return;
  Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.", ne->assetName, ne->assetName,
             ne->errorMessage);
}

}  // namespace Corvel
