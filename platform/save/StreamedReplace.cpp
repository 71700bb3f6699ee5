/*
 * Writes the parts to a temporary file, then swaps it in by rename. The handle and reason_ carry
 * the state between calls: the first failure fills reason_, after which Append writes nothing and
 * Commit skips its remaining steps except closing the handle. The destructor cleans up whatever
 * Commit did not finish.
 */
#include "platform/save/StreamedReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/WholeFile.h"

namespace Corvel::Platform {
namespace {

constexpr std::size_t kWritebackStep = std::size_t{1} << 20;

}  // namespace

StreamedReplace::StreamedReplace(std::string path) : path_(std::move(path)), temporary_(path_ + ".tmp") {
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  handle_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  created_ = handle_ >= 0;
  if (!created_) Fail("create");
}

StreamedReplace::~StreamedReplace() {
  if (handle_ >= 0) close(handle_);
  if (created_ && !committed_ && !keepTemporary_) std::remove(temporary_.c_str());
}

void StreamedReplace::Fail(const char* doing) {
  reason_ = std::string("cannot ") + doing + " '" + temporary_ + "': " + std::strerror(errno);
}

void StreamedReplace::Append(std::string_view bytes) {
  // One write may take fewer bytes than offered, so the loop goes on with the rest.
  while (reason_.empty() && !bytes.empty()) {
    const ssize_t count = write(handle_, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count == 0) errno = EIO;
      return Fail("write");
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
    written_ += static_cast<std::size_t>(count);
  }
  // Starts storing what is written so far; the final flush waits for it.
  if (reason_.empty() && written_ - syncedTo_ >= kWritebackStep) {
    // This only starts the storing and does not wait, so Commit still needs fsync. With parts of
    // 400,000 bytes the third brings the total to 1,200,000, past 1,048,576, and all of it is
    // requested at once.
    sync_file_range(handle_, static_cast<off_t>(syncedTo_), static_cast<off_t>(written_ - syncedTo_),
                    SYNC_FILE_RANGE_WRITE);
    syncedTo_ = written_;
  }
}

bool StreamedReplace::Commit(std::string& reason) {
  if (reason_.empty() && fsync(handle_) != 0) Fail("flush to disk");
  const int handle = handle_;
  // Cleared before closing so the destructor cannot close the same descriptor number again.
  handle_ = -1;
  if (handle >= 0 && close(handle) != 0 && reason_.empty()) Fail("close");
  if (reason_.empty() && WholeFile::InterruptBeforeRenameForTests()) {
    reason_ = "interrupted before replacing it";
    // Leaves the temporary file behind, as a process stopped at this point would.
    keepTemporary_ = true;
  }
  if (reason_.empty() && std::rename(temporary_.c_str(), path_.c_str()) != 0)
    reason_ = std::string("cannot replace '") + path_ + "': " + std::strerror(errno);
  if (!reason_.empty()) {
    reason = reason_;
    return false;
  }
  committed_ = true;
  WholeFile::SyncFolderOf(path_);
  return true;
}

}  // namespace Corvel::Platform
