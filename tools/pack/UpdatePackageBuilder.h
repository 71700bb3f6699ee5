// UpdatePackageBuilder: turns the game package into an update package for a static HTTP server:
//   <out>/version/<Platform>.json           version info per platform
//   <out>/CorvelVersion.<hash>.dat           the compressed version list
//   <out>/<resource name>.<hash>.z           each resource, compressed
// Every file of "GameMain/" in the package roots is a resource of group "0" (the first root
// holding a name wins), except "GameMain/BuiltinData/", which is built into the first scene
// and read before any update can run. File names carry hash codes, so a new package never
// overwrites what clients of the old one may still be fetching.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/procedures/VersionInfo.h"

namespace Corvel::Tools {

struct UpdatePackageOptions {
  std::vector<std::string> packageRoots;
  std::string outputDir;
  std::string updatePrefixUri;
  int internalResourceVersion = 1;
  std::vector<std::string> platforms{"Windows", "MacOS", "IOS", "Android", "Linux"};
};

struct UpdatePackageResult {
  bool ok = false;
  std::string error;
  VersionInfo versionInfo;
  int resourceCount = 0;
  std::int64_t totalLength = 0;
  std::int64_t totalZipLength = 0;
  std::vector<std::string> skipped;  // names that can not be listed safely
};

class UpdatePackageBuilder {
 public:
  static UpdatePackageResult Build(const UpdatePackageOptions& options);
};

}  // namespace Corvel::Tools
