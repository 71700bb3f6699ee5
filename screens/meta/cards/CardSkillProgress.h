// CardSkillProgress: what a collected card's copies are worth: the copies its next level costs
// (none at its highest level, where no next level is looked up), whether it can rise now, the
// effect text of its description and the height of the detail popup that shows it.
#pragma once
#include <optional>
#include <string>

namespace Corvel::Data {
class CardData;
class DataCard;
}  // namespace Corvel::Data

namespace Corvel {

class CardSkillProgress {
 public:
  // Popup heights by description length (characters, colour tags included).
  static constexpr float ShortPopupHeight = 716;
  static constexpr float MiddlePopupHeight = 750;
  static constexpr float LongPopupHeight = 845;

  // Copies needed to rise from `level` to level + 1; none at or above the card's MaxLevel, and
  // none (logged) when the CardLevel table lacks that level.
  static std::optional<int> CopiesForNextLevel(const Data::DataCard& cards, const Data::CardData& card, int level);
  static bool CanUpgrade(const Data::DataCard& cards, const Data::CardData& card, int level, int copies);

  // "0.00" when the value has a fractional part, else "0".
  static std::string EffectValueText(float value);
  // The description with every "(v)" replaced by the value in green.
  static std::string DescriptionWithValue(const std::string& description, float value);
  static float PopupHeightFor(const std::string& text);
  // Characters (UTF-8 code points) of a text.
  static int CharacterCount(const std::string& text);
};

}  // namespace Corvel
