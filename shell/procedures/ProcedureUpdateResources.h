// ProcedureUpdateResources: updatable mode: downloads what resource group "0" lacks, with a
// progress bar over the compressed bytes of the resources under way, then the preload.
#pragma once
#include <string>
#include <vector>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ProcedureBase.h"

namespace Corvel::Platform::Framework {
class ResourceGroup;
}

namespace Corvel {

class UIUpdateResourceForm;

class ProcedureUpdateResources : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;
  using GameEventArgs = Platform::Framework::GameEventArgs;

  // One resource under way: its compressed size and the bytes received so far.
  class UpdateLengthData {
   public:
    UpdateLengthData(std::string name, int totalZipLength) : m_Name(std::move(name)), TotalZipLength(totalZipLength) {}
    const std::string& Name() const { return m_Name; }

   private:
    std::string m_Name;

   public:
    int TotalZipLength = 0;
    int Length = 0;
  };

  ProcedureUpdateResources() = default;
  void OnEnter(Owner& owner) override;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Owner& owner, bool isShutdown) override;

  // Sum of Length over sum of TotalZipLength; 0 when nothing is under way.
  float Progress() const;

  bool m_UpdateResourcesComplete = false;
  int m_UpdateCount = 0;
  std::vector<UpdateLengthData> m_UpdateLengthData;
  UIUpdateResourceForm* m_UpdateResourceForm = nullptr;

 private:
  void StartUpdateResources();
  void RefreshProgress();
  UpdateLengthData* Find(const std::string& name);
  void SubscribeUpdateEvents(bool subscribe);
  void OnUpdateResourcesComplete(const Platform::Framework::ResourceGroup& group, bool result);

  void OnResourceUpdateStart(const void* sender, GameEventArgs& e);
  void OnResourceUpdateChanged(const void* sender, GameEventArgs& e);
  void OnResourceUpdateSuccess(const void* sender, GameEventArgs& e);
  void OnResourceUpdateFailure(const void* sender, GameEventArgs& e);
};

}  // namespace Corvel
