// UIFormLogic: base of the behaviour of a form. It is a component on the root object of the
// form's template; the UI component calls its hooks. Overrides call the base hook. The base
// makes the form visible on open and resume, and hides it on close and pause (a hidden form's
// object is inactive).
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/engine/Component.h"

namespace Corvel::Platform::Framework {

class UIForm;

class UIFormLogic : public Component {
 public:
  // The framework form that carries this logic; null before OnInit.
  Framework::UIForm* UIForm() const { return uiForm_; }
  const std::string& Name() const;
  void SetName(std::string name);
  // True between OnOpen and OnClose.
  bool Available() const { return available_; }
  bool Visible() const { return available_ && visible_; }
  // Ignored (with a warning) while the form is not available.
  void SetVisible(bool visible);
  Transform* CachedTransform() const { return cachedTransform_; }

  // Hooks, in the order the framework may call them over a form's life.
  virtual void OnInit(const Platform::UserData& userData);
  virtual void OnRecycle();
  virtual void OnOpen(const Platform::UserData& userData);
  virtual void OnClose(bool isShutdown, const Platform::UserData& userData);
  virtual void OnPause();
  virtual void OnResume();
  virtual void OnCover();
  virtual void OnReveal();
  virtual void OnRefocus(const Platform::UserData& userData);
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
  virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

 protected:
  // Shows or hides the form's object.
  virtual void InternalSetVisible(bool visible);

 private:
  Framework::UIForm* uiForm_ = nullptr;
  Transform* cachedTransform_ = nullptr;
  bool available_ = false;
  bool visible_ = false;
};

}  // namespace Corvel::Platform::Framework
