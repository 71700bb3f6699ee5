/*
 * Sorts the card ids by rarity once, in the constructor, and draws from those lists afterwards.
 * Draw calls DrawOne per card, which turns a roll into a rarity, falls back to RerollAmongFilled
 * when that rarity is empty, and then picks an index. The lists are copies of the ids, so later
 * changes to the card table are not seen.
 */
#include "screens/meta/cards/CardSkillGacha.h"

#include "data/modules/DataCard.h"
#include "platform/core/Log.h"
#include "shell/util/RandomUtility.h"

namespace Corvel {

using Data::Quality;
using Platform::Log;

namespace {

constexpr int FirstRoll = 1;
constexpr int RollEnd = 100;  // exclusive

// The number of rolls that give this rarity: 80 - 1 = 79, 95 - 80 = 15 and 100 - 95 = 5, together
// 99.
int RollsOf(std::size_t rarityIndex) {
  const int low = rarityIndex == 0 ? FirstRoll : CardSkillGacha::RarityThresholds[rarityIndex - 1];
  return CardSkillGacha::RarityThresholds[rarityIndex] - low;
}

}  // namespace

CardSkillGacha::CardSkillGacha(const Data::DataCard& cards, RandomInt randomInt) : randomInt_(std::move(randomInt)) {
  for (const auto& [cardId, card] : cards.GetAllCardData()) {
    const int rarity = static_cast<int>(card.Rarity());
    // The rarity's numeric value is used as the list index, so Quality must keep its first three
    // values in the order of RarityThresholds. Cards of other rarities are left out.
    if (rarity >= 0 && rarity < static_cast<int>(cardsByRarity_.size()))
      cardsByRarity_[static_cast<std::size_t>(rarity)].push_back(cardId);
  }
}

// The first bound above the roll wins: 79 gives index 0, 80 and 94 give 1, 95 and 99 give 2.
std::optional<Quality> CardSkillGacha::RarityOfRoll(int roll) {
  for (std::size_t i = 0; i < RarityThresholds.size(); ++i)
    if (roll < RarityThresholds[i]) return static_cast<Quality>(i);
  Log::Error("错误的数据: {0}", roll);
  return std::nullopt;
}

bool CardSkillGacha::HasDrawableCard() const {
  for (const auto& cards : cardsByRarity_)
    if (!cards.empty()) return true;
  return false;
}

const std::vector<int>& CardSkillGacha::CardsOf(Quality rarity) const {
  static const std::vector<int> none;
  // A negative rarity turns into a huge index in this cast, so the one bound check covers both
  // ends.
  const auto index = static_cast<std::size_t>(rarity);
  return index < cardsByRarity_.size() ? cardsByRarity_[index] : none;
}

std::vector<int> CardSkillGacha::Draw(int count) const {
  std::vector<int> drawn;
  if (!HasDrawableCard()) {
    Log::Error("CardSkillGacha: the card table has no common, rare or epic card; nothing is drawn.");
    return drawn;
  }
  for (int i = 0; i < count; ++i) {
    const int cardId = DrawOne();
    // An id of 0 means that no card was drawn, so the result can be shorter than count.
    if (cardId != 0) drawn.push_back(cardId);
  }
  return drawn;
}

int CardSkillGacha::DrawOne() const {
  // The roll is used as it comes: a value of 100 or more drops the draw (logged).
  const int roll = randomInt_ ? randomInt_(FirstRoll, RollEnd) : RandomUtility::RandomInt(FirstRoll, RollEnd);
  std::optional<Quality> rarity = RarityOfRoll(roll);
  if (!rarity) return 0;
  if (CardsOf(*rarity).empty()) {
    Log::Error("CardSkillGacha: roll {0} gives rarity {1}, which has no card; rolling again among the rarities "
               "that have cards.",
               roll, static_cast<int>(*rarity));
    rarity = RerollAmongFilled();
    if (!rarity) return 0;
  }
  // The list has at least one card here, so the range passed to Random is never empty.
  const std::vector<int>& cards = CardsOf(*rarity);
  return cards[static_cast<std::size_t>(Random(0, static_cast<int>(cards.size())))];
}

// Lays the rolls of the filled rarities end to end. With no rare cards the total is 79 + 5 = 84: a
// pick of 0 to 78 is common, while 80 leaves 80 - 79 = 1, which is below 5 and so epic.
std::optional<Quality> CardSkillGacha::RerollAmongFilled() const {
  int total = 0;
  for (std::size_t i = 0; i < cardsByRarity_.size(); ++i)
    if (!cardsByRarity_[i].empty()) total += RollsOf(i);
  if (total <= 0) return std::nullopt;
  int pick = Random(0, total);
  for (std::size_t i = 0; i < cardsByRarity_.size(); ++i) {
    if (cardsByRarity_[i].empty()) continue;
    if (pick < RollsOf(i)) return static_cast<Quality>(i);
    pick -= RollsOf(i);
  }
  return std::nullopt;
}

int CardSkillGacha::Random(int min, int max) const {
  const int value = randomInt_ ? randomInt_(min, max) : RandomUtility::RandomInt(min, max);
  // An injected source outside its range must not index past a list.
  if (value < min || value >= max) {
    Log::Error("CardSkillGacha: random value {0} is outside [{1}, {2}); {1} is used.", value, min, max);
    return min;
  }
  return value;
}

}  // namespace Corvel
