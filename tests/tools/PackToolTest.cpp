// Runs the built corvel-pack on a small package: the layout a static server serves, the version
// info matching the list it names, every resource inflating to its source, and the refusals.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/core/ZlibCodec.h"
#include "platform/framework/ResourceStore.h"
#include "platform/framework/ResourceUpdater.h"
#include "platform/framework/VersionList.h"
#include "shell/procedures/VersionInfo.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Platform::ZlibCodec;
using Platform::Framework::ResourceStore;
using Platform::Framework::ResourceUpdater;
using Platform::Framework::VersionList;
using Platform::Framework::Testing::TempDir;

// An exitCode of -1 means that the shell could not be started or did not exit normally, so it
// counts as a failure in both tests.
struct ToolRun {
  int exitCode;
  std::string output;
};

ToolRun RunPack(const std::string& arguments) {
  // The line goes through a shell, so callers must quote the paths they pass. Sending stderr to
  // stdout lets the tests look for error messages in output.
  std::string command = std::string("'") + CORVEL_BINARY_DIR + "/corvel-pack' " + arguments + " 2>&1";
  ToolRun run{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), read);
  int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Packs two roots that share one name, then follows the chain a client would: version info, then
// the list it names, then each resource in the list.
TEST(PackToolTest, WritesVersionInfoListAndResourcesThatCheckOut) {
  TempDir dir;
  dir.Write("first/GameMain/Configs/DefaultConfig.txt", "\tcard_19_range\t\t2.5\n");
  dir.Write("first/GameMain/BuiltinData/BuildInfo.json", R"({"GameVersion": "0.3.0", "InternalGameVersion": 3})");
  // Same resource name as in the first root, so this text must not reach the package; the content
  // check at the end would show it.
  dir.Write("second/GameMain/Configs/DefaultConfig.txt", "shadowed by the first root");
  dir.Write("second/GameMain/Sounds/Hit.wav", std::string(3000, 'w'));
  fs::path out = dir.path() / "out";
  ToolRun run = RunPack("--out '" + out.string() + "' --prefix-uri http://127.0.0.1:8000/ --resource-version 4" +
                        " --package-root '" + (dir.path() / "first").string() + "' --package-root '" +
                        (dir.path() / "second").string() + "' --platform Linux --platform Android");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Four files were written, but BuildInfo.json lies in the built-in folder and the second
  // DefaultConfig.txt is shadowed, which leaves two.
  EXPECT_NE(run.output.find("Packed 2 resources"), std::string::npos) << run.output;
  // Naming platforms replaces the default list, which includes Windows, instead of adding to it.
  EXPECT_FALSE(fs::exists(out / "version" / "Windows.json"));

  auto infoBytes = ResourceStore::ReadFile((out / "version" / "Linux.json").string());
  ASSERT_TRUE(infoBytes);
  auto info = VersionInfo::Parse(*infoBytes);
  ASSERT_TRUE(info);
  // The version info does not depend on the platform, so both files must hold the same bytes.
  EXPECT_EQ(ResourceStore::ReadFile((out / "version" / "Android.json").string()), infoBytes);
  EXPECT_EQ(info->InternalResourceVersion, 4);
  EXPECT_EQ(info->UpdatePrefixUri, "http://127.0.0.1:8000/");
  // Both game version values come from the BuildInfo.json written above, although that file is not
  // packed as a resource.
  EXPECT_EQ(info->LatestGameVersion, "0.3.0");
  EXPECT_EQ(info->InternalGameVersion, 3);

  // The file name carries the hash of the uncompressed list, not of the compressed bytes that the
  // file holds.
  auto zip = ResourceStore::ReadFile((out / VersionList::FileName(info->VersionListHashCode)).string());
  ASSERT_TRUE(zip);
  std::vector<std::uint8_t> listBytes;
  std::string error;
  // Checks length and hash of both the compressed and the inflated form, and leaves the inflated
  // list in listBytes for parsing.
  ASSERT_TRUE(ResourceUpdater::VerifyPacked(*zip, info->VersionListLength, info->VersionListHashCode,
                                            info->VersionListZipLength, info->VersionListZipHashCode, listBytes, error))
      << error;
  auto list = VersionList::Parse(listBytes, error);
  ASSERT_TRUE(list) << error;
  EXPECT_EQ(list->internalResourceVersion, 4);
  ASSERT_EQ(list->resources.size(), 2u);  // the built-in data stays out
  ASSERT_NE(list->FindGroup("0"), nullptr);
  // The group must refer to both resources; one that is listed but belongs to no group would fail
  // here.
  EXPECT_EQ(list->FindGroup("0")->resources.size(), 2u);
  const std::pair<const char*, std::string> expected[] = {
      {"GameMain/Configs/DefaultConfig.txt", "\tcard_19_range\t\t2.5\n"},
      {"GameMain/Sounds/Hit.wav", std::string(3000, 'w')}};
  for (const auto& [name, content] : expected) {
    // Looked up by name, so the check does not depend on the order of the list.
    const VersionList::Resource* resource = list->FindResource(name);
    ASSERT_NE(resource, nullptr) << name;
    auto packed = ResourceStore::ReadFile((out / VersionList::ResourceFileName(*resource)).string());
    ASSERT_TRUE(packed) << name;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ResourceUpdater::VerifyPacked(*packed, resource->length, resource->hashCode, resource->zipLength,
                                              resource->zipHashCode, bytes, error))
        << name << ": " << error;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content) << name;
  }
}

TEST(PackToolTest, RefusesToPackWithoutWhatThePackageNeeds) {
  TempDir dir;
  // The only file lies in the built-in folder, so the root exists and has a GameMain/ but yields
  // no resource. The third case relies on this.
  dir.Write("pkg/GameMain/BuiltinData/BuildInfo.json", "{}");
  const std::string out = "--out '" + (dir.path() / "out").string() + "'";
  const std::string root = " --package-root '" + (dir.path() / "pkg").string() + "'";
  struct Case {
    const char* what;
    std::string arguments;
    // A part of the output that must appear. For the first two cases it is the name of the missing
    // option, which the command line parser requires; the third message comes from the builder.
    const char* said;
  } cases[] = {{"no prefix address", out + root, "--prefix-uri"},
               {"no output folder", "--prefix-uri http://h/" + root, "--out"},
               {"nothing to pack", out + " --prefix-uri http://h/" + root, "no resource"}};
  for (const auto& c : cases) {
    ToolRun run = RunPack(c.arguments);
    EXPECT_NE(run.exitCode, 0) << c.what;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << c.what << ": " << run.output;
  }
  // Version info is what leads a client to a package, so a refused run must not leave any behind.
  EXPECT_FALSE(fs::exists(dir.path() / "out" / "version"));
}

}  // namespace
}  // namespace Corvel
