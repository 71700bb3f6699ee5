// WholeFile: reading a file in one go and replacing one durably; every store and reader of
// the game goes through it, so they fail the same way and say why.
//   Read: the file's size is asked once and its bytes are read in as few calls as the system
//   allows (no byte-by-byte streams).
//   Replace: writes "<path>.tmp", flushes it to the disk, renames it over the path and syncs the
//   folder, so the file on disk is always the old one or the new one. On any failure the
//   temporary file is removed and the path keeps its old content.
// Reasons name the file and carry the system's message (strerror), e.g.
//   "cannot write 'settings.json.tmp': No space left on device".
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel::Platform {

class WholeFile {
 public:
  // False with the reason when the file cannot be opened or read; `bytes` is replaced.
  static bool Read(const std::string& path, std::string& bytes, std::string& reason);
  static bool Read(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& reason);

  // False with the reason when the new content is not in place (the old file is then intact).
  // Missing parent folders are created.
  static bool Replace(const std::string& path, std::string_view bytes, std::string& reason);
  // The same for content in pieces, written one after another (no need to join them first).
  static bool Replace(const std::string& path, std::span<const std::string_view> pieces, std::string& reason);

  // Makes Replace (and StreamedReplace) stop after writing the temporary file and report
  // failure, as if the process died before the rename (the temporary file stays). Tests only.
  static void SetInterruptBeforeRenameForTests(bool interrupt);
  static bool InterruptBeforeRenameForTests();
  // Makes a rename in `path`'s folder durable; a failure only weakens durability, so it is not
  // reported.
  static void SyncFolderOf(const std::string& path);
};

}  // namespace Corvel::Platform
