// UIComponent: opens forms (object templates driven by a UIFormLogic) into named UI groups.
// OpenUIForm returns a serial id at once; the template loads through the resource component and
// the form opens on a later frame (at once when a closed instance of the asset waits in the
// instance pool). Closed instances stay pooled for reuse and are destroyed after they expire or
// when the pool holds too many. Success, failure and close events are fired queued on the event
// component. Groups live as objects under the "UI Form Instances" root.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/IUIGroupHelper.h"
#include "platform/framework/ObjectPool.h"
#include "platform/framework/UIForm.h"
#include "platform/framework/UIGroup.h"

namespace Corvel::Platform {
class GameObject;
class CanvasScaler;
}

namespace Corvel::Platform::Framework {

class Asset;
class GameEventArgs;

class UIComponent : public FrameworkComponent {
 public:
  // Makes the helper of a new group; it usually adds a component to the group object and
  // returns it (the object owns it).
  using UIGroupHelperFactory = std::function<IUIGroupHelper*(GameObject& groupObject)>;

  UIComponent();
  ~UIComponent() override;

  void SetUIGroupHelperFactory(UIGroupHelperFactory factory) { helperFactory_ = std::move(factory); }

  // Instance pool limits (seconds of unscaled time; capacity counts waiting instances).
  float InstanceAutoReleaseInterval() const { return instancePool_->autoReleaseInterval(); }
  void SetInstanceAutoReleaseInterval(float seconds) { instancePool_->SetAutoReleaseInterval(seconds); }
  int InstanceCapacity() const { return instancePool_->capacity(); }
  void SetInstanceCapacity(int capacity) { instancePool_->SetCapacity(capacity); }
  float InstanceExpireTime() const { return instancePool_->expireTime(); }
  void SetInstanceExpireTime(float seconds) { instancePool_->SetExpireTime(seconds); }
  int InstancePriority() const { return instancePool_->priority(); }
  void SetInstancePriority(int priority) { instancePool_->SetPriority(priority); }
  // Instances the pool holds, open or waiting.
  int InstanceCount() const { return instancePool_->count(); }

  // The root object every group hangs under (made on first need): a root canvas with a canvas
  // scaler (750 x 1560 reference) and a graphic raycaster.
  GameObject* InstanceRoot();
  CanvasScaler* InstanceRootCanvasScaler();

  bool AddUIGroup(const std::string& uiGroupName, int depth = 0);
  bool HasUIGroup(const std::string& uiGroupName) const { return GetUIGroup(uiGroupName) != nullptr; }
  UIGroup* GetUIGroup(const std::string& uiGroupName) const;
  std::vector<UIGroup*> GetAllUIGroups() const;
  int UIGroupCount() const { return static_cast<int>(groups_.size()); }

  // Serial ids start at 1. An unknown group is logged and reported by OpenUIFormFailure; the
  // serial is returned all the same.
  int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority = 0,
                 bool pauseCoveredUIForm = false, Platform::UserData userData = {});

  bool IsLoadingUIForm(int serialId) const { return loading_.count(serialId) > 0; }
  bool IsLoadingUIForm(const std::string& uiFormAssetName) const;
  std::vector<int> GetAllLoadingUIFormSerialIds() const;
  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
  UIForm* GetUIForm(int serialId) const;
  // The first found, groups in the order they were added, each from the top.
  UIForm* GetUIForm(const std::string& uiFormAssetName) const;
  std::vector<UIForm*> GetUIForms(const std::string& uiFormAssetName) const;
  std::vector<UIForm*> GetAllLoadedUIForms() const;
  // True for a form that is open in one of this component's groups.
  bool IsValidUIForm(const UIForm* uiForm) const;

  // Closing a serial that is still loading cancels it: the template is dropped when it arrives.
  void CloseUIForm(int serialId, const Platform::UserData& userData = {});
  void CloseUIForm(UIForm* uiForm, const Platform::UserData& userData = {});
  void CloseAllLoadedUIForms(const Platform::UserData& userData = {});
  void CloseAllLoadingUIForms();
  // Brings an open form to the top of its group.
  void RefocusUIForm(UIForm* uiForm, const Platform::UserData& userData = {});

  int Priority() const override { return 50; }
  void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;
  void OnDestroy() override;

 private:
  struct OpenRequest {
    int serialId;
    std::string uiFormAssetName;
    std::string uiGroupName;
    bool pauseCoveredUIForm;
    Platform::UserData userData;
  };

  void OnTemplateLoaded(const OpenRequest& request, const std::shared_ptr<Asset>& asset, float duration);
  void OnTemplateFailed(const OpenRequest& request, const std::string& errorMessage);
  void OpenInstance(const OpenRequest& request, UIForm* form, bool isNewInstance, float duration);
  void FailOpen(const OpenRequest& request, const std::string& errorMessage);
  void RecycleClosedForms();
  void Fire(GameEventArgs* e);

  UIGroupHelperFactory helperFactory_;
  std::unique_ptr<ObjectPool<ObjectBase>> instancePool_;
  GameObject* instanceRoot_ = nullptr;
  std::vector<std::unique_ptr<UIGroup>> groups_;
  std::map<int, std::string> loading_;  // serial -> asset
  std::set<int> cancelledLoads_;
  std::vector<UIForm*> toRecycle_;
  std::map<const UIForm*, ObjectBase*> instances_;  // pooled record of each live instance
  std::shared_ptr<bool> alive_;                      // load callbacks outliving us see false
  int serial_ = 0;
  bool shutDown_ = false;
};

}  // namespace Corvel::Platform::Framework
