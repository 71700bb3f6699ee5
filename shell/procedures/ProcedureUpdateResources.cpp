#include "shell/procedures/ProcedureUpdateResources.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/ResourceUpdateChangedEventArgs.h"
#include "platform/framework/ResourceUpdateFailureEventArgs.h"
#include "platform/framework/ResourceUpdateStartEventArgs.h"
#include "platform/framework/ResourceUpdateSuccessEventArgs.h"
#include "shell/entry/GameEntry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedureCheckResources.h"
#include "shell/procedures/ProcedurePreload.h"
#include "shell/procedures/UpdateFailureNotice.h"

namespace Corvel {

CORVEL_REGISTER_PROCEDURE(ProcedureUpdateResources, "Corvel.ProcedureUpdateResources")

using Platform::Log;
using namespace Platform::Framework;

void ProcedureUpdateResources::SubscribeUpdateEvents(bool subscribe) {
  const std::pair<int, EventHandler> handlers[] = {
      {ResourceUpdateStartEventArgs::EventId(), EventHandler(this, &ProcedureUpdateResources::OnResourceUpdateStart)},
      {ResourceUpdateChangedEventArgs::EventId(),
       EventHandler(this, &ProcedureUpdateResources::OnResourceUpdateChanged)},
      {ResourceUpdateSuccessEventArgs::EventId(),
       EventHandler(this, &ProcedureUpdateResources::OnResourceUpdateSuccess)},
      {ResourceUpdateFailureEventArgs::EventId(),
       EventHandler(this, &ProcedureUpdateResources::OnResourceUpdateFailure)},
  };
  for (const auto& [id, handler] : handlers) {
    if (subscribe) GameEntry::Event->Subscribe(id, handler);
    else GameEntry::Event->Unsubscribe(id, handler);
  }
}

void ProcedureUpdateResources::OnEnter(Owner& owner) {
  ProcedureBase::OnEnter(owner);
  m_UpdateResourcesComplete = false;
  m_UpdateCount = owner.GetData("UpdateResourceCount");
  owner.RemoveData("UpdateResourceCount");
  m_UpdateLengthData.clear();
  m_UpdateResourceForm = nullptr;
  SubscribeUpdateEvents(true);
  StartUpdateResources();
}

void ProcedureUpdateResources::StartUpdateResources() {
  if (m_UpdateResourceForm == nullptr) m_UpdateResourceForm = UIUpdateResourceForm::Instantiate();
  Log::Info("Start update resources...");
  GameEntry::Resource->UpdateResources(ProcedureCheckResources::UpdateGroupName,
                                       [this](const ResourceGroup& group, bool result) {
                                         OnUpdateResourcesComplete(group, result);
                                       });
}

void ProcedureUpdateResources::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (!m_UpdateResourcesComplete) return;
  ChangeProcedure<ProcedurePreload>(owner);
}

void ProcedureUpdateResources::OnLeave(Owner& owner, bool isShutdown) {
  UIUpdateResourceForm::Destroy(m_UpdateResourceForm);
  m_UpdateResourceForm = nullptr;
  SubscribeUpdateEvents(false);
  ProcedureBase::OnLeave(owner, isShutdown);
}

float ProcedureUpdateResources::Progress() const {
  std::int64_t current = 0;
  std::int64_t total = 0;
  for (const auto& data : m_UpdateLengthData) {
    current += data.Length;
    total += data.TotalZipLength;
  }
  return total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f;
}

void ProcedureUpdateResources::RefreshProgress() {
  if (m_UpdateResourceForm != nullptr) m_UpdateResourceForm->SetProgress(Progress());
}

ProcedureUpdateResources::UpdateLengthData* ProcedureUpdateResources::Find(const std::string& name) {
  auto it = std::find_if(m_UpdateLengthData.begin(), m_UpdateLengthData.end(),
                         [&name](const UpdateLengthData& data) { return data.Name() == name; });
  return it == m_UpdateLengthData.end() ? nullptr : &*it;
}

void ProcedureUpdateResources::OnUpdateResourcesComplete(const ResourceGroup&, bool result) {
  if (!result) {
    Log::Error("Update resources complete with errors.");
    if (m_UpdateResourceForm != nullptr)
      m_UpdateResourceForm->ShowFailure(UpdateFailureNotice::UpdateTextKey, UpdateFailureNotice::UpdateFallback);
    return;
  }
  m_UpdateResourcesComplete = true;
  Log::Info("Update resources complete with no errors.");
}

void ProcedureUpdateResources::OnResourceUpdateStart(const void*, GameEventArgs& e) {
  auto& ne = static_cast<ResourceUpdateStartEventArgs&>(e);
  if (UpdateLengthData* data = Find(ne.name)) {
    Log::Warning("Update resource '{0}' is invalid.", ne.name);
    data->Length = 0;
    RefreshProgress();
    return;
  }
  m_UpdateLengthData.emplace_back(ne.name, static_cast<int>(ne.zipLength));
}

void ProcedureUpdateResources::OnResourceUpdateChanged(const void*, GameEventArgs& e) {
  auto& ne = static_cast<ResourceUpdateChangedEventArgs&>(e);
  UpdateLengthData* data = Find(ne.name);
  if (data == nullptr) {
    Log::Warning("Update resource '{0}' is invalid.", ne.name);
    return;
  }
  data->Length = static_cast<int>(ne.currentLength);
  RefreshProgress();
}

void ProcedureUpdateResources::OnResourceUpdateSuccess(const void*, GameEventArgs& e) {
  auto& ne = static_cast<ResourceUpdateSuccessEventArgs&>(e);
  Log::Info("Update resource '{0}' success.", ne.name);
  UpdateLengthData* data = Find(ne.name);
  if (data == nullptr) {
    Log::Warning("Update resource '{0}' is invalid.", ne.name);
    return;
  }
  data->Length = static_cast<int>(ne.zipLength);
  RefreshProgress();
}

void ProcedureUpdateResources::OnResourceUpdateFailure(const void*, GameEventArgs& e) {
  auto& ne = static_cast<ResourceUpdateFailureEventArgs&>(e);
  if (ne.retryCount >= ne.totalRetryCount) {
    Log::Error("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.", ne.name,
               ne.downloadUri, ne.errorMessage, ne.retryCount);
    return;
  }
  Log::Info("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.", ne.name,
            ne.downloadUri, ne.errorMessage, ne.retryCount);
  auto it = std::find_if(m_UpdateLengthData.begin(), m_UpdateLengthData.end(),
                         [&ne](const UpdateLengthData& data) { return data.Name() == ne.name; });
  if (it == m_UpdateLengthData.end()) {
    Log::Warning("Update resource '{0}' is invalid.", ne.name);
    return;
  }
  m_UpdateLengthData.erase(it);
  RefreshProgress();
}

}  // namespace Corvel
