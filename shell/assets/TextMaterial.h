// TextMaterial: names the font material a Text on the same object is drawn with, and applies
// the material's outline to that Text. Texts without one use their font's default material.
// The name may carry the " (Instance)" suffix of a material copy; lookups drop it.
// Template fields: "material".
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace Corvel {

class TextMaterial : public Platform::Component {
 public:
  static constexpr const char* InstanceSuffix = " (Instance)";

  const std::string& materialName() const { return materialName_; }
  // Applies the material now when it is loaded (else at Start).
  void SetMaterialName(std::string name);
  // The name without the instance suffix.
  static std::string SourceMaterialName(const std::string& name);

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void Start() override { Apply(); }

 private:
  void Apply();
  std::string materialName_;
};

}  // namespace Corvel
