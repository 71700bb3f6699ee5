// ProcedurePreload: the default config, every data module's preload and the asset caches, the
// first-launch consent gate, a 2.5-second progress fill, then the full data load and the
// registration of the UI, item and sound groups from the data. A failure of that load is logged
// once, naming the row that broke it, and the procedure waits there without retrying.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ProcedureBase.h"

namespace Corvel {

namespace Data {
class DataBase;
}
class UIUpdateResourceForm;
class UIAgreementForm;

class ProcedurePreload : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;
  using GameEventArgs = Platform::Framework::GameEventArgs;

  ProcedurePreload() = default;
  void OnEnter(Owner& owner) override;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Owner& owner, bool isShutdown) override;

  static constexpr float FillSeconds = 2.5f;
  // The consent form's accept button, by its object path (what an input script clicks).
  static constexpr const char* AcceptButtonPath = "UIAgreementForm/popup_bg/Accept";

  std::vector<Data::DataBase*> datas;
  std::map<std::string, bool> m_LoadedFlag;
  // Stays on screen after this procedure, until the level procedure removes it.
  UIUpdateResourceForm* m_UpdateResourceForm = nullptr;
  UIAgreementForm* m_UIAgreementForm = nullptr;
  float duration = 0;

 private:
  void PreloadResources();
  void LoadConfig(const std::string& configName);
  void SetComponents();
  void ShowAgreementForm();
  void DestroyAgreementForm();
  bool CachesReady() const;

  void OnLoadConfigSuccess(const void* sender, GameEventArgs& e);
  void OnLoadConfigFailure(const void* sender, GameEventArgs& e);
  void OnLoadDictionarySuccess(const void* sender, GameEventArgs& e);
  void OnLoadDictionaryFailure(const void* sender, GameEventArgs& e);

  bool agreementTemplateMissingLogged_ = false;
  bool consentWaitLogged_ = false;
  bool loadFailed_ = false;
};

}  // namespace Corvel
