// UIForm: the framework's record of one form instance, a component on the instance's root
// object next to its UIFormLogic. It carries the serial id of the current opening, the asset,
// the group, the depth in the group and the pause-covered flag, and passes every hook to the
// logic; an exception thrown by the logic is logged, never passed on.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/engine/Component.h"

namespace Corvel::Platform::Framework {

class UIGroup;
class UIFormLogic;

class UIForm : public Component {
 public:
  int SerialId() const { return serialId_; }
  const std::string& UIFormAssetName() const { return uiFormAssetName_; }
  // The form's root object.
  GameObject& Handle() const { return gameObject(); }
  Framework::UIGroup* UIGroup() const { return uiGroup_; }
  int DepthInUIGroup() const { return depthInUIGroup_; }
  bool PauseCoveredUIForm() const { return pauseCoveredUIForm_; }
  UIFormLogic* Logic() const { return logic_; }

  // Binds the instance to a new opening. A new instance finds its logic and runs its OnInit;
  // false when the object carries no form logic.
  bool OnInit(int serialId, std::string uiFormAssetName, Framework::UIGroup* uiGroup, bool pauseCoveredUIForm,
              bool isNewInstance, const Platform::UserData& userData);
  void OnRecycle();
  void OnOpen(const Platform::UserData& userData);
  void OnClose(bool isShutdown, const Platform::UserData& userData);
  void OnPause();
  void OnResume();
  void OnCover();
  void OnReveal();
  void OnRefocus(const Platform::UserData& userData);
  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

 private:
  // Runs one logic hook, logging what it throws.
  template <typename F>
  void Guard(const char* hook, F&& call);

  int serialId_ = 0;
  std::string uiFormAssetName_;
  Framework::UIGroup* uiGroup_ = nullptr;
  int depthInUIGroup_ = 0;
  int uiGroupDepth_ = 0;
  bool pauseCoveredUIForm_ = false;
  UIFormLogic* logic_ = nullptr;
};

}  // namespace Corvel::Platform::Framework
