// The same seed gives the same battle: the same events, damage calls and level ends in the same
// frames, and the same state hash.
#include <gtest/gtest.h>

#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Testing::BattleRig;

struct Outcome {
  std::vector<std::string> record;
  std::string hash;
};

Outcome Fight(std::uint32_t seed) {
  BattleRig rig({.seed = seed});
  rig.StartLevel(Data::LevelType::MainLine, 2, 1);
  rig.SendTroop(2);
  rig.RunFrames(1500);
  return {rig.record(), rig.StateHash()};
}

TEST(BattleDeterminism, TheSameSeedRepeatsTheBattleExactly) {
  Outcome first = Fight(11);
  Outcome second = Fight(11);
  ASSERT_GT(first.record.size(), 20u);
  EXPECT_EQ(first.record, second.record);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_NE(Fight(12).hash, first.hash) << "the seed reaches the battle";
}

}  // namespace
}  // namespace Corvel
