// Language: the framework's language values. The numbering is fixed (stored settings and
// resource variants depend on it): Unspecified 0, then languages alphabetically, with Chinese
// Simplified 8, Chinese Traditional 9 and English 14. A language's name is its enumerator
// ("English", "ChineseSimplified"); dictionaries name their language that way and dictionary
// folders are named after it.
#pragma once
#include <optional>
#include <string_view>

namespace Corvel::Platform::Framework {

enum class Language {
  Unspecified = 0,
  Afrikaans = 1,
  Albanian = 2,
  Arabic = 3,
  Basque = 4,
  Belarusian = 5,
  Bulgarian = 6,
  Catalan = 7,
  ChineseSimplified = 8,
  ChineseTraditional = 9,
  Croatian = 10,
  Czech = 11,
  Danish = 12,
  Dutch = 13,
  English = 14,
  Estonian = 15,
  Faroese = 16,
  Finnish = 17,
  French = 18,
  Georgian = 19,
  German = 20,
  Greek = 21,
  Hebrew = 22,
  Hungarian = 23,
  Icelandic = 24,
  Indonesian = 25,
  Italian = 26,
  Japanese = 27,
  Korean = 28,
  Latvian = 29,
  Lithuanian = 30,
  Macedonian = 31,
  Malayalam = 32,
  Norwegian = 33,
  Persian = 34,
  Polish = 35,
  PortugueseBrazil = 36,
  PortuguesePortugal = 37,
  Romanian = 38,
  Russian = 39,
  SerboCroatian = 40,
  SerbianCyrillic = 41,
  SerbianLatin = 42,
  Slovak = 43,
  Slovenian = 44,
  Spanish = 45,
  Swedish = 46,
  Thai = 47,
  Turkish = 48,
  Ukrainian = 49,
  Vietnamese = 50,
};

// "English" for Language::English; "Unspecified" for values outside the enumeration.
std::string_view LanguageName(Language language);
// Exact, case-sensitive enumerator name; none when unknown.
std::optional<Language> LanguageFromName(std::string_view name);

}  // namespace Corvel::Platform::Framework
