// LocalizeText: a text whose words come from the dictionaries: each time it is enabled it shows
// the localization component's string for its dictionary key, in the current language's font.
// Template field "dictionaryKey".
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"

namespace Corvel::Platform {
class Text;
}

namespace Corvel {

class LocalizeText : public Platform::Component {
 public:
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void Awake() override;
  void OnEnable() override;
  // Shows the key's string now (a language change calls it again).
  void Refresh();

  Platform::Text* text() const { return text_.Get(); }
  std::string dictionaryKey;

 private:
  Platform::ComponentRef<Platform::Text> text_;
};

}  // namespace Corvel
