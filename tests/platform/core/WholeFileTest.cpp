/*
 * Tests reading a file in one go and replacing one through a temporary file beside it, named with
 * ".tmp" and renamed at the end. The fixture gives each test its own folder and removes it
 * afterwards. The failure cases check that the old content survives and that the reason names the
 * path and the system's own message.
 */
#include "platform/core/WholeFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
 protected:
  WholeFileTest() {
    // Test name and process id together keep tests that run at the same time in separate folders.
    dir = fs::temp_directory_path() /
          ("corvel-wholefile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    // An earlier run that was cut short may have left a folder of the same name, so it is cleared
    // first.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~WholeFileTest() override { fs::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }
  // Reads through the standard streams, so the tests of Replace do not depend on WholeFile::Read.
  static std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path dir;
};

TEST_F(WholeFileTest, ReadsEveryByteOfFilesOfAnySize) {
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, std::size_t{3 * 1024 * 1024 + 7}}) {
    std::string bytes(size, '\0');
    // 131 is odd, so the pattern passes through all 256 byte values before repeating, zero and
    // line ends included.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 % 256);
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before Read opens it.
    std::ofstream(Path("data.bin"), std::ios::binary) << bytes;
    std::string read, reason;
    ASSERT_TRUE(WholeFile::Read(Path("data.bin"), read, reason)) << reason;
    EXPECT_EQ(read, bytes);
  }
}

TEST_F(WholeFileTest, ReadFailuresNameTheFileAndTheSystemsReason) {
  // The old content shows that a failed read empties the output.
  std::string bytes = "left over", reason;
  EXPECT_FALSE(WholeFile::Read(Path("missing.json"), bytes, reason));
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(reason, "cannot open '" + Path("missing.json") + "': No such file or directory");
  // On Linux a folder can be opened for reading but not read, hence "cannot read" where the
  // missing file gave "cannot open".
  EXPECT_FALSE(WholeFile::Read(dir.string(), bytes, reason));
  EXPECT_EQ(reason, "cannot read '" + dir.string() + "': Is a directory");
}

TEST_F(WholeFileTest, ReplaceCreatesFoldersAndLeavesNoTemporaryFile) {
  const std::string path = (dir / "a" / "b" / "store.json").string();
  std::string reason;
  ASSERT_TRUE(WholeFile::Replace(path, "first", reason)) << reason;
  ASSERT_TRUE(WholeFile::Replace(path, "second", reason)) << reason;
  EXPECT_EQ(Content(path), "second");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// A full disk, as /dev/full gives it: the write fails, the temporary file goes, the old file stays.
TEST_F(WholeFileTest, AFailedWriteRemovesTheTemporaryFileAndKeepsTheOldOne) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::string path = Path("store.json");
  std::ofstream(path) << "old";
  // The link takes the name of the temporary file, so what Replace writes there goes to /dev/full
  // and fails for lack of space.
  fs::create_symlink("/dev/full", path + ".tmp");
  std::string reason;
  EXPECT_FALSE(WholeFile::Replace(path, std::string(100000, 'x'), reason));
  EXPECT_EQ(reason, "cannot write '" + path + ".tmp': No space left on device");
  // symlink_status looks at the link itself; a plain exists would follow it to the device.
  EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
  EXPECT_EQ(Content(path), "old");
}

TEST_F(WholeFileTest, AnInterruptedReplaceLeavesTheOldFileAndTheTemporaryOne) {
  const std::string path = Path("store.json");
  std::ofstream(path) << "old";
  // The switch is static and would affect later tests, so it is turned off again before the first
  // check.
  WholeFile::SetInterruptBeforeRenameForTests(true);
  std::string reason;
  const bool replaced = WholeFile::Replace(path, "new", reason);
  WholeFile::SetInterruptBeforeRenameForTests(false);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(Content(path), "old");
  EXPECT_EQ(Content(path + ".tmp"), "new");
}

}  // namespace
}  // namespace Corvel::Platform
