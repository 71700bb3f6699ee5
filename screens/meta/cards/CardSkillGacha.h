// CardSkillGacha: the random part of a card draw. A roll from 1 to 99 picks the rarity (below 80
// common, below 95 rare, else epic), then a card of that rarity is picked uniformly from the card
// table in table order. Legendary cards are never drawn. A rarity that has no card is logged and
// the draw rolls again among the rarities that do, weighted by their share of the 99 rolls, so a
// short card table never picks from an empty list; with no drawable card at all nothing is drawn.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "data/modules/Quality.h"

namespace Corvel::Data {
class DataCard;
}

namespace Corvel {

class CardSkillGacha {
 public:
  // min <= r < max; the game's seeded random source unless a test injects another.
  using RandomInt = std::function<int(int min, int max)>;

  // The upper bound (exclusive) of each drawable rarity's rolls, in rarity order.
  static constexpr std::array<int, 3> RarityThresholds{80, 95, 100};

  explicit CardSkillGacha(const Data::DataCard& cards, RandomInt randomInt = {});

  // Common, Rare or Epic for a roll of 1 to 99; none (logged "错误的数据: {0}") for 100 or more.
  static std::optional<Data::Quality> RarityOfRoll(int roll);

  // False when the card table holds no common, rare or epic card: a draw would give nothing.
  bool HasDrawableCard() const;
  // `count` card ids in draw order (repeats allowed); empty when nothing is drawable.
  std::vector<int> Draw(int count) const;
  // The drawable card ids of a rarity, in table order.
  const std::vector<int>& CardsOf(Data::Quality rarity) const;

 private:
  int DrawOne() const;
  // A rarity with cards, chosen by the share of rolls of each such rarity.
  std::optional<Data::Quality> RerollAmongFilled() const;
  // A value in [min, max); an injected value outside it is logged and replaced by min.
  int Random(int min, int max) const;

  std::array<std::vector<int>, 3> cardsByRarity_;
  RandomInt randomInt_;
};

}  // namespace Corvel
