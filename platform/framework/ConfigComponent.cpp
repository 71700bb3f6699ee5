/*
 * Loads tab-separated text into a map from name to raw text and converts an entry to the requested
 * type each time it is read. ReadData passes the loaded asset to ParseData and turns the result
 * into a string, empty when parsing succeeded. ParseData adds through AddConfig, so the first
 * value of a name wins, across several loads too, until that entry is removed. The typed getters
 * share Find and fall back to the caller's default.
 */
#include "platform/framework/ConfigComponent.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/LoadConfigFailureEventArgs.h"
#include "platform/framework/LoadConfigSuccessEventArgs.h"
#include "platform/framework/TextValue.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(ConfigComponent)

void ConfigComponent::ReadData(const std::string& configAssetName, UserData userData, int priority) {
  reader_.Read<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>(
      this, configAssetName, std::move(userData), priority, [this](const Asset& asset, const UserData& data) {
        return ParseData(asset.text(), data) ? std::string() : "Config '" + asset.name() + "' holds no valid entry.";
      });
}

bool ConfigComponent::ParseData(std::string_view text, const UserData& userData) {
  int added = 0;
  int bad = 0;
  TextValue::ForEachLine(text, [&](std::string_view line, int lineNumber) {
    // IsBlank has to come first, because front() on an empty view is undefined.
    if (TextValue::IsBlank(line) || line.front() == '#') return;
    std::vector<std::string_view> columns = TextValue::Split(line, '\t');
    std::string_view name;
    std::string_view value;
    // "\tSpeed\t\t12" splits into "", "Speed", "" and "12", so columns 1 and 3 count; "Speed\t12"
    // uses 0 and 1. A tab inside a value changes the column count.
    if (columns.size() == 4) {
      name = columns[1];
      value = columns[3];
    } else if (columns.size() == 2) {
      name = columns[0];
      value = columns[1];
    } else {
      Log::Warning("Config line {0} has {1} columns (expected 2 or 4); skipped.", lineNumber, columns.size());
      ++bad;
      return;
    }
    if (name.empty()) {
      Log::Warning("Config line {0} has an empty name; skipped.", lineNumber);
      ++bad;
      return;
    }
    if (!AddConfig(std::string(name), std::string(value))) {
      Log::Warning("Config line {0}: '{1}' is already defined; skipped.", lineNumber, name);
      ++bad;
      return;
    }
    ++added;
  });
  // Empty or comment-only text passes with 0 added and 0 bad. Parsing the same text twice without
  // removing entries gives false the second time, since each name is then a duplicate.
  return added > 0 || bad == 0;
}

bool ConfigComponent::HasConfig(std::string_view name) const { return values_.find(name) != values_.end(); }

bool ConfigComponent::AddConfig(std::string name, std::string value) {
  if (name.empty()) return false;
  // emplace leaves an existing entry untouched and reports false in second.
  return values_.emplace(std::move(name), std::move(value)).second;
}

bool ConfigComponent::RemoveConfig(std::string_view name) {
  auto it = values_.find(name);
  if (it == values_.end()) return false;
  values_.erase(it);
  return true;
}

const std::string* ConfigComponent::Find(std::string_view name, std::string_view readAs) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    Log::Warning("Config '{0}' does not exist; the {1} default is used.", name, readAs);
    return nullptr;
  }
  // Points into the map, so it is good only until that entry is removed; adding other entries does
  // not disturb it.
  return &it->second;
}

bool ConfigComponent::GetBool(std::string_view name, bool defaultValue) const {
  const std::string* raw = Find(name, "bool");
  if (!raw) return defaultValue;
  if (auto v = TextValue::ToBool(*raw)) return *v;
  Log::Warning("Config '{0}' value '{1}' is not a bool.", name, *raw);
  return defaultValue;
}

int ConfigComponent::GetInt(std::string_view name, int defaultValue) const {
  const std::string* raw = Find(name, "int");
  if (!raw) return defaultValue;
  if (auto v = TextValue::ToInt(*raw)) return *v;
  Log::Warning("Config '{0}' value '{1}' is not an int.", name, *raw);
  return defaultValue;
}

float ConfigComponent::GetFloat(std::string_view name, float defaultValue) const {
  const std::string* raw = Find(name, "float");
  if (!raw) return defaultValue;
  if (auto v = TextValue::ToFloat(*raw)) return *v;
  Log::Warning("Config '{0}' value '{1}' is not a float.", name, *raw);
  return defaultValue;
}

std::string ConfigComponent::GetString(std::string_view name, const std::string& defaultValue) const {
  const std::string* raw = Find(name, "string");
  // An entry with an empty value comes back empty; the default is only for a missing name.
  return raw ? *raw : defaultValue;
}

}  // namespace Corvel::Platform::Framework
