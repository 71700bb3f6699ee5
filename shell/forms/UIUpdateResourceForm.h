// UIUpdateResourceForm: the progress-bar screen shown from preload (and resource updates)
// until the level starts. Its template names the slider in "m_ProgressSlider".
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"

namespace Corvel::Platform {
class Slider;
}

namespace Corvel {

class UIUpdateResourceForm : public Platform::Component {
 public:
  // 0 to 1; values past the slider's range are clamped by it.
  void SetProgress(float progress);
  Platform::Slider* ProgressSlider() const { return m_ProgressSlider.Get(); }
  void SetProgressSlider(Platform::Slider* slider) { m_ProgressSlider = slider; }

  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;

 private:
  Platform::ComponentRef<Platform::Slider> m_ProgressSlider;
};

}  // namespace Corvel
