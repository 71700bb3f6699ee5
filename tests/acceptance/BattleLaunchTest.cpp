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
// state line; a run repeats exactly for its seed. One test a case, so each run has its own time.
struct LateCase {
  const char* battle;
  const char* out;
};

class BattleLaunchEnds : public ::testing::TestWithParam<LateCase> {};

TEST_P(BattleLaunchEnds, WithAResultTheSameForItsSeed) {
  const LateCase& c = GetParam();
  LaunchRun run = RunBattle(c.battle, 11);
  EXPECT_EQ(run.code, 0) << c.battle;
  EXPECT_EQ(run.out.rfind("result ", 0), 0u) << c.battle << " ended without a result: " << run.out;
  EXPECT_EQ(run.out, c.out) << c.battle;
}

INSTANTIATE_TEST_SUITE_P(
    LateLevelDungeonAndBosses, BattleLaunchEnds,
    ::testing::Values(LateCase{"mainline:6:25", "result mainline 6 25 lose frame 4928\nstate dacbbcb3bc2aaa47\n"},
                      LateCase{"dungeon:4", "result dungeon 4 1 lose frame 663\nstate 1f3742cc0478df41\n"},
                      LateCase{"boss:1", "result boss 1 lose frame 860\nstate e2326cdfa1ba3c69\n"},
                      LateCase{"boss:2", "result boss 2 lose frame 570\nstate ba2f4437578330a4\n"},
                      LateCase{"boss:3", "result boss 3 lose frame 454\nstate 3c33786849a495b2\n"},
                      LateCase{"boss:4", "result boss 4 lose frame 396\nstate 642c29eb6961aa59\n"},
                      LateCase{"boss:5", "result boss 5 lose frame 338\nstate 1ba32c9149b5ce83\n"},
                      LateCase{"boss:6", "result boss 6 lose frame 338\nstate 6452a5d56a992ef1\n"},
                      LateCase{"boss:7", "result boss 7 lose frame 338\nstate 75baf3e5fdbd7c32\n"}),
    [](const ::testing::TestParamInfo<LateCase>& info) {
      std::string name = info.param.battle;
      for (char& ch : name)
        if (ch == ':') ch = '_';
      return name;
    });

TEST(BattleLaunch, ALateMainLineRunRepeatsExactlyForItsSeed) {
  EXPECT_EQ(RunBattle("mainline:6:25", 11).out, RunBattle("mainline:6:25", 11).out);
}

TEST(BattleLaunch, AMalformedBattleIsRefused) {
  for (const char* battle : {"mainline:1", "mainline:1:31", "mainline:0:1", "dungeon:x", "boss:8", "arena:1"})
    EXPECT_EQ(RunBattle(battle, 1).code, 2) << battle;
}

}  // namespace
}  // namespace Corvel
