/*
 * Forwards the life-cycle calls of one form to its logic component, with each call going through
 * one wrapper that catches what the logic throws. OnInit comes first: it stores the data of the
 * opening and, on a new instance, looks up the logic pointer that the other hooks use. That
 * pointer survives OnRecycle, so a reused instance goes through OnInit again without a new lookup.
 */
#include "platform/framework/UIForm.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/UIFormLogic.h"

namespace Corvel::Platform::Framework {

template <typename F>
void UIForm::Guard(const char* hook, F&& call) {
  // Without a logic component each hook does nothing, so callers need no null check of their own.
  if (!logic_) return;
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("UI form '[{0}]{1}' {2} with exception '{3}'.", serialId_, uiFormAssetName_, hook, e.what());
  } catch (...) {
    Log::Error("UI form '[{0}]{1}' {2} with an unknown exception.", serialId_, uiFormAssetName_, hook);
  }
}

bool UIForm::OnInit(int serialId, std::string uiFormAssetName, Framework::UIGroup* uiGroup, bool pauseCoveredUIForm,
                    bool isNewInstance, const Platform::UserData& userData) {
  serialId_ = serialId;
  uiFormAssetName_ = std::move(uiFormAssetName);
  uiGroup_ = uiGroup;
  depthInUIGroup_ = 0;
  uiGroupDepth_ = 0;
  pauseCoveredUIForm_ = pauseCoveredUIForm;
  // A reused instance skips the logic's OnInit, which therefore runs once per instance, not once
  // per opening.
  if (!isNewInstance) return logic_ != nullptr;

  logic_ = gameObject().GetComponent<UIFormLogic>();
  if (!logic_) {
    Log::Error("UI form '{0}' can not get UI form logic.", uiFormAssetName_);
    return false;
  }
  Guard("OnInit", [&] { logic_->OnInit(userData); });
  return true;
}

// The logic runs before the reset, so its hook and any logged error still see the old serial id.
void UIForm::OnRecycle() {
  Guard("OnRecycle", [&] { logic_->OnRecycle(); });
  serialId_ = 0;
  depthInUIGroup_ = 0;
  pauseCoveredUIForm_ = true;
}

void UIForm::OnOpen(const Platform::UserData& userData) { Guard("OnOpen", [&] { logic_->OnOpen(userData); }); }

void UIForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  Guard("OnClose", [&] { logic_->OnClose(isShutdown, userData); });
}

void UIForm::OnPause() { Guard("OnPause", [&] { logic_->OnPause(); }); }

void UIForm::OnResume() { Guard("OnResume", [&] { logic_->OnResume(); }); }

void UIForm::OnCover() { Guard("OnCover", [&] { logic_->OnCover(); }); }

void UIForm::OnReveal() { Guard("OnReveal", [&] { logic_->OnReveal(); }); }

void UIForm::OnRefocus(const Platform::UserData& userData) {
  Guard("OnRefocus", [&] { logic_->OnRefocus(userData); });
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Guard("OnUpdate", [&] { logic_->OnUpdate(elapseSeconds, realElapseSeconds); });
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  // Only real changes reach the logic, so a refresh that moves nothing costs nothing.
  if (uiGroupDepth == uiGroupDepth_ && depthInUIGroup == depthInUIGroup_) return;
  // Stored before the hook, so logic that reads the depth back from the form gets the new value.
  uiGroupDepth_ = uiGroupDepth;
  depthInUIGroup_ = depthInUIGroup;
  Guard("OnDepthChanged", [&] { logic_->OnDepthChanged(uiGroupDepth, depthInUIGroup); });
}

}  // namespace Corvel::Platform::Framework
