// BattleStateHash: a canonical text and a 64-bit hash of a battle's state, for seeded runs and
// golden scenarios: every live unit in field order (serial id, side, unit id, health, position
// rounded to 1e-4) and the player's currencies. Equal runs give equal texts and hashes.
#pragma once
#include <cstdint>
#include <string>

namespace Corvel::Data {
struct UserData;
}

namespace Corvel {

class LevelControl;

class BattleStateHash {
 public:
  // One line per live unit, own units first, in the order they came on the field.
  static std::string DescribeUnits(const LevelControl& levelControl);
  // Coins, gems, dungeon keys, red bottles and ad tickets.
  static std::string DescribeCurrencies(const Data::UserData& userData);
  // FNV-1a over the text.
  static std::uint64_t Hash(const std::string& text);
  // Sixteen lowercase hex digits.
  static std::string HexText(std::uint64_t hash);
};

}  // namespace Corvel
