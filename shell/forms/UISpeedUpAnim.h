// UISpeedUpAnim: scrolls the texture of its raw image to the left at moveSpeed uv widths a
// second (the speed-up strip), wrapping back to 0 past -1. Template field "moveSpeed".
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"

namespace Corvel::Platform {
class RawImage;
}

namespace Corvel {

class UISpeedUpAnim : public Platform::Component {
 public:
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void Awake() override;
  void Update() override;

  float moveSpeed = 2;
  Platform::RawImage* rawImage() const { return rawImage_.Get(); }

 private:
  Platform::ComponentRef<Platform::RawImage> rawImage_;
};

}  // namespace Corvel
