// UGuiForm: the base of every form logic. It gives the form its own sorted canvas (depths from
// the group and the form's place in it, nested canvases keeping their offsets), a canvas group
// that fades the form in on open and resume and out on close, and a graphic raycaster.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/engine/Routine.h"
#include "platform/framework/UIFormLogic.h"
#include "platform/render/FontRef.h"

namespace Corvel::Platform {
class Canvas;
class CanvasGroup;
}  // namespace Corvel::Platform

namespace Corvel {

class UGuiForm : public Platform::Framework::UIFormLogic {
 public:
  static constexpr int DepthFactor = 100;
  // Each group gets a band of its own, so forms of a lower group never draw over a higher
  // group's, however many of them are open.
  static constexpr int GroupDepthFactor = 10000;
  static constexpr float FadeTime = 0.0f;

  UGuiForm();

  // The sorting order the template gives the form's canvas, read once at init.
  int OriginalDepth() const { return originalDepth_; }
  // The current sorting order of the form's canvas (0 before init).
  int Depth() const;

  void Close() { Close(false); }
  // Stops the form's routines; closes at once with ignoreFade, else after fading out. A form
  // that is not active (paused under another) cannot run the fade, so it closes at once.
  void Close(bool ignoreFade);

  void PlayUISound(int uiSoundId);

  // A null font logs "Main font is invalid.".
  static void SetMainFont(const Platform::FontRef* mainFont);
  static const std::optional<Platform::FontRef>& MainFont() { return s_MainFont; }

  void OnInit(const Platform::UserData& userData) override;
  void OnRecycle() override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;
  void OnPause() override;
  void OnResume() override;
  void OnCover() override;
  void OnReveal() override;
  void OnRefocus(const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

 protected:
  Platform::Canvas* m_CachedCanvas = nullptr;
  Platform::CanvasGroup* m_CanvasGroup = nullptr;
  // Scratch list for depth changes.
  std::vector<Platform::Canvas*> m_CachedCanvasContainer;

 private:
  // Fades in from alpha 0.
  void FadeIn();
  Platform::Routine CloseCo(float duration);
  void CloseNow();

  int originalDepth_ = 0;
  static inline std::optional<Platform::FontRef> s_MainFont;
};

}  // namespace Corvel
