/*
 * Gives the text on the same game object the outline of a named font material. The name comes from
 * the template or from SetMaterialName, and Apply looks the material up and copies its outline to
 * the text.
 */
#include "shell/assets/TextMaterial.h"

#include "platform/core/Json.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/ui/Text.h"
#include "shell/assets/FontLoadManage.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(TextMaterial)

std::string TextMaterial::SourceMaterialName(const std::string& name) {
  std::string result = name;
  const std::string suffix = InstanceSuffix;
  // Searching again from the start removes repeated suffixes too.
  for (auto at = result.find(suffix); at != std::string::npos; at = result.find(suffix)) result.erase(at, suffix.size());
  return result;
}

void TextMaterial::SetMaterialName(std::string name) {
  materialName_ = std::move(name);
  Apply();
}

void TextMaterial::Deserialize(const nlohmann::ordered_json& fields) {
  // Only stores the name; a missing field keeps the current one.
  materialName_ = Platform::ReadString(fields, "material", materialName_);
}

// Only what the material defines is applied, so a text's own outline survives a plain material.
void TextMaterial::Apply() {
  auto material = FontLoadManage::GetFontMaterial(SourceMaterialName(materialName_));
  auto* text = gameObject().GetComponent<Platform::Text>();
  if (!material || !text) return;
  // The raw fields are asked because the accessors return black and 0 for absent ones, which would
  // overwrite the text's outline.
  const auto& properties = material->properties();
  if (properties.contains("outlineColor")) text->SetOutlineColor(material->outlineColor());
  if (properties.contains("outlineWidth")) text->SetOutlineDistance(material->outlineWidth());
}

}  // namespace Corvel
