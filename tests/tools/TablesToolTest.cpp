// Runs the built corvel-tables executable the way the build step does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel {
namespace {

using Platform::Framework::Testing::TempDir;

// An exitCode of -1 stands for a tool that could not be started or did not exit normally; it
// matches neither the 0 nor the 1 the tests expect.
struct ToolRun {
  int exitCode;
  std::string output;  // stdout and stderr together
};

// The arguments reach a shell unchanged, so paths have to go through Quoted first.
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
  // The input mixes what the text form allows: a "#" heading row, a note in the column after the
  // id, a quoted name, CRLF line ends and a blank line. The expected dump has none of these, only
  // the two rows with an empty note column and plain line feeds.
  dir.Write("Scene.txt",
            "#\tId\t\tName\tAssetId\tProcedure\r\n\t2\tnote\t\"Main\"\t1\tProcedureLevel\r\n\n\t3\t\tMenu\t4\tProcedure"
            "Menu\r\n");
  // The test does not create the "out" folder, so compile has to.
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
  // Columns count from 0, and the leading tab makes column 0 empty: in the second row "3" is
  // column 1, "Menu" column 3 and "four" column 4.
  dir.Write("Scene.txt", "\t2\t\tMain\t1\tProcedureLevel\n\t3\t\tMenu\tfour\tProcedureMenu\n");
  dir.Write("Shifted.txt", "\t2\t\tMain\t1\tProcedureLevel\n#\n\t3\t\tMe\tnu\t4\tProcedureMenu\n");
  // In this file and the next the first byte is the record length. Here 0x0A declares 10 bytes and
  // one follows; 0x08 in the next matches its eight bytes, so that record is read as far as its
  // name. The literal there is split after \x03 because the hex escape would otherwise take in the
  // "a".
  dir.Write("Bad.bytes", std::string("\x0A\x02", 2));
  // One Scene row whose name holds a tab: id 2, "a\tb", asset 1, "P".
  dir.Write("Tab.bytes", std::string("\x08\x02\x03" "a\tb" "\x01\x01P", 9));
  // The message is compared as a prefix of the output, which is why the unreadable file's case can
  // leave out the path.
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
      {"compile Scene " + Quoted(dir.path() / "Shifted.txt") + " " + Quoted(dir.path() / "Scene.bytes"),
       "corvel-tables: Table 'Scene' line 3: the row has 7 columns but the table has 6."},
      {"dump Scene " + Quoted(dir.path() / "Tab.bytes"),
       "corvel-tables: Table 'Scene' record 1 (byte 0): field Name can not be written as text: it holds a tab."},
  };
  for (const auto& c : cases) {
    ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.arguments;
    EXPECT_EQ(run.output.substr(0, c.message.size()), c.message) << run.output;
  }
  // Each compile case names this file as its output, so one check covers them all.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Scene.bytes"));
}

// What dump prints, compile turns back into the same bytes: for every table the game ships.
TEST(TablesToolTest, DumpThenCompileReproducesEveryShippedTable) {
  // Going through text and back must lose nothing. The tables are only read; both the text and the
  // recompiled bytes go to the temporary folder.
  TempDir dir;
  const std::filesystem::path compiled = std::filesystem::path(CORVEL_PACKAGE_DIR) / "GameMain" / "DataTables";
  int tables = 0;
  for (const auto& file : std::filesystem::directory_iterator(compiled)) {
    if (file.path().extension() != ".bytes") continue;
    // The file name without its extension is the table name the tool expects.
    const std::string table = file.path().stem().string();
    SCOPED_TRACE(table);
    ToolRun dump = RunTool("dump " + table + " " + Quoted(file.path()));
    // An ASSERT ends the whole test, so the tables after a failing one are not tried; the trace
    // above names the table.
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    dir.Write(table + ".txt", dump.output);
    ToolRun compile =
        RunTool("compile " + table + " " + Quoted(dir.path() / (table + ".txt")) + " " + Quoted(dir.path() / "back.bytes"));
    ASSERT_EQ(compile.exitCode, 0) << compile.output;
    // back.bytes is reused for each table. The exit code was checked first, so a failed compile
    // can not be compared using the previous table's bytes.
    std::ifstream original(file.path(), std::ios::binary), back(dir.path() / "back.bytes", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(original), {}), std::string(std::istreambuf_iterator<char>(back), {}));
    ++tables;
  }
  // Without the count, a folder with no .bytes files would pass. Adding or removing a shipped
  // table means changing this number.
  EXPECT_EQ(tables, 33);
}

}  // namespace
}  // namespace Corvel
