// `corvel --battle`: the headless, seeded runs print their level ends and the final state hash,
// exactly and repeatably (the golden lines pin the battle's behaviour: a change in timing,
// targeting, damage or rewards shows here), and a malformed spec is refused.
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

LaunchRun RunBattle(const std::string& spec, int seed) {
  std::string dir = Testing::GameHarness::MakeTempDir("battle-launch");
  fs::path script = fs::path(dir) / "input.txt";
  std::ofstream(script) << "40 click UIAgreementForm/popup_bg/Accept\n";
  std::string command = std::string(CORVEL_BINARY_DIR) + "/corvel --headless --frames 30000 --seed " +
                        std::to_string(seed) + " --user-dir " + dir + " --script " + script.string() +
                        " --battle " + spec + " 2>/dev/null";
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
            "state 6c80f1ec63d58c9b\n");
}

TEST(BattleLaunch, DungeonAndBossRunsEndAndRepeatForASeed) {
  LaunchRun dungeon = RunBattle("dungeon:1", 7);
  EXPECT_EQ(dungeon.out, "result dungeon 1 1 lose frame 1251\nstate 5801d61b735c410a\n");
  LaunchRun boss = RunBattle("boss:3", 7);
  EXPECT_EQ(boss.out, "result boss 3 lose frame 454\nstate 9e956361662adbb0\n");
  EXPECT_EQ(RunBattle("boss:3", 7).out, boss.out);
}

TEST(BattleLaunch, AMalformedSpecIsRefused) {
  for (const char* spec : {"mainline:1", "mainline:1:31", "mainline:0:1", "dungeon:x", "boss:8", "arena:1"})
    EXPECT_EQ(RunBattle(spec, 1).code, 2) << spec;
}

}  // namespace
}  // namespace Corvel
