/*
 * Keeps the settings as one JSON object in memory, where the setters and removals change that
 * object alone and nothing reaches the disk until Save. Load empties the object first, so every
 * failed load leaves an empty store rather than old values. The getters go through Find and check
 * the stored JSON type, so they give the default instead of converting an unsuitable value.
 */
#include "platform/framework/SettingComponent.h"

#include <filesystem>

#include "platform/core/JsonText.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/core/WholeFile.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(SettingComponent)

namespace fs = std::filesystem;

namespace {

// First of "<file>.bad", "<file>.bad.1", ... that does not exist yet.
fs::path AsideName(const fs::path& file) {
  // With "settings.json.bad" and "settings.json.bad.1" both present, the loop ends on
  // "settings.json.bad.2".
  fs::path candidate = file.string() + ".bad";
  for (int n = 1; fs::exists(candidate); ++n) candidate = file.string() + ".bad." + std::to_string(n);
  return candidate;
}

}  // namespace

// A path set before Awake wins and is not loaded again. With no engine or no user directory the
// path stays empty: the store then works in memory only and Save returns false.
void SettingComponent::Awake() {
  FrameworkComponent::Awake();
  if (!filePath_.empty()) return;
  if (Engine* engine = Engine::Current(); engine && !engine->options().userDir.empty())
    SetFilePath(engine->options().userDir);
}

// An empty directory gives the relative path "settings.json", not an unset path. Unsaved changes
// are lost, as Load clears the store.
void SettingComponent::SetFilePath(const std::string& directory) {
  filePath_ = (fs::path(directory) / kFileName).string();
  Load();
}

bool SettingComponent::Load() {
  values_ = Json::object();
  if (filePath_.empty()) return false;
  std::error_code ec;
  // A missing file is an ordinary first run, so it is not logged. The error code overload keeps a
  // failed check from throwing.
  if (!fs::exists(filePath_, ec)) return false;
  std::string text;
  std::string reason;
  if (WholeFile::Read(filePath_, text, reason)) {
    Json parsed = JsonText::Parse(text, &reason);
    if (parsed.is_object()) {
      values_ = std::move(parsed);
      return true;
    }
    // A discarded value means the parser has already filled in the reason. Valid JSON of another
    // shape, such as [1, 2], needs its own: "the top level is array, not an object".
    if (!parsed.is_discarded()) reason = std::string("the top level is ") + parsed.type_name() + ", not an object";
  }
  // Moving the broken file frees its name, so a later Save writes a new file and the old content
  // stays available.
  fs::path aside = AsideName(filePath_);
  fs::rename(filePath_, aside, ec);
  if (ec)
    Log::Error("Settings file '{0}' is corrupt ({1}) and could not be moved aside ({2}); starting with empty settings.",
               filePath_, reason, ec.message());
  else
    Log::Error("Settings file '{0}' is corrupt ({1}); moved to '{2}', starting with empty settings.", filePath_,
               reason, aside.string());
  return false;
}

bool SettingComponent::Save() {
  if (filePath_.empty()) {
    Log::Error("Settings can not be saved: no settings file path is set.");
    return false;
  }
  std::string text;
  JsonWriter(text).Value(values_);
  std::string reason;
  if (!WholeFile::Replace(filePath_, text, reason)) {
    Log::Error("Settings can not be saved to '{0}' ({1}); the previous file is unchanged.", filePath_, reason);
    return false;
  }
  return true;
}

// The pointer leads into the store, so use it before the next change to the settings. A key
// holding JSON null is found, so HasSetting is true while the typed getters give their defaults.
const Json* SettingComponent::Find(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &*it;
}

bool SettingComponent::HasSetting(std::string_view name) const { return Find(name) != nullptr; }

bool SettingComponent::RemoveSetting(std::string_view name) {
  auto it = values_.find(name);
  if (it == values_.end()) return false;
  values_.erase(it);
  return true;
}

void SettingComponent::RemoveAllSettings() { values_ = Json::object(); }

std::vector<std::string> SettingComponent::GetAllSettingNames() const {
  std::vector<std::string> names;
  for (auto it = values_.begin(); it != values_.end(); ++it) names.push_back(it.key());
  return names;
}

bool SettingComponent::GetBool(std::string_view name, bool defaultValue) const {
  const Json* v = Find(name);
  return v && v->is_boolean() ? v->get<bool>() : defaultValue;
}

// Assignment replaces the type along with the value: GetInt on a key last set here gives its
// default.
void SettingComponent::SetBool(const std::string& name, bool value) { values_[name] = value; }

int SettingComponent::GetInt(std::string_view name, int defaultValue) const {
  const Json* v = Find(name);
  return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

void SettingComponent::SetInt(const std::string& name, int value) { values_[name] = value; }

// Any JSON number will do, so a stored 3 reads as 3.0, whereas GetInt refuses a stored 2.5.
float SettingComponent::GetFloat(std::string_view name, float defaultValue) const {
  const Json* v = Find(name);
  return v && v->is_number() ? v->get<float>() : defaultValue;
}

void SettingComponent::SetFloat(const std::string& name, float value) { values_[name] = value; }

std::string SettingComponent::GetString(std::string_view name, const std::string& defaultValue) const {
  const Json* v = Find(name);
  return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

void SettingComponent::SetString(const std::string& name, std::string value) { values_[name] = std::move(value); }

}  // namespace Corvel::Platform::Framework
