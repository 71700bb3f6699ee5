// LocalizationSerializableObject: one element of a dictionary file: the language it is for
// ("English", a framework language name) and its texts by key, in file order.
//   [{"language": "English", "dic": {"UIAgreementForm_Accept_Text": "Accept"}}]
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

namespace Corvel {

struct LocalizationSerializableObject {
  std::string language;
  std::vector<std::pair<std::string, std::string>> dic;

  // Throws nlohmann::json::exception when the element does not have that shape.
  static LocalizationSerializableObject FromJson(const Platform::Json& element) {
    LocalizationSerializableObject record;
    record.language = element.at("language").get<std::string>();
    for (const auto& [key, text] : element.at("dic").items()) record.dic.emplace_back(key, text.get<std::string>());
    return record;
  }
};

}  // namespace Corvel
