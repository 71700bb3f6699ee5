// ResourceStore: the local folder of the updatable resource mode. It keeps the version list that
// was last installed ("VersionList.dat", compressed as downloaded), the resources downloaded
// for it under "Files/<name>", and downloads under way under "Temp/". Every file lands through a
// temporary name and a rename, so a run killed at any point leaves the old file or the new one.
// Unsafe names get no path (empty result) and are never written.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/VersionList.h"

namespace Corvel::Platform::Framework {

class ResourceStore {
 public:
  using Bytes = std::vector<std::uint8_t>;

  ResourceStore() = default;
  explicit ResourceStore(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  bool valid() const { return !root_.empty(); }

  std::string VersionListPath() const;
  // Empty for an unsafe name or a store without a root.
  std::string FilePath(const std::string& name) const;
  std::string TempPath(const std::string& name, const char* suffix) const;

  // The file is there with the listed length and hash code.
  bool IsReady(const VersionList::Resource& resource) const;

  std::optional<Bytes> ReadVersionList() const;
  bool WriteVersionList(const Bytes& zipBytes, std::string& error) const;
  // Puts the checked bytes of a resource in place (temporary file, flush, rename).
  bool Install(const std::string& name, const Bytes& bytes, std::string& error) const;
  // Removes every temporary and partial file.
  void ClearTemp() const;

  static std::optional<Bytes> ReadFile(const std::string& path);
  // Writes the temporary file (by default "<path>.tmp"), then renames it over the target.
  static bool WriteFileAtomically(const std::string& path, const Bytes& bytes, std::string& error,
                                  const std::string& tempPath = {});
  // crc32 of a file read in chunks, and its length; none when it can not be read.
  static std::optional<std::pair<std::int64_t, std::int32_t>> HashFile(const std::string& path);

 private:
  std::string root_;
};

}  // namespace Corvel::Platform::Framework
