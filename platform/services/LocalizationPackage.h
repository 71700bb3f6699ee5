// LocalizationPackage: the game's supported languages (English 10, Chinese Simplified 40), the
// current one, and texts by text id. Text ids name keys; the texts themselves come from the
// framework's localization dictionaries of the current language.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/framework/Language.h"

namespace Corvel::Platform {

class LocalizationPackage {
 public:
  static constexpr int English = 10;
  static constexpr int ChineseSimplified = 40;

  static LocalizationPackage& Instance();

  static bool IsSupported(int language) { return language == English || language == ChineseSimplified; }
  // The one place where supported-language values meet the framework's languages.
  static Framework::Language ToFrameworkLanguage(int language);
  static int FromFrameworkLanguage(Framework::Language language);

  int currentLanguage() const { return currentLanguage_; }
  // An unsupported value falls back to English (and says so in the log).
  void SetCurrentLanguage(int language);

  // Text-id enumeration: id -> key of the dictionaries.
  void RegisterTextId(int textId, std::string key);
  std::string KeyOf(int textId) const;
  // Text of an id in the current language; "<NoKey>" text for an unknown id.
  std::string GetText(int textId) const;
  // Where texts are looked up; by default the framework localization component's dictionary.
  void SetTextSource(std::function<std::string(const std::string& key)> source) { source_ = std::move(source); }

 private:
  int currentLanguage_ = English;
  std::map<int, std::string> keys_;
  std::function<std::string(const std::string&)> source_;
};

}  // namespace Corvel::Platform
