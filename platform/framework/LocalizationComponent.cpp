/*
 * Fills the table of localized strings and supplies the fallbacks for lookups that go wrong.
 * ReadData hands an asset's text to ParseData, which passes this component to the parser so that
 * it can store entries through AddRawString. GetString in the header reads the same table and
 * turns to MissingKey or FormatFailed when it has no usable result.
 */
#include "platform/framework/LocalizationComponent.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/LoadDictionaryFailureEventArgs.h"
#include "platform/framework/LoadDictionarySuccessEventArgs.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(LocalizationComponent)

void LocalizationComponent::ReadData(const std::string& dictionaryAssetName, UserData userData, int priority) {
  reader_.Read<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>(
      this, dictionaryAssetName, std::move(userData), priority, [this](const Asset& asset, const UserData& data) {
        // The result is an error text, so an empty string stands for success.
        return ParseData(asset.text(), data) ? std::string() : "Dictionary '" + asset.name() + "' could not be parsed.";
      });
}

bool LocalizationComponent::ParseData(std::string_view dictionaryString, const UserData& userData) {
  if (!parser_) {
    Log::Error("No dictionary parser is set; the dictionary is not parsed.");
    return false;
  }
  try {
    // Nothing is rolled back on failure: entries the parser added before it refused or threw stay
    // in the table.
    return parser_->ParseData(*this, dictionaryString, userData);
  } catch (const std::exception& e) {
    Log::Warning("Dictionary parser failed with exception '{0}'.", e.what());
  } catch (...) {
    Log::Warning("Dictionary parser failed with an unknown exception.");
  }
  return false;
}

bool LocalizationComponent::AddRawString(std::string key, std::string value) {
  if (key.empty()) return false;
  // emplace keeps the existing entry, so the first value stored for a key wins until the key is
  // removed.
  return strings_.emplace(std::move(key), std::move(value)).second;
}

std::string LocalizationComponent::GetRawString(std::string_view key) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? std::string() : it->second;
}

bool LocalizationComponent::RemoveRawString(std::string_view key) {
  auto it = strings_.find(key);
  if (it == strings_.end()) return false;
  strings_.erase(it);
  return true;
}

std::string LocalizationComponent::MissingKey(std::string_view key) const {
  // Keys stay in warnedKeys_ even after RemoveAllRawStrings, so a key that goes missing again is
  // not logged twice.
  if (warnedKeys_.emplace(key).second) Log::Warning("Localized string '{0}' does not exist.", key);
  return "<NoKey>" + std::string(key);
}

std::string LocalizationComponent::FormatFailed(std::string_view key, const std::string& value, const char* why) const {
  Log::Warning("Localized string '{0}' ('{1}') can not take its arguments: {2}.", key, value, why);
  // The raw text is still shown: "{0} of {1}" given one argument comes back with both placeholders
  // in place.
  return value;
}

}  // namespace Corvel::Platform::Framework
