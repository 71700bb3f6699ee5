// JsonLocallizationHelper: the game's dictionary parser. A dictionary is a JSON array of
// {"language": <framework language name>, "dic": {key: text}}; only the elements of the
// localization component's current language are taken, in order.
#pragma once
#include <string_view>

#include "platform/framework/IDictionaryParser.h"

namespace Corvel {

class JsonLocallizationHelper : public Platform::Framework::IDictionaryParser {
 public:
  // True when every text of the current language was added (also when none was there). A key
  // the component refuses logs "Can not add raw string with key '{0}' which may be invalid or
  // duplicate." and stops the parse; text that does not parse logs "Can not parse dictionary
  // data with exception '{0}'.". Both return false; strings added before stay.
  bool ParseData(Platform::Framework::LocalizationComponent& localizationManager, std::string_view dictionaryString,
                 const Platform::UserData& userData) override;

  // Adds the texts of `language` (a framework language name) whose keys the component does not
  // hold yet, so one dictionary can fill the gaps of another; keys already there are kept.
  // Returns how many were added; text that does not parse logs "Can not parse dictionary data
  // with exception '{0}'." and adds nothing.
  static int AddMissingStrings(Platform::Framework::LocalizationComponent& localizationManager,
                               std::string_view dictionaryString, std::string_view language);
};

}  // namespace Corvel
