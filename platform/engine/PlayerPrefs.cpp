/*
 * Keeps typed preferences in a map and mirrors them to one JSON file. The constructor loads the
 * file, setters and deletions change only the map and raise dirty_, and Save writes the whole map
 * back. With an empty directory there is no file path, and the same calls work on memory alone.
 * Current gives the registered store, or a shared in-memory one while none is registered.
 */
#include "platform/engine/PlayerPrefs.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/core/Json.h"
#include "platform/core/JsonText.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/core/WholeFile.h"

namespace Corvel::Platform {
namespace {

// Not owned: whoever registers a store must keep it alive until another one, or null, is set.
PlayerPrefs* currentPrefs = nullptr;
constexpr const char* kFileName = "playerprefs.json";

}  // namespace

PlayerPrefs::PlayerPrefs(std::string directory) {
  if (directory.empty()) return;
  filePath_ = (std::filesystem::path(directory) / kFileName).string();
  Load();
}

PlayerPrefs& PlayerPrefs::Current() {
  static PlayerPrefs fallback;
  return currentPrefs ? *currentPrefs : fallback;
}

void PlayerPrefs::SetCurrent(PlayerPrefs* prefs) { currentPrefs = prefs; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // The stored type must match exactly, with no conversion: a key set with SetFloat to 2.0 gives
  // defaultValue here.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}

void PlayerPrefs::SetString(const std::string& key, std::string value) {
  values_[key] = std::move(value);
  dirty_ = true;
}

bool PlayerPrefs::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  // Removing an absent key changes nothing, so it does not ask for a save.
  if (values_.erase(key)) dirty_ = true;
}

void PlayerPrefs::DeleteAll() {
  // Tested before the clear, since afterwards the map would look empty in either case.
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

// Integers stay JSON integers and floats JSON reals, so each key keeps its type across a save.
bool PlayerPrefs::Save() {
  // A memory-only store has nothing to write, so this counts as a successful save.
  if (filePath_.empty()) {
    dirty_ = false;
    return true;
  }
  Json root = Json::object();
  for (const auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value))
      root[key] = *i;
    else if (auto* f = std::get_if<float>(&value))
      root[key] = static_cast<double>(*f);
    else
      root[key] = std::get<std::string>(value);
  }
  std::string text;
  JsonWriter(text).Value(root);
  std::string reason;
  if (!WholeFile::Replace(filePath_, text, reason)) {
    Log::Error("PlayerPrefs: {0} not saved ({1}); the previous file is unchanged", filePath_, reason);
    // dirty_ stays set, so the caller can tell that changes are still pending and call Save again.
    return false;
  }
  dirty_ = false;
  return true;
}

void PlayerPrefs::Load() {
  std::error_code ec;
  // Having no file yet is a normal start: the map stays empty and nothing is logged.
  if (!std::filesystem::exists(filePath_, ec)) return;
  std::string text;
  std::string reason;
  Json root;
  if (WholeFile::Read(filePath_, text, reason)) {
    root = JsonText::Parse(text, &reason);
    if (!root.is_discarded() && !root.is_object()) reason = "it is not a JSON object";
  }
  // One test covers three failures: after a failed read `root` is still null, after a parse error
  // it is discarded, and otherwise it may be valid JSON of another kind. `reason` tells them apart
  // in the log.
  if (!root.is_object()) {
    // The first free "<file>.bad", ".bad.1", ...: an earlier bad file is never overwritten.
    std::string aside = filePath_ + ".bad";
    // symlink_status does not follow links, so a dangling link also counts as a taken name. With
    // ".bad" and ".bad.1" present, the result is ".bad.2".
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
      aside = filePath_ + ".bad." + std::to_string(n);
    Log::Error("PlayerPrefs: {0} is unreadable ({1}); moved it to {2} and starting empty", filePath_, reason, aside);
    std::filesystem::rename(filePath_, aside, ec);
    if (ec) Log::Error("PlayerPrefs: cannot move {0} aside: {1}", filePath_, ec.message());
    return;
  }
  for (const auto& [key, value] : root.items()) {
    // The range is checked before narrowing to int: 3000000000 does not fit, so it falls to the
    // next branch and becomes a float.
    if (value.is_number_integer() && value.get<long long>() >= INT32_MIN && value.get<long long>() <= INT32_MAX)
      values_[key] = value.get<int>();
    else if (value.is_number())
      values_[key] = value.get<float>();
    else if (value.is_string())
      values_[key] = value.get<std::string>();
    else
      Log::Warning("PlayerPrefs: key '{0}' in {1} has an unsupported value; skipped", key, filePath_);
  }
}

}  // namespace Corvel::Platform
