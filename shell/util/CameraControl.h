// CameraControl: the battle camera's zoom, on the scene object "GameCamera" next to its
// orthographic camera. At scene start the camera shows a 750-unit-wide layout (100 pixels per
// unit) across the screen width; SetCamera fits a battle map.
#pragma once
#include "platform/engine/Component.h"

namespace Corvel::Platform {
class Camera;
}

namespace Corvel {

class CameraControl : public Platform::Component {
 public:
  // The larger of: xSize world units across the screen width, and battlingHeight world units
  // inside deltaHeight screen pixels. A zero-sized screen changes nothing; a deltaHeight of 0
  // or less leaves out the second fit.
  void SetCamera(float xSize, float deltaHeight, float battlingHeight);

  Platform::Camera* mainCamera() const { return mainCamera_; }

  void Awake() override;
  void Start() override;

 private:
  Platform::Camera* mainCamera_ = nullptr;
};

}  // namespace Corvel
