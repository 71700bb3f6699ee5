/*
 * Checks how a font name or path becomes a file, and what happens when there is none. The first
 * test builds a small folder tree and searches it in a given order; the second uses the machine's
 * installed fonts to check the fallback.
 */
#include "platform/render/FontRef.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

TEST(FontRefTest, NamesAreFoundInTheFontFoldersAndPathsAsTheyAre) {
  // The process id keeps runs going on at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("corvel-fonts-" + std::to_string(::getpid()));
  fs::create_directories(root / "first/truetype/deep");
  fs::create_directories(root / "second");
  // Each temporary stream closes at the end of its statement, so the files are complete before the
  // first search.
  std::ofstream(root / "first/truetype/deep/Game.ttf") << "font";
  std::ofstream(root / "second/Game.ttf") << "font";
  std::ofstream(root / "second/Other.otf") << "font";
  // The first folder does not exist and must simply be passed over.
  const std::vector<std::string> folders{(root / "missing").string(), (root / "first").string(),
                                         (root / "second").string()};
  EXPECT_EQ(FontRef::Find("Game.ttf", folders), (root / "first/truetype/deep/Game.ttf").string()) << "first folder wins";
  EXPECT_EQ(FontRef::Find("Other.otf", folders), (root / "second/Other.otf").string());
  EXPECT_EQ(FontRef::Find("Nowhere.ttf", folders), "");
  EXPECT_EQ(FontRef::Find((root / "second/Other.otf").string(), folders), (root / "second/Other.otf").string());
  EXPECT_EQ(FontRef::Find((root / "second/Gone.ttf").string(), folders), "");
  fs::remove_all(root);
}

TEST(FontRefTest, AMissingFontFallsBackToTheDefaultWithOneWarning) {
  LogCapture log;
  const FontRef missing("NoSuchFont-Regular.ttf");
  EXPECT_EQ(missing.ResolvedPath(), FontRef::DefaultFile());
  // Asking again must give the same file without a second warning.
  EXPECT_EQ(missing.ResolvedPath(), FontRef::DefaultFile());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchFont-Regular.ttf"));
  EXPECT_FALSE(FontRef::DefaultFile().empty()) << "DejaVu Sans is installed by scripts/setup";
  EXPECT_EQ(FontRef::Default().ResolvedPath(), FontRef::DefaultFile());
}

}  // namespace
}  // namespace Corvel::Platform
