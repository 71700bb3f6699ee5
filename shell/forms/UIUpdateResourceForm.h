// UIUpdateResourceForm: the progress-bar screen shown from preload (and resource updates)
// until the level starts. Its template names the slider in "m_ProgressSlider" and, optionally,
// a message text in "m_MessageText" that an update step fills when it fails and waits.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"

namespace Corvel::Platform {
class Slider;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class UIUpdateResourceForm : public Platform::Component {
 public:
  // A live copy of the built-in template; null (logged) when the template is missing or broken.
  static UIUpdateResourceForm* Instantiate();
  // Removes a live copy from its world; null is ignored.
  static void Destroy(UIUpdateResourceForm* form);

  // 0 to 1; values past the slider's range are clamped by it.
  void SetProgress(float progress);
  Platform::Slider* ProgressSlider() const { return m_ProgressSlider.Get(); }
  void SetProgressSlider(Platform::Slider* slider) { m_ProgressSlider = slider; }

  // Shows a short message to the player (an empty one hides it).
  void SetMessage(const std::string& message);
  std::string Message() const;
  // The message of a failed update step: the dictionary's text of the key, or `fallback`.
  void ShowFailure(const char* textKey, const char* fallback);

  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;

 private:
  Platform::ComponentRef<Platform::Slider> m_ProgressSlider;
  Platform::ComponentRef<Platform::Text> m_MessageText;
};

}  // namespace Corvel
