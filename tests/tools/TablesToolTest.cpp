// Runs the built corvel-tables executable the way the build step does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel {
namespace {

using Platform::Framework::Testing::TempDir;

struct ToolRun {
  int exitCode;
  std::string output;  // stdout and stderr together
};

ToolRun RunTool(const std::string& arguments) {
  std::string command = std::string("'") + CORVEL_BINARY_DIR + "/corvel-tables' " + arguments + " 2>&1";
  ToolRun run{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), read);
  int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST(TablesToolTest, CompileThenDumpGivesTheRowsBackAsText) {
  TempDir dir;
  dir.Write("Scene.txt",
            "#\tId\t\tName\tAssetId\tProcedure\r\n\t2\tnote\t\"Main\"\t1\tProcedureLevel\r\n\n\t3\t\tMenu\t4\tProcedure"
            "Menu\r\n");
  ToolRun compile =
      RunTool("compile Scene " + Quoted(dir.path() / "Scene.txt") + " " + Quoted(dir.path() / "out" / "Scene.bytes"));
  ASSERT_EQ(compile.exitCode, 0) << compile.output;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "out" / "Scene.bytes"));
  ToolRun dump = RunTool("dump Scene " + Quoted(dir.path() / "out" / "Scene.bytes"));
  ASSERT_EQ(dump.exitCode, 0) << dump.output;
  EXPECT_EQ(dump.output, "\t2\t\tMain\t1\tProcedureLevel\n\t3\t\tMenu\t4\tProcedureMenu\n");
}

TEST(TablesToolTest, FailuresExitNonZeroNamingTableRowAndColumnAndWriteNothing) {
  TempDir dir;
  dir.Write("Scene.txt", "\t2\t\tMain\t1\tProcedureLevel\n\t3\t\tMenu\tfour\tProcedureMenu\n");
  dir.Write("Bad.bytes", std::string("\x0A\x02", 2));
  struct Case {
    std::string arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"compile Scene " + Quoted(dir.path() / "Scene.txt") + " " + Quoted(dir.path() / "Scene.bytes"),
       "corvel-tables: Table 'Scene' line 2: column 4 (AssetId): 'four' is not an integer."},
      {"compile Nope " + Quoted(dir.path() / "Scene.txt") + " " + Quoted(dir.path() / "Scene.bytes"),
       "corvel-tables: Unknown table 'Nope'."},
      {"dump Scene " + Quoted(dir.path() / "Bad.bytes"),
       "corvel-tables: Table 'Scene' record 1 (byte 0): the record declares 10 bytes but 1 remain."},
      {"dump Scene " + Quoted(dir.path() / "Missing.bytes"), "corvel-tables: Can not read"},
  };
  for (const auto& c : cases) {
    ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.arguments;
    EXPECT_EQ(run.output.substr(0, c.message.size()), c.message) << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Scene.bytes"));
}

}  // namespace
}  // namespace Corvel
