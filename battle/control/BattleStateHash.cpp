/*
 * Battle state is first written out as text and only then hashed, so when two hashes differ the
 * texts can be compared line by line. Own units come before enemies, each side in map order, so
 * that order is part of the result.
 */
#include "battle/control/BattleStateHash.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/control/LevelControl.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "data/player/UserData.h"

namespace Corvel {

namespace {

// Scaled to a whole number, 1.23456 becomes 12346, and tiny differences below the rounding step
// mostly vanish from the text.
long long Rounded(float value) { return std::llround(static_cast<double>(value) * 10000.0); }

void Describe(std::string& text, const char* side, const UnitMap& units) {
  for (const auto& [serial, unit] : units) {
    if (unit == nullptr || !unit->IsActiveUnit()) continue;
    const Platform::Vector2 at = unit->Position2D();
    text += fmt::format("{} {} unit {} health {} at {} {}\n", side, serial, unit->UnitData()->UnitId,
                        unit->Health().ToString(), Rounded(at.x), Rounded(at.y));
  }
}

}  // namespace

std::string BattleStateHash::DescribeUnits(const LevelControl& levelControl) {
  std::string text;
  Describe(text, "own", levelControl.levelBattlingData.dicOurUnits);
  Describe(text, "enemy", levelControl.levelBattlingData.dicEnemyUnits);
  return text;
}

std::string BattleStateHash::DescribeCurrencies(const Data::UserData& userData) {
  return fmt::format("coins {} gems {} keys {} potions {} tickets {}\n", userData.coinNum.ToString(), userData.gem,
                     userData.dungeonKey, userData.redBottleNum, userData.ticketSkipAd);
}

std::uint64_t BattleStateHash::Hash(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  // Unsigned bytes keep values above 127 from being sign-extended into the hash; the
  // multiplication wraps modulo 2^64 by design.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string BattleStateHash::HexText(std::uint64_t hash) { return fmt::format("{:016x}", hash); }

}  // namespace Corvel
