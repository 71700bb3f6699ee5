/*
 * Maps resource names to paths under one root folder, checks files against their listed length and
 * hash code, and replaces files through a temporary copy. The path methods return an empty string
 * when the root is empty or the name is refused, and the methods built on them test for that
 * before touching the disk. Install and WriteVersionList share WriteFileAtomically, while IsReady
 * relies on HashFile. Expected failures come back as false, an empty optional or an error text.
 */
#include "platform/framework/ResourceStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/ZlibCodec.h"

namespace Corvel::Platform::Framework {

namespace fs = std::filesystem;

std::string ResourceStore::VersionListPath() const {
  return valid() ? (fs::path(root_) / "VersionList.dat").string() : std::string();
}

std::string ResourceStore::FilePath(const std::string& name) const {
  if (!valid() || !VersionList::IsSafeResourceName(name)) return {};
  return (fs::path(root_) / "Files" / name).string();
}

// The suffix is added after the name is checked: "ui/a.dat" with ".unpack" gives
// Temp/ui/a.dat.unpack under the root.
std::string ResourceStore::TempPath(const std::string& name, const char* suffix) const {
  if (!valid() || !VersionList::IsSafeResourceName(name)) return {};
  return (fs::path(root_) / "Temp" / (name + suffix)).string();
}

bool ResourceStore::IsReady(const VersionList::Resource& resource) const {
  std::string path = FilePath(resource.name);
  if (path.empty()) return false;
  std::error_code error;
  // The cheap size test comes first, so a missing file or one of the wrong size is turned down
  // without being read and hashed.
  auto size = fs::file_size(path, error);
  if (error || static_cast<std::int64_t>(size) != resource.length) return false;
  auto hashed = HashFile(path);
  return hashed && hashed->first == resource.length && hashed->second == resource.hashCode;
}

std::optional<ResourceStore::Bytes> ResourceStore::ReadVersionList() const {
  if (!valid()) return std::nullopt;
  return ReadFile(VersionListPath());
}

bool ResourceStore::WriteVersionList(const Bytes& zipBytes, std::string& error) const {
  if (!valid()) {
    error = "the resource store has no folder";
    return false;
  }
  return WriteFileAtomically(VersionListPath(), zipBytes, error);
}

bool ResourceStore::Install(const std::string& name, const Bytes& bytes, std::string& error) const {
  std::string path = FilePath(name);
  if (path.empty()) {
    error = "the name is not a safe relative path";
    return false;
  }
  // The temporary copy sits under Temp/, so no listed name can collide with it.
  return WriteFileAtomically(path, bytes, error, TempPath(name, ".unpack"));
}

void ResourceStore::ClearTemp() const {
  if (!valid()) return;
  std::error_code error;
  fs::remove_all(fs::path(root_) / "Temp", error);
}

std::optional<ResourceStore::Bytes> ResourceStore::ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // An empty file yields an empty vector, not nullopt. The extra parentheses keep this from being
  // parsed as a function declaration.
  Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

bool ResourceStore::WriteFileAtomically(const std::string& path, const Bytes& bytes, std::string& error,
                                        const std::string& tempPath) {
  std::error_code code;
  fs::path target(path);
  std::string temp = tempPath.empty() ? path + ".tmp" : tempPath;
  // Both parents are needed, since Install puts its temporary copy in a different folder from the
  // target.
  for (const fs::path& folder : {target.parent_path(), fs::path(temp).parent_path()}) {
    fs::create_directories(folder, code);
    if (code) {
      error = "can not create '" + folder.string() + "': " + code.message();
      return false;
    }
  }
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (file == nullptr) {
    error = "can not write '" + temp + "'";
    return false;
  }
  bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // No fsync: a killed run keeps what was written, and every start checks each file's length
  // and hash code anyway, so a file torn by a power cut is fetched again, not used.
  written = std::fflush(file) == 0 && written;
  // The close stands before the && so that it runs even after a failed write; otherwise the handle
  // would leak.
  written = std::fclose(file) == 0 && written;
  if (!written) {
    fs::remove(temp, code);
    error = "can not write '" + temp + "'";
    return false;
  }
  fs::rename(temp, target, code);
  if (code) {
    fs::remove(temp, code);
    error = "can not move '" + temp + "' into place";
    return false;
  }
  return true;
}

std::optional<std::pair<std::int64_t, std::int32_t>> ResourceStore::HashFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::uint8_t buffer[65536];
  std::uint32_t crc = 0;
  std::int64_t length = 0;
  std::size_t got = 0;
  // The crc is carried from chunk to chunk: a file of 150000 bytes is read as 65536, 65536 and
  // 18928 bytes.
  while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
    crc = ZlibCodec::Crc32(crc, buffer, got);
    length += static_cast<std::int64_t>(got);
  }
  // fread returns 0 both at the end and on an error, so this test tells a complete hash from a
  // partial one. It must come before fclose.
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return std::make_pair(length, static_cast<std::int32_t>(crc));
}

}  // namespace Corvel::Platform::Framework
