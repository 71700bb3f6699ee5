/*
 * Asks the version address for the latest version data and chooses between updating the version
 * list and checking the resources. OnEnter subscribes to the web request events and sends the
 * request; the success handler parses the reply, sets the update prefix and compares the version
 * list. OnUpdate waits for m_CheckVersionComplete before it changes procedure. Each failure
 * handled here shows a notice and leaves that flag false, so the procedure stays where it is.
 */
#include "shell/procedures/ProcedureCheckVersion.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/StringUtility.h"
#include "platform/engine/Application.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/WebRequestComponent.h"
#include "platform/framework/WebRequestFailureEventArgs.h"
#include "platform/framework/WebRequestSuccessEventArgs.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedures/ProcedureCheckResources.h"
#include "shell/procedures/ProcedureUpdateVersion.h"

namespace Corvel {

CORVEL_REGISTER_PROCEDURE(ProcedureCheckVersion, "Corvel.ProcedureCheckVersion")

using Platform::Log;
using Platform::RuntimePlatform;
using Platform::UserDataIs;
using namespace Platform::Framework;

// The name stands in for the placeholder of the version address, so the spelling must match what
// the server uses. Editor and player builds of one system share a name.
std::string ProcedureCheckVersion::GetPlatformPath(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::OSXPlayer: return "MacOS";
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor: return "Windows";
    case RuntimePlatform::IPhonePlayer: return "IOS";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer:
    case RuntimePlatform::LinuxEditor: return "Linux";
    default:
      // OnEnter does not catch this, so on any other platform no request is sent.
      throw NotSupportedException(fmt::format("Platform '{0}' is not supported.", Platform::RuntimePlatformName(platform)));
  }
}

void ProcedureCheckVersion::SubscribeWebRequestEvents(bool subscribe) {
  // Both handlers are rebuilt on each call from the same object and method, which is how
  // Unsubscribe finds what Subscribe added.
  const EventHandler success(this, &ProcedureCheckVersion::OnWebRequestSuccess);
  const EventHandler failure(this, &ProcedureCheckVersion::OnWebRequestFailure);
  if (subscribe) {
    GameEntry::Event->Subscribe(WebRequestSuccessEventArgs::EventId(), success);
    GameEntry::Event->Subscribe(WebRequestFailureEventArgs::EventId(), failure);
  } else {
    GameEntry::Event->Unsubscribe(WebRequestSuccessEventArgs::EventId(), success);
    GameEntry::Event->Unsubscribe(WebRequestFailureEventArgs::EventId(), failure);
  }
}

void ProcedureCheckVersion::OnEnter(Owner& owner) {
  ProcedureBase::OnEnter(owner);
  m_CheckVersionComplete = false;
  m_NeedUpdateVersion = false;
  m_VersionInfo.reset();
  // Subscribed before the request is sent, so that its answer can't be missed. It also precedes
  // the early returns below, which keeps it paired with the unsubscribe in OnLeave.
  SubscribeWebRequestEvents(true);

  const BuildInfo* buildInfo = GameEntry::BuiltinData ? GameEntry::BuiltinData->GetBuildInfo() : nullptr;
  if (buildInfo == nullptr) {
    Log::Error("Build info is missing, so the version can not be checked.");
    failureNotice_.ShowCheckVersionFailure();
    return;
  }
  if (buildInfo->CheckVersionUrl.empty()) {
    Log::Error("Build info has no version address (CheckVersionUrl), so the version can not be checked.");
    failureNotice_.ShowCheckVersionFailure();
    return;
  }
  std::string platform = GetPlatformPath(Platform::CurrentRuntimePlatform());
  // On Android, for example, each "{0}" in the address becomes "Android"; an address without the
  // placeholder is used unchanged.
  std::string address = Platform::StringUtility::Replace(buildInfo->CheckVersionUrl, "{0}", platform);
  // Passing this as user data marks the request, and both handlers compare it to pick out their
  // own answer.
  GameEntry::WebRequest->AddWebRequest(address, this);
}

void ProcedureCheckVersion::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (!m_CheckVersionComplete) return;
  if (m_NeedUpdateVersion) {
    // The complete flag is set only after a successful parse and an accepted prefix, so
    // m_VersionInfo holds a value here. The four figures describe the version list and go onto the
    // owner before the change of procedure.
    owner.SetData("VersionListLength", m_VersionInfo->VersionListLength);
    owner.SetData("VersionListHashCode", m_VersionInfo->VersionListHashCode);
    owner.SetData("VersionListZipLength", m_VersionInfo->VersionListZipLength);
    owner.SetData("VersionListZipHashCode", m_VersionInfo->VersionListZipHashCode);
    ChangeProcedure<ProcedureUpdateVersion>(owner);
  } else {
    ChangeProcedure<ProcedureCheckResources>(owner);
  }
}

void ProcedureCheckVersion::OnLeave(Owner& owner, bool isShutdown) {
  SubscribeWebRequestEvents(false);
  failureNotice_.Close();
  ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureCheckVersion::OnWebRequestSuccess(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<WebRequestSuccessEventArgs*>(&e);
  // The event reaches this handler for every web request in the game, so answers to requests made
  // elsewhere are passed over.
  if (ne == nullptr || !UserDataIs(ne->userData, this)) return;
  m_VersionInfo = VersionInfo::Parse(ne->bytes);
  // A reply can arrive in full and still not be version data; that is handled as a failed check.
  if (!m_VersionInfo) {
    Log::Error("Parse VersionInfo failure.");
    failureNotice_.ShowCheckVersionFailure();
    return;
  }
  const BuildInfo* buildInfo = GameEntry::BuiltinData->GetBuildInfo();
  Log::Info("Latest game version is '{0} ({1})', local game version is '{2} ({3})'.", m_VersionInfo->LatestGameVersion,
            m_VersionInfo->InternalGameVersion, buildInfo ? buildInfo->GameVersion : std::string(),
            buildInfo ? buildInfo->InternalGameVersion : 0);
  // Resources are fetched from this address, so only a web address is taken.
  if (!Platform::Application::IsWebAddress(m_VersionInfo->UpdatePrefixUri)) {
    Log::Error("The update prefix '{0}' is not an http or https address.", m_VersionInfo->UpdatePrefixUri);
    // Drops the parsed data with the refused address, so nothing from this reply is kept.
    m_VersionInfo.reset();
    failureNotice_.ShowCheckVersionFailure();
    return;
  }
  // Set before the flag below lets OnUpdate move on, so the procedures that follow find the
  // address in place.
  GameEntry::Resource->SetUpdatePrefixUri(m_VersionInfo->UpdatePrefixUri);
  m_CheckVersionComplete = true;
  // Compares the stored list with the internal resource version from the reply; any result other
  // than NeedUpdate skips the list update and goes to the resource check.
  m_NeedUpdateVersion =
      GameEntry::Resource->CheckVersionList(m_VersionInfo->InternalResourceVersion) == CheckVersionListResult::NeedUpdate;
}

void ProcedureCheckVersion::OnWebRequestFailure(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<WebRequestFailureEventArgs*>(&e);
  if (ne == nullptr || !UserDataIs(ne->userData, this)) return;
  // The request is not repeated here; the player sees the notice until OnLeave closes it.
  Log::Warning("Check version failure, error message is '{0}'.", ne->errorMessage);
  failureNotice_.ShowCheckVersionFailure();
}

}  // namespace Corvel
