// UIGroup: a layer of forms (main screens, popups, tips) with its own depth and object under the
// UI root. Forms stack inside it, the last opened on top. Refresh walks the stack from the top:
// the top form is revealed, the ones below are covered, and everything below a form opened with
// "pause covered forms" is paused; each form learns its depth (the top has the highest).
#pragma once
#include <string>
#include <vector>

#include "platform/core/UserData.h"

namespace Corvel::Platform {
class GameObject;
}

namespace Corvel::Platform::Framework {

class UIForm;
class IUIGroupHelper;

class UIGroup {
 public:
  UIGroup(std::string name, int depth, GameObject& groupObject, IUIGroupHelper* helper);

  const std::string& Name() const { return name_; }
  int Depth() const { return depth_; }
  // Tells the helper, then refreshes so every form learns the new group depth.
  void SetDepth(int depth);
  // A paused group pauses all its forms.
  bool Pause() const { return pause_; }
  void SetPause(bool pause);
  GameObject& Handle() const { return *groupObject_; }
  IUIGroupHelper* Helper() const { return helper_; }

  int UIFormCount() const { return static_cast<int>(forms_.size()); }
  // The top form, or null.
  UIForm* CurrentUIForm() const;
  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
  UIForm* GetUIForm(int serialId) const;
  // The topmost form of that asset.
  UIForm* GetUIForm(const std::string& uiFormAssetName) const;
  std::vector<UIForm*> GetUIForms(const std::string& uiFormAssetName) const;
  // Top first.
  std::vector<UIForm*> GetAllUIForms() const;

  // Framework side (the UI component drives these).
  void AddUIForm(UIForm* uiForm);
  void RemoveUIForm(UIForm* uiForm);
  void RefocusUIForm(UIForm* uiForm, const Platform::UserData& userData);
  void Refresh();
  void Update(float elapseSeconds, float realElapseSeconds);
  bool IsPaused(const UIForm* uiForm) const;
  bool IsCovered(const UIForm* uiForm) const;

 private:
  struct Entry {
    UIForm* form;
    bool paused;
    bool covered;
  };
  Entry* Find(const UIForm* uiForm);
  const Entry* Find(const UIForm* uiForm) const;

  std::string name_;
  int depth_;
  bool pause_ = false;
  GameObject* groupObject_;
  IUIGroupHelper* helper_;
  std::vector<Entry> forms_;  // top first
};

}  // namespace Corvel::Platform::Framework
