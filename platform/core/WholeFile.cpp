/*
 * Reads whole files into memory and replaces files by writing a temporary copy and renaming it
 * into place. Both Read overloads share one template, and the single-view Replace passes its bytes
 * as a one-piece span to the piecewise one. A replacement runs create, write, fsync, close and
 * rename in that order, then syncs the folder. Failure texts come from errno, so each is built
 * before any cleanup call that could overwrite it.
 */
#include "platform/core/WholeFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Corvel::Platform {
namespace {

// A function-local static exists from its first use, and the atomic lets one thread set it while
// another is replacing a file.
std::atomic<bool>& InterruptBeforeRename() {
  static std::atomic<bool> interrupt{false};
  return interrupt;
}

// Reads errno as the failed call left it, so call this before close or remove.
std::string Failure(const char* doing, const std::string& path) {
  return std::string("cannot ") + doing + " '" + path + "': " + std::strerror(errno);
}

template <typename Bytes>
bool ReadInto(const std::string& path, Bytes& bytes, std::string& reason) {
  bytes.clear();
  const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) {
    reason = Failure("open", path);
    return false;
  }
  struct stat status {};
  // Regular files are read into a buffer of their size; anything else grows as it comes.
  std::size_t expected = fstat(handle, &status) == 0 && S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) : 0;
  // Size 0 also takes the 4096-byte path, since some special files, such as those under /proc,
  // report 0 yet have content.
  bytes.resize(expected > 0 ? expected : 4096);
  std::size_t filled = 0;
  for (;;) {
    // A full buffer must grow first: a read of zero bytes returns 0, which would pass for the end
    // of the file.
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t count = read(handle, bytes.data() + filled, bytes.size() - filled);
    if (count < 0) {
      // A signal arrived before any data did; `filled` is unchanged, so the same read is repeated.
      if (errno == EINTR) continue;
      reason = Failure("read", path);
      close(handle);
      bytes.clear();
      return false;
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
    // A regular file read to its size is done: no extra call to see the end.
    if (expected > 0 && filled == expected) break;
  }
  close(handle);
  // Drops the unused tail. A pipe delivering 10000 bytes grows the buffer 4096, 8192, 16384 and
  // ends here at 10000; a file that shrank after fstat is trimmed too.
  bytes.resize(filled);
  return true;
}

// Writes every piece in order, many at a time, resuming after partial writes.
bool WriteAll(int handle, std::span<const std::string_view> pieces) {
  std::vector<iovec> vectors;
  vectors.reserve(pieces.size());
  // Empty pieces are left out so that a call always has bytes to write and a result of 0 can count
  // as an error. The const_cast only satisfies iovec; writev does not modify the data.
  for (std::string_view piece : pieces)
    if (!piece.empty()) vectors.push_back({const_cast<char*>(piece.data()), piece.size()});
  std::size_t next = 0;
  while (next < vectors.size()) {
    // The system rejects more than IOV_MAX vectors in one call, so longer lists go out in batches.
    const int count = static_cast<int>(std::min<std::size_t>(vectors.size() - next, IOV_MAX));
    const ssize_t written = writev(handle, vectors.data() + next, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      // A zero result sets no errno, so one is supplied for the caller's message.
      errno = EIO;
      return false;
    }
    // Skips what went out, shortening a piece that went out in part.
    auto left = static_cast<std::size_t>(written);
    while (next < vectors.size() && left >= vectors[next].iov_len) left -= vectors[next++].iov_len;
    // With pieces of 5 and 10 bytes and 8 written, the first is skipped and the second resumes at
    // offset 3 with 7 bytes to go.
    if (left > 0) {
      vectors[next].iov_base = static_cast<char*>(vectors[next].iov_base) + left;
      vectors[next].iov_len -= left;
    }
  }
  return true;
}

// Makes the rename itself durable; a failure here only weakens durability, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

}  // namespace

bool WholeFile::Read(const std::string& path, std::string& bytes, std::string& reason) {
  return ReadInto(path, bytes, reason);
}

bool WholeFile::Read(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& reason) {
  return ReadInto(path, bytes, reason);
}

void WholeFile::SetInterruptBeforeRenameForTests(bool interrupt) { InterruptBeforeRename().store(interrupt); }

bool WholeFile::InterruptBeforeRenameForTests() { return InterruptBeforeRename().load(); }

void WholeFile::SyncFolderOf(const std::string& path) { SyncFolder(std::filesystem::path(path).parent_path()); }

bool WholeFile::Replace(const std::string& path, std::string_view bytes, std::string& reason) {
  return Replace(path, std::span<const std::string_view>(&bytes, 1), reason);
}

bool WholeFile::Replace(const std::string& path, std::span<const std::string_view> pieces, std::string& reason) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;
  // The error can be ignored because a folder that is still missing makes the open below fail with
  // its own reason.
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);

  // Being in the same folder keeps the rename within one file system, where it swaps the file in a
  // single step.
  const std::string temporary = path + ".tmp";
  const int handle = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (handle < 0) {
    reason = Failure("create", temporary);
    return false;
  }
  bool written = WriteAll(handle, pieces);
  if (!written) reason = Failure("write", temporary);
  // The data must be on disk before the rename; otherwise a crash could leave the new name
  // pointing at incomplete content.
  if (written && fsync(handle) != 0) {
    reason = Failure("flush to disk", temporary);
    written = false;
  }
  // The handle is closed on every path, but a close error is reported only if nothing failed
  // earlier, so the first reason survives.
  if (close(handle) != 0 && written) {
    reason = Failure("close", temporary);
    written = false;
  }
  if (!written) {
    std::remove(temporary.c_str());
    return false;
  }
  if (InterruptBeforeRename().load()) {
    reason = "interrupted before replacing it";
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    reason = Failure("replace", path);
    std::remove(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace Corvel::Platform
