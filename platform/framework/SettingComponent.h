// SettingComponent: the game's small persistent key-value store (language, volumes, consent).
// Values keep their type (bool, int, float, string); reading another type, or a missing key,
// gives the default. The store lives in "<directory>/settings.json": SetFilePath loads it, and
// Save writes it atomically (temporary file, flush, rename). On Awake, without a path set,
// the engine's user directory is used. A file that does not parse is logged, moved aside to
// "settings.json.bad" (or ".bad.N", never overwriting) and the store starts empty.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class SettingComponent : public FrameworkComponent {
 public:
  static constexpr const char* kFileName = "settings.json";

  void Awake() override;

  // Sets the folder of the settings file and loads it (replacing what is held).
  void SetFilePath(const std::string& directory);
  const std::string& filePath() const { return filePath_; }
  // Re-reads the file; false when it is missing or unreadable (the store is then empty).
  bool Load();
  // False (and logged) when no path is set or the file can not be written.
  bool Save();

  bool HasSetting(std::string_view name) const;
  bool RemoveSetting(std::string_view name);
  void RemoveAllSettings();
  int Count() const { return static_cast<int>(values_.size()); }
  std::vector<std::string> GetAllSettingNames() const;

  bool GetBool(std::string_view name, bool defaultValue = false) const;
  void SetBool(const std::string& name, bool value);
  int GetInt(std::string_view name, int defaultValue = 0) const;
  void SetInt(const std::string& name, int value);
  float GetFloat(std::string_view name, float defaultValue = 0) const;
  void SetFloat(const std::string& name, float value);
  std::string GetString(std::string_view name, const std::string& defaultValue = {}) const;
  void SetString(const std::string& name, std::string value);

 private:
  const Json* Find(std::string_view name) const;

  Json values_ = Json::object();
  std::string filePath_;
};

}  // namespace Corvel::Platform::Framework
