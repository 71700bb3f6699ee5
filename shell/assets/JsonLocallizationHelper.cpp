/*
 * Feeds dictionary JSON into the localization component in two ways. ParseData adds strings while
 * it reads and stops at the first one refused; AddMissingStrings reads the whole text first and
 * then adds just the absent keys. Both throw on bad JSON inside their own try block, so syntax
 * errors and wrongly shaped elements end in the same warning.
 */
#include "shell/assets/JsonLocallizationHelper.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/framework/Language.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/assets/LocalizationSerializableObject.h"

namespace Corvel {

bool JsonLocallizationHelper::ParseData(Platform::Framework::LocalizationComponent& localizationManager,
                                        std::string_view dictionaryString, const Platform::UserData& userData) {
  try {
    const std::string currentLanguage(Platform::Framework::LanguageName(localizationManager.language()));
    std::string problem;
    Platform::Json root = Platform::JsonText::Parse(dictionaryString, &problem);
    if (root.is_discarded()) throw std::runtime_error(problem);
    if (!root.is_array()) throw std::runtime_error("the dictionary is not a JSON array");
    for (const auto& element : root) {
      // The element is converted before its language is looked at, so a malformed element of
      // another language also fails the parse.
      auto record = LocalizationSerializableObject::FromJson(element);
      if (record.language != currentLanguage) continue;
      for (auto& [key, text] : record.dic) {
        if (!localizationManager.AddRawString(key, text)) {
          Platform::Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", key);
          return false;
        }
      }
    }
    return true;
  } catch (const std::exception& e) {
    Platform::Log::Warning("Can not parse dictionary data with exception '{0}'.", e.what());
    return false;
  }
}

int JsonLocallizationHelper::AddMissingStrings(Platform::Framework::LocalizationComponent& localizationManager,
                                               std::string_view dictionaryString, std::string_view language) {
  // Entries are gathered here before the component is touched. If the first element is good and
  // the second is malformed, the catch returns 0 and the first one's texts are dropped too.
  std::vector<std::pair<std::string, std::string>> found;
  try {
    std::string problem;
    Platform::Json root = Platform::JsonText::Parse(dictionaryString, &problem);
    if (root.is_discarded()) throw std::runtime_error(problem);
    if (!root.is_array()) throw std::runtime_error("the dictionary is not a JSON array");
    for (const auto& element : root) {
      auto record = LocalizationSerializableObject::FromJson(element);
      if (record.language != language) continue;
      for (auto& entry : record.dic) found.push_back(std::move(entry));
    }
  } catch (const std::exception& e) {
    Platform::Log::Warning("Can not parse dictionary data with exception '{0}'.", e.what());
    return 0;
  }
  int added = 0;
  // The key is checked again for each entry, so when the dictionary repeats a key the first text
  // stays and the later one is neither added nor counted. The text is moved out only after that
  // check has passed.
  for (auto& [key, text] : found)
    if (!localizationManager.HasRawString(key) && localizationManager.AddRawString(key, std::move(text))) ++added;
  return added;
}

}  // namespace Corvel
