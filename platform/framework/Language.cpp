/*
 * Converts between Language values and names through one table, where a name's position is its
 * enumerator's value. Adding, removing or moving an enumerator needs the same change in the table,
 * or both directions go wrong.
 */
#include "platform/framework/Language.h"

#include <array>

namespace Corvel::Platform::Framework {
namespace {

// Indexed by the enumerator's value.
constexpr std::array<std::string_view, 51> kNames = {
    "Unspecified",
    "Afrikaans",
    "Albanian",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "ChineseSimplified",
    "ChineseTraditional",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "Georgian",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Macedonian",
    "Malayalam",
    "Norwegian",
    "Persian",
    "Polish",
    "PortugueseBrazil",
    "PortuguesePortugal",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "SerbianCyrillic",
    "SerbianLatin",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
};

}  // namespace

std::string_view LanguageName(Language language) {
  // A negative value would wrap to a huge index, so the single upper-bound check covers both ends;
  // 51, for instance, gives "Unspecified".
  auto index = static_cast<std::size_t>(language);
  return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<Language> LanguageFromName(std::string_view name) {
  // The match is exact and case-sensitive: "English" gives value 14, "english" gives nullopt, and
  // "Unspecified" counts as found, with value 0.
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Language>(i);
  return std::nullopt;
}

}  // namespace Corvel::Platform::Framework
