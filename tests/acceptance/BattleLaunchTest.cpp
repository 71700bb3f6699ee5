// `corvel --battle`: the headless, seeded runs print their level ends and the final state hash,
// exactly and repeatably (the golden lines pin the battle's behaviour: a change in timing,
// targeting, damage or rewards shows here), and a malformed battle is refused.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;

struct LaunchRun {
  int code = -1;
  std::string out;
};

LaunchRun RunBattle(const std::string& battle, int seed) {
  std::string dir = Testing::GameHarness::MakeTempDir("battle-launch");
  fs::path script = fs::path(dir) / "input.txt";
  std::ofstream(script) << "40 click UIAgreementForm/popup_bg/Accept\n";
  std::string command = std::string(CORVEL_BINARY_DIR) + "/corvel --headless --frames 30000 --seed " +
                        std::to_string(seed) + " --user-dir " + dir + " --script " + script.string() +
                        " --battle " + battle + " 2>/dev/null";
  LaunchRun run;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::array<char, 256> buffer{};
  while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) run.out += buffer.data();
  int status = pclose(pipe.release());
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  fs::remove_all(dir);
  return run;
}

TEST(BattleLaunch, AMainLineRunPrintsItsLevelEndsAndStateExactly) {
  LaunchRun run = RunBattle("mainline:1:1", 7);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "result mainline 1 1 win frame 1421\n"
            "result mainline 1 2 win frame 3318\n"
            "result mainline 1 3 lose frame 3602\n"
            "state dc328e5e70c588bc\n");
}

TEST(BattleLaunch, DungeonAndBossRunsEndAndRepeatForASeed) {
  LaunchRun dungeon = RunBattle("dungeon:1", 7);
  EXPECT_EQ(dungeon.out, "result dungeon 1 1 lose frame 1251\nstate f7f445725e208978\n");
  LaunchRun boss = RunBattle("boss:3", 7);
  EXPECT_EQ(boss.out, "result boss 3 lose frame 454\nstate 9e956361662adbb0\n");
  EXPECT_EQ(RunBattle("boss:3", 7).out, boss.out);
}

// A late main-line level, a dungeon tier and every boss fight each end with a result and the
// state line; a run repeats exactly for its seed.
TEST(BattleLaunch, ALateLevelADungeonTierAndEveryBossFightEndWithAResult) {
  struct Case {
    const char* battle;
    const char* out;
  };
  const Case cases[] = {
      {"mainline:5:25", "result mainline 5 25 lose frame 16426\nstate 22afd1b18d9b1cff\n"},
      {"dungeon:4", "result dungeon 4 1 lose frame 663\nstate 1f3742cc0478df41\n"},
      {"boss:1", "result boss 1 lose frame 860\nstate e2326cdfa1ba3c69\n"},
      {"boss:2", "result boss 2 lose frame 570\nstate ba2f4437578330a4\n"},
      {"boss:3", "result boss 3 lose frame 454\nstate 3c33786849a495b2\n"},
      {"boss:4", "result boss 4 lose frame 396\nstate 642c29eb6961aa59\n"},
      {"boss:5", "result boss 5 lose frame 338\nstate 1ba32c9149b5ce83\n"},
      {"boss:6", "result boss 6 lose frame 338\nstate 6452a5d56a992ef1\n"},
      {"boss:7", "result boss 7 lose frame 338\nstate 75baf3e5fdbd7c32\n"},
  };
  for (const Case& c : cases) {
    LaunchRun run = RunBattle(c.battle, 11);
    EXPECT_EQ(run.code, 0) << c.battle;
    EXPECT_EQ(run.out.rfind("result ", 0), 0u) << c.battle << " ended without a result: " << run.out;
    EXPECT_EQ(run.out, c.out) << c.battle;
  }
  EXPECT_EQ(RunBattle("mainline:5:25", 11).out, cases[0].out);
}

TEST(BattleLaunch, AMalformedBattleIsRefused) {
  for (const char* battle : {"mainline:1", "mainline:1:31", "mainline:0:1", "dungeon:x", "boss:8", "arena:1"})
    EXPECT_EQ(RunBattle(battle, 1).code, 2) << battle;
}

}  // namespace
}  // namespace Corvel
