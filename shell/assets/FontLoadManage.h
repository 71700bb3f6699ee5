// FontLoadManage: the font and font-material cache, filled at preload and looked up by name.
// Once a font is in, text templates that name it ("font": "MontserratAlternates-Black-11 SDF")
// draw with its TTF file.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/assets/AssetCache.h"
#include "shell/assets/FontPreset.h"
#include "shell/assets/MaterialPreset.h"

namespace Corvel {

class FontLoadManage {
 public:
  static void LoadFont(const std::string& name, std::function<void()> callback = {});
  static void LoadMaterial(const std::string& name, std::function<void()> callback = {});
  // The two fonts, then the nine font materials, in request order.
  static void LoadDefaultFontAndMaterial();
  static const std::vector<std::string>& DefaultFontNames();
  static const std::vector<std::string>& DefaultFontMaterialNames();
  // Null when not cached.
  static std::shared_ptr<FontPreset> GetFont(const std::string& name);
  static std::shared_ptr<MaterialPreset> GetFontMaterial(const std::string& name);
  static bool IsPreloadReady() { return dicFont().IsPreloadReady() && dicFontMaterial().IsPreloadReady(); }

  static AssetCache<FontPreset>& dicFont();
  static AssetCache<MaterialPreset>& dicFontMaterial();
  static void Reset();
};

}  // namespace Corvel
