/*
 * Stateless arithmetic and text formatting over one card's table data, with the level and copy
 * count supplied by the caller. The upgrade check rests on the copy lookup, and the description
 * builder on the value formatter. The popup height is measured on finished text, so the value has
 * to be filled in first.
 */
#include "screens/meta/cards/CardSkillProgress.h"

#include <fmt/format.h>

#include <cmath>

#include "data/modules/CardData.h"
#include "data/modules/DataCard.h"
#include "platform/core/Log.h"

namespace Corvel {

std::optional<int> CardSkillProgress::CopiesForNextLevel(const Data::DataCard& cards, const Data::CardData& card,
                                                         int level) {
  if (level >= card.MaxLevel()) return std::nullopt;
  const Data::CardLevelData* next = cards.GetCardLevelData(level + 1);
  if (next == nullptr) {
    Platform::Log::Error("Card {0}: the CardLevel table has no level {1}; the card can not rise.", card.Id(), level + 1);
    return std::nullopt;
  }
  return next->CardNum();
}

bool CardSkillProgress::CanUpgrade(const Data::DataCard& cards, const Data::CardData& card, int level, int copies) {
  const std::optional<int> need = CopiesForNextLevel(cards, card, level);
  // An empty need is a plain no, so a card at its highest level stays there however many copies it
  // has.
  return need && copies >= *need;
}

std::string CardSkillProgress::EffectValueText(float value) {
  // 2.5 becomes "2.50" and 3 becomes "3"; NaN and infinity fall through to the line below and
  // print as "0".
  if (std::isfinite(value) && value != std::trunc(value)) return fmt::format("{:.2f}", value);
  return fmt::format("{:.0f}", std::isfinite(value) ? value : 0.0f);
}

std::string CardSkillProgress::DescriptionWithValue(const std::string& description, float value) {
  const std::string coloured = fmt::format("<color=#32ff00>{0}</color>", EffectValueText(value));
  static const std::string placeholder = "(v)";
  std::string text;
  std::size_t from = 0;
  for (std::size_t at = description.find(placeholder); at != std::string::npos;
       at = description.find(placeholder, from)) {
    text.append(description, from, at - from).append(coloured);
    // The search resumes behind the placeholder in the source text, so inserted markup is not
    // scanned again.
    from = at + placeholder.size();
  }
  return text.append(description, from, std::string::npos);
}

// The tags around one coloured value alone add 23 characters to this count.
float CardSkillProgress::PopupHeightFor(const std::string& text) {
  const int characters = CharacterCount(text);
  if (characters < 55) return ShortPopupHeight;
  if (characters < 90) return MiddlePopupHeight;
  return LongPopupHeight;
}

int CardSkillProgress::CharacterCount(const std::string& text) {
  int count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: the bytes C3 A9 count as one
  // character.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace Corvel
