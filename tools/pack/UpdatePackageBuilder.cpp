/*
 * Compresses the resources of the package roots into hash-named files, then writes a version list
 * that describes them and version info that names the list. CollectResources settles which file
 * stands for each name, and Build packs them in that order. Writing goes from the resources to the
 * list to the version info, so nothing is named before it exists. A failure ends the build with a
 * message in the result and ok left false; files written until then stay in place.
 */
#include "tools/pack/UpdatePackageBuilder.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>

#include "platform/core/ZlibCodec.h"
#include "platform/framework/ResourceStore.h"
#include "platform/framework/VersionList.h"
#include "shell/entry/BuildInfo.h"

namespace Corvel::Tools {

namespace fs = std::filesystem;
using Platform::ZlibCodec;
using Platform::Framework::ResourceStore;
using Platform::Framework::VersionList;

namespace {

// The closing slash matters for the prefix test in CollectResources: without it a sibling folder
// whose name merely starts the same would be left out too.
constexpr const char* kBuiltinFolder = "GameMain/BuiltinData/";

// Resource name -> file, over every root in order; the first root holding a name wins.
std::map<std::string, fs::path> CollectResources(const std::vector<std::string>& roots, UpdatePackageResult& result) {
  // The map keeps names sorted, so the order of the list does not depend on the order in which the
  // file system returns entries.
  std::map<std::string, fs::path> files;
  for (const auto& root : roots) {
    fs::path base = fs::path(root) / "GameMain";
    std::error_code error;
    // A root without a GameMain folder adds nothing and is not an error.
    if (!fs::is_directory(base, error)) continue;
    for (auto it = fs::recursive_directory_iterator(base, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      // Taken relative to the root, not to base, so the name keeps its "GameMain/" part, as in
      // "GameMain/Sounds/Hit.wav".
      std::string name = fs::relative(it->path(), root, error).generic_string();
      if (name.rfind(kBuiltinFolder, 0) == 0) continue;
      if (!VersionList::IsSafeResourceName(name)) {
        result.skipped.push_back(name);
        continue;
      }
      // emplace leaves an existing entry alone, which is what makes the first root win.
      files.emplace(std::move(name), it->path());
    }
  }
  return files;
}

bool Write(const fs::path& path, const ZlibCodec::Bytes& bytes, UpdatePackageResult& result) {
  std::string error;
  if (ResourceStore::WriteFileAtomically(path.string(), bytes, error)) return true;
  result.error = error;
  return false;
}

}  // namespace

UpdatePackageResult UpdatePackageBuilder::Build(const UpdatePackageOptions& options) {
  UpdatePackageResult result;
  if (options.outputDir.empty()) {
    result.error = "no output folder is given";
    return result;
  }
  if (options.updatePrefixUri.empty()) {
    result.error = "no update prefix address is given";
    return result;
  }
  try {
    fs::path out(options.outputDir);
    VersionList list;
    list.internalResourceVersion = options.internalResourceVersion;
    VersionList::Group group{"0", {}};
    for (const auto& [name, path] : CollectResources(options.packageRoots, result)) {
      auto bytes = ResourceStore::ReadFile(path.string());
      if (!bytes) {
        result.error = "can not read '" + path.string() + "'";
        return result;
      }
      ZlibCodec::Bytes zip = ZlibCodec::Compress(*bytes);
      // Length and hash are kept for both forms, so a client can check the download as well as
      // what it inflates to.
      VersionList::Resource resource{name, static_cast<std::int64_t>(bytes->size()), ZlibCodec::HashCode(*bytes),
                                     static_cast<std::int64_t>(zip.size()), ZlibCodec::HashCode(zip)};
      if (!Write(out / VersionList::ResourceFileName(resource), zip, result)) return result;
      result.totalLength += resource.length;
      result.totalZipLength += resource.zipLength;
      // Groups refer to resources by index. The size before the push_back below is the index the
      // resource is about to get, so these two lines must keep their order.
      group.resources.push_back(static_cast<int>(list.resources.size()));
      list.resources.push_back(std::move(resource));
    }
    list.groups.push_back(std::move(group));
    result.resourceCount = static_cast<int>(list.resources.size());
    // With no resources the loop above wrote nothing, so this refusal leaves no files behind.
    if (result.resourceCount == 0) {
      result.error = "the package roots hold no resource under GameMain/";
      return result;
    }

    ZlibCodec::Bytes listBytes = list.Serialize();
    ZlibCodec::Bytes listZip = ZlibCodec::Compress(listBytes);
    VersionInfo& info = result.versionInfo;
    info.InternalResourceVersion = options.internalResourceVersion;
    info.UpdatePrefixUri = options.updatePrefixUri;
    info.VersionListLength = static_cast<int>(listBytes.size());
    info.VersionListHashCode = ZlibCodec::HashCode(listBytes);
    info.VersionListZipLength = static_cast<int>(listZip.size());
    info.VersionListZipHashCode = ZlibCodec::HashCode(listZip);
    // The first root with a readable BuildInfo.json decides, even if its text does not parse. The
    // game version fields then keep their defaults, as they do when no root has the file.
    for (const auto& root : options.packageRoots) {
      auto text = ResourceStore::ReadFile((fs::path(root) / kBuiltinFolder / "BuildInfo.json").string());
      if (!text) continue;
      if (auto build = BuildInfo::Parse(std::string(text->begin(), text->end()))) {
        info.LatestGameVersion = build->GameVersion;
        info.InternalGameVersion = build->InternalGameVersion;
      }
      break;
    }
    // Written before the version info, so a client that sees the new info can already fetch the
    // list it names.
    if (!Write(out / VersionList::FileName(info.VersionListHashCode), listZip, result)) return result;
    std::string json = info.ToJson() + "\n";
    for (const auto& platform : options.platforms)
      if (!Write(out / "version" / (platform + ".json"), ZlibCodec::Bytes(json.begin(), json.end()), result))
        return result;
    // Reached only after every write succeeded; callers go by this flag.
    result.ok = true;
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace Corvel::Tools
