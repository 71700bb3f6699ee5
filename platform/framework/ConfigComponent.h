// ConfigComponent: the named values of the default config (bool, int, float, string).
// Config text, one entry per line, columns separated by TAB:
//   - a line starting with '#' is a comment; blank lines are skipped;
//   - four columns "<marker>\tName\t<note>\tValue": column 0 is free for a marker (usually
//     empty), 1 is the name, 2 a note that is ignored, 3 the value;
//   - two columns "Name\tValue".
// Any other line (another column count, an empty name, a name seen before) is logged with its
// line number and skipped; the rest still loads. A trailing CR is dropped; the value is kept
// as written. ReadData loads the text asset through the resource component and fires
// LoadConfigSuccessEventArgs or LoadConfigFailureEventArgs with the caller's user data.
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/core/UserData.h"
#include "platform/framework/FrameworkAssetReader.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class ConfigComponent : public FrameworkComponent {
 public:
  // Defaults: the components registered on FrameworkHost.
  void SetResourceComponent(ResourceComponent* resource) { reader_.SetResourceComponent(resource); }
  void SetEventComponent(EventComponent* events) { reader_.SetEventComponent(events); }

  void ReadData(const std::string& configAssetName, UserData userData = {}, int priority = 0);
  // Adds the entries of config text; false only when no line gave an entry and some were bad.
  bool ParseData(std::string_view text, const UserData& userData = {});

  bool HasConfig(std::string_view name) const;
  // False when the name is empty or already present.
  bool AddConfig(std::string name, std::string value);
  bool RemoveConfig(std::string_view name);
  void RemoveAllConfigs() { values_.clear(); }
  int Count() const { return static_cast<int>(values_.size()); }

  // A missing name, or a value that does not read as the type, logs a warning and gives the
  // default. Booleans are "true"/"false" in any case; numbers are plain decimal.
  bool GetBool(std::string_view name, bool defaultValue = false) const;
  int GetInt(std::string_view name, int defaultValue = 0) const;
  float GetFloat(std::string_view name, float defaultValue = 0) const;
  std::string GetString(std::string_view name, const std::string& defaultValue = {}) const;

 private:
  const std::string* Find(std::string_view name, std::string_view readAs) const;

  std::map<std::string, std::string, std::less<>> values_;
  FrameworkAssetReader reader_;
};

}  // namespace Corvel::Platform::Framework
