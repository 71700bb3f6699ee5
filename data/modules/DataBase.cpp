/*
 * Runs a data module through its steps and follows its asset requests by way of framework events.
 * Preload subscribes the load handlers and then lets the module make its requests; each accepted
 * name enters loadedFlag as false, and the success event that carries this module as user data
 * turns it true. IsPreloadReady reads those flags, and Load drops the handlers before the module
 * builds its records. Subscriptions the module makes for itself go through a separate pooled
 * subscriber, which is kept until Unload or destruction.
 */
#include "data/modules/DataBase.h"

#include <algorithm>

#include "data/rows/DataTableExtension.h"
#include "platform/core/Log.h"
#include "platform/core/UserData.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/LoadConfigFailureEventArgs.h"
#include "platform/framework/LoadConfigSuccessEventArgs.h"
#include "platform/framework/LoadDataTableFailureEventArgs.h"
#include "platform/framework/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/LoadDictionaryFailureEventArgs.h"
#include "platform/framework/LoadDictionarySuccessEventArgs.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ReferencePool.h"
#include "shell/assets/AssetUtility.h"
#include "shell/entities/EventSubscriber.h"
#include "shell/entry/GameEntry.h"

namespace Corvel::Data {

using Platform::Log;
using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;
namespace Fw = Platform::Framework;

namespace {

// The event as its class when its user data is `self`; null for another module's event.
template <typename Event>
Event* OwnEvent(const DataBase* self, GameEventArgs& e) {
  // Several modules can listen to the same event id at once, so the event's class alone does not
  // tell whose request it answers; the user data does.
  auto* event = dynamic_cast<Event*>(&e);
  if (event == nullptr || !Platform::UserDataIs<DataBase>(event->userData, self)) return nullptr;
  return event;
}

}  // namespace

DataBase::DataBase() = default;

DataBase::~DataBase() {
  // A module dropped without Load or Unload must not leave handlers bound to a dead object;
  // the event component is asked only while it is still alive.
  const auto& alive = Fw::FrameworkHost::Instance().components();
  // This pointer is only compared with the host's live components at first, and is used for
  // unsubscribing only after a match.
  Fw::FrameworkComponent* events = GameEntry::Event;
  bool eventsAlive = events != nullptr && std::find(alive.begin(), alive.end(), events) != alive.end();
  if (m_LoadEventsSubscribed && eventsAlive) UnsubscribeLoadEvents();
  if (eventSubscriber != nullptr) {
    if (eventsAlive) eventSubscriber->UnSubscribeAll();
    // The subscriber goes back to the pool in either case; only the unsubscribing needs a live
    // event component.
    Fw::ReferencePool::Release(eventSubscriber);
    eventSubscriber = nullptr;
  }
}

void DataBase::Init() { OnInit(); }

void DataBase::Preload() {
  // This must come before OnPreload: a result raised while no handler is subscribed would be
  // missed, and its flag would stay false.
  SubscribeLoadEvents();
  OnPreload();
}

void DataBase::Load() {
  // From here on a late load event no longer changes loadedFlag. Because the handlers go first,
  // they are gone even when OnLoad throws.
  UnsubscribeLoadEvents();
  OnLoad();
}

void DataBase::Unload() {
  if (eventSubscriber != nullptr) {
    // The subscriptions end before the subscriber is released, since a pooled object can be handed
    // to another owner. All this precedes OnUnload, so the module's own handlers can not run on
    // records that the hook has cleared.
    eventSubscriber->UnSubscribeAll();
    Fw::ReferencePool::Release(eventSubscriber);
    eventSubscriber = nullptr;
  }
  OnUnload();
}

void DataBase::Shutdown() { OnShutdown(); }

bool DataBase::IsPreloadReady() const {
  for (const auto& [assetName, loaded] : loadedFlag)
    if (!loaded) return false;
  return true;
}

bool DataBase::AddRequest(const std::string& assetName) {
  if (loadedFlag.count(assetName) > 0) {
    Log::Warning("Asset '{0}' is already requested by data '{1}'.", assetName, Name());
    return false;
  }
  // The key has to equal the assetName that the success event reports; with any other spelling
  // this entry would stay false.
  loadedFlag.emplace(assetName, false);
  return true;
}

void DataBase::LoadDataTable(const std::string& dataTableName) {
  std::string assetName = AssetUtility::GetDataTableAsset(dataTableName, true);
  // The name is recorded before the component is checked, so a missing component leaves the flag
  // false and the module does not pass for ready. The config and dictionary requests follow the
  // same order.
  if (!AddRequest(assetName)) return;
  if (GameEntry::DataTable == nullptr) {
    Log::Error("No data-table component: data table '{0}' can not be loaded.", assetName);
    return;
  }
  // The module travels as user data typed DataBase*, the type OwnEvent compares with; the cast
  // keeps both ends the same.
  DataTableExtension::LoadDataTable(*GameEntry::DataTable, dataTableName, assetName, static_cast<DataBase*>(this));
}

void DataBase::LoadConfig(const std::string& configName) {
  std::string assetName = AssetUtility::GetConfigAsset(configName, false);
  if (!AddRequest(assetName)) return;
  if (GameEntry::Config == nullptr) {
    Log::Error("No config component: config '{0}' can not be loaded.", assetName);
    return;
  }
  GameEntry::Config->ReadData(assetName, static_cast<DataBase*>(this));
}

void DataBase::LoadDictionary(const std::string& dictionaryName) {
  auto* localization = GameEntry::Localization;
  std::string assetName = AssetUtility::GetDictionaryAsset(dictionaryName, false);
  if (!AddRequest(assetName)) return;
  if (localization == nullptr) {
    Log::Error("No localization component: dictionary '{0}' can not be loaded.", assetName);
    return;
  }
  localization->ReadData(assetName, static_cast<DataBase*>(this));
}

void DataBase::Subscribe(int id, EventHandler handler) {
  if (eventSubscriber == nullptr) eventSubscriber = EventSubscriber::Create(this);
  eventSubscriber->Subscribe(id, std::move(handler));
}

void DataBase::UnSubscribe(int id, const EventHandler& handler) {
  if (eventSubscriber == nullptr) return;
  eventSubscriber->UnSubscribe(id, handler);
}

// Subscribing and unsubscribing each build this list anew, so removal relies on handlers with the
// same object and method comparing equal. An event added here is covered by both.
std::vector<std::pair<int, EventHandler>> DataBase::LoadEventHandlers() {
  return {
      {Fw::LoadDataTableSuccessEventArgs::EventId(), EventHandler(this, &DataBase::OnLoadDataTableSuccess)},
      {Fw::LoadDataTableFailureEventArgs::EventId(), EventHandler(this, &DataBase::OnLoadDataTableFailure)},
      {Fw::LoadConfigSuccessEventArgs::EventId(), EventHandler(this, &DataBase::OnLoadConfigSuccess)},
      {Fw::LoadConfigFailureEventArgs::EventId(), EventHandler(this, &DataBase::OnLoadConfigFailure)},
      {Fw::LoadDictionarySuccessEventArgs::EventId(), EventHandler(this, &DataBase::OnLoadDictionarySuccess)},
      {Fw::LoadDictionaryFailureEventArgs::EventId(), EventHandler(this, &DataBase::OnLoadDictionaryFailure)},
  };
}

void DataBase::SubscribeLoadEvents() {
  // A second Preload without a Load in between must not subscribe the handlers twice.
  if (m_LoadEventsSubscribed) return;
  if (GameEntry::Event == nullptr) {
    Log::Error("No event component: data '{0}' can not hear its load events.", Name());
    return;
  }
  for (auto& [id, handler] : LoadEventHandlers()) GameEntry::Event->Subscribe(id, std::move(handler));
  // Set only once the handlers are in place: without an event component it stays false, and
  // UnsubscribeLoadEvents has nothing to undo.
  m_LoadEventsSubscribed = true;
}

void DataBase::UnsubscribeLoadEvents() {
  if (!m_LoadEventsSubscribed) return;
  // Cleared before the component check, so the handlers count as dropped even when the event
  // component is already gone.
  m_LoadEventsSubscribed = false;
  if (GameEntry::Event == nullptr) return;
  for (const auto& [id, handler] : LoadEventHandlers()) GameEntry::Event->Unsubscribe(id, handler);
}

void DataBase::OnLoadDataTableSuccess(const void*, GameEventArgs& e) {
  auto* ne = OwnEvent<Fw::LoadDataTableSuccessEventArgs>(this, e);
  if (ne == nullptr) return;
  loadedFlag[ne->assetName] = true;
  Log::Info("Load data table '{0}' OK.", ne->assetName);
}

// A failure is only logged. The flag stays false and nothing here asks again, so one failed asset
// keeps IsPreloadReady false; the config and dictionary failures work the same way.
void DataBase::OnLoadDataTableFailure(const void*, GameEventArgs& e) {
  auto* ne = OwnEvent<Fw::LoadDataTableFailureEventArgs>(this, e);
  if (ne == nullptr) return;
  Log::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.", ne->assetName, ne->assetName,
             ne->errorMessage);
}

void DataBase::OnLoadConfigSuccess(const void*, GameEventArgs& e) {
  auto* ne = OwnEvent<Fw::LoadConfigSuccessEventArgs>(this, e);
  if (ne == nullptr) return;
  loadedFlag[ne->assetName] = true;
  Log::Info("Load config '{0}' OK.", ne->assetName);
}

void DataBase::OnLoadConfigFailure(const void*, GameEventArgs& e) {
  auto* ne = OwnEvent<Fw::LoadConfigFailureEventArgs>(this, e);
  if (ne == nullptr) return;
  Log::Error("Can not load config '{0}' from '{1}' with error message '{2}'.", ne->assetName, ne->assetName,
             ne->errorMessage);
}

void DataBase::OnLoadDictionarySuccess(const void*, GameEventArgs& e) {
  auto* ne = OwnEvent<Fw::LoadDictionarySuccessEventArgs>(this, e);
  if (ne == nullptr) return;
  loadedFlag[ne->assetName] = true;
  Log::Info("Load dictionary '{0}' OK.", ne->assetName);
}

void DataBase::OnLoadDictionaryFailure(const void*, GameEventArgs& e) {
  auto* ne = OwnEvent<Fw::LoadDictionaryFailureEventArgs>(this, e);
  if (ne == nullptr) return;
  Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.", ne->assetName, ne->assetName,
             ne->errorMessage);
}

}  // namespace Corvel::Data
