// StreamedReplace: the durable replace of WholeFile::Replace ("<path>.tmp" written, flushed to
// the disk, renamed over the path, folder synced; on failure the temporary file is removed and
// the path keeps its old content), for content that is still being made while it is written.
// Each part goes out as it comes, and the disk is asked to start storing every full megabyte
// at once, so a large save's disk time overlaps the making of its text instead of all waiting
// for the final flush. Reasons read as WholeFile's do.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Corvel::Platform {

class StreamedReplace {
 public:
  // Creates "<path>.tmp" (and missing parent folders).
  explicit StreamedReplace(std::string path);
  // Without Commit, the temporary file is removed and the path left as it was.
  ~StreamedReplace();
  StreamedReplace(const StreamedReplace&) = delete;
  StreamedReplace& operator=(const StreamedReplace&) = delete;

  // Writes the next part; after a failure nothing more is written (Commit then reports it).
  void Append(std::string_view bytes);
  // True when the whole content is in place; else false with the reason.
  bool Commit(std::string& reason);
  // WholeFile::SetInterruptBeforeRenameForTests stops Commit before the rename too.

 private:
  void Fail(const char* doing);

  std::string path_;
  std::string temporary_;
  int handle_ = -1;
  std::size_t written_ = 0;   // bytes in the file
  std::size_t syncedTo_ = 0;  // bytes the disk was asked to store
  std::string reason_;
  bool created_ = false;
  bool committed_ = false;
  bool keepTemporary_ = false;
};

}  // namespace Corvel::Platform
