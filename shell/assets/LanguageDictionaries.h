// LanguageDictionaries: the words of the current language. Reload empties the localization
// component and fills it from the language's own dictionary ("Localization/{Language}/
// Dictionaries/Default.json"), then from the built-in default dictionary: its texts of that
// language, then its English ones, for keys the language's file lacks, so a word not translated
// yet shows in English rather than as its key. ChangeLanguage makes a language current (in the
// localization package and the framework), reloads, and redraws every dictionary-bound text.
#pragma once

namespace Corvel {

class LanguageDictionaries {
 public:
  static constexpr const char* DictionaryName = "Default";

  // False (logged) when the language's dictionary can not be read or parsed; the built-in words
  // are loaded all the same. Does nothing without a localization component.
  static bool Reload();
  // `language`: a localization package code (English 10, Chinese Simplified 40); an unsupported
  // one falls back to English. Does not store the choice: the caller saves the setting.
  static void ChangeLanguage(int language);
  // Every LocalizeText of the current world, active or not, shows its key's text again.
  static void RefreshLocalizeTexts();
};

}  // namespace Corvel
