// BaseComponent: framework-wide switches. gameSpeed is the engine's time scale (reading it
// reflects changes made elsewhere); PauseGame sets it to 0 and ResumeGame restores the speed
// from before the pause. frameRate is the wanted frame rate, recorded for the window runner;
// headless runs keep their fixed step. editorResourceMode is always false outside an editor.
// Scene fields: "editorResourceMode" (bool), "frameRate" (int), "gameSpeed" (float).
#pragma once
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class BaseComponent : public FrameworkComponent {
 public:
  void Deserialize(const nlohmann::ordered_json& fields) override;

  bool editorResourceMode() const { return editorResourceMode_; }
  void SetEditorResourceMode(bool value) { editorResourceMode_ = value; }
  int frameRate() const { return frameRate_; }
  void SetFrameRate(int value);

  float gameSpeed() const;
  // Negative speeds are taken as 0.
  void SetGameSpeed(float speed);
  bool isGamePaused() const { return gameSpeed() <= 0; }
  bool isNormalGameSpeed() const { return gameSpeed() == 1.0f; }
  void PauseGame();
  void ResumeGame();
  void ResetNormalGameSpeed() { SetGameSpeed(1); }

  int Priority() const override { return 100; }

 private:
  bool editorResourceMode_ = false;
  int frameRate_ = 30;
  float speedBeforePause_ = 1;
};

}  // namespace Corvel::Platform::Framework
