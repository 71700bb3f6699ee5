// IDictionaryParser: turns dictionary text into raw strings on the localization component
// (through AddRawString). The game supplies the parser for its dictionary format.
#pragma once
#include <string_view>

#include "platform/core/UserData.h"

namespace Corvel::Platform::Framework {

class LocalizationComponent;

class IDictionaryParser {
 public:
  virtual ~IDictionaryParser() = default;
  // False when the text can not be taken; strings added before the failure stay.
  virtual bool ParseData(LocalizationComponent& localization, std::string_view dictionaryString,
                         const UserData& userData) = 0;
};

}  // namespace Corvel::Platform::Framework
