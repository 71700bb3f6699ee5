// The version server's answer and the platform names the version address is made with.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/RuntimePlatform.h"
#include "shell/procedures/ProcedureCheckVersion.h"
#include "shell/procedures/VersionInfo.h"

namespace Corvel {
namespace {

using Platform::RuntimePlatform;

// Parse() takes the raw bytes of a response body, so test texts are converted first.
std::vector<std::uint8_t> ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

// The hash codes -5 and 2147483647 show that they are signed 32-bit numbers. The refusal test cuts
// and replaces exact pieces of this text, so a change of spelling or spacing here must be repeated
// there.
const char* const kComplete =
    R"({"ForceUpdateGame": true, "LatestGameVersion": "0.2.0", "InternalGameVersion": 2,
        "InternalResourceVersion": 5, "UpdatePrefixUri": "http://127.0.0.1:8000/",
        "VersionListLength": 1200, "VersionListHashCode": -5, "VersionListZipLength": 300,
        "VersionListZipHashCode": 2147483647})";

TEST(VersionInfoTest, AnswerReadsBackWhatThePackToolWrites) {
  auto info = VersionInfo::Parse(ToBytes(kComplete));
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->ForceUpdateGame);
  EXPECT_EQ(info->LatestGameVersion, "0.2.0");
  EXPECT_EQ(info->InternalResourceVersion, 5);
  EXPECT_EQ(info->VersionListHashCode, -5);
  EXPECT_EQ(info->VersionListZipHashCode, 2147483647);
  // Parsing what ToJson() wrote and writing it again must give the same text, which compares all
  // written fields at once.
  auto again = VersionInfo::Parse(ToBytes(info->ToJson()));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ToJson(), info->ToJson());
  // UTF-8 with a byte-order mark, and text in other scripts.
  std::string bom = "\xEF\xBB\xBF" + std::string(kComplete);
  EXPECT_TRUE(VersionInfo::Parse(ToBytes(bom)));
  // Leaves out ForceUpdateGame and InternalGameVersion and is still accepted, so those two keys
  // are optional.
  auto utf8 = VersionInfo::Parse(ToBytes(R"({"LatestGameVersion": "版本 2", "InternalResourceVersion": 1,
      "UpdatePrefixUri": "https://h/", "VersionListLength": 1, "VersionListHashCode": 1,
      "VersionListZipLength": 1, "VersionListZipHashCode": 1})"));
  ASSERT_TRUE(utf8);
  EXPECT_EQ(utf8->LatestGameVersion, "版本 2");
}

TEST(VersionInfoTest, UnparsableAnswersAreRefused) {
  const std::string complete = kComplete;
  // Replaces the first occurrence in a copy. If the piece is not found, find() gives npos and
  // replace() throws, so an outdated case fails instead of testing the unchanged text.
  auto replaced = [&complete](const std::string& from, const std::string& to) {
    std::string text = complete;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The cases with replaced text differ from a valid answer in one place each. 4294967296 is 2^32,
  // which would become 0 if cut to 32 bits, and in "\xC3\x28" the second byte can not continue the
  // sequence that the first one opens.
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty body", ""},
      {"not JSON", "<html>502 Bad Gateway</html>"},
      {"a JSON array", "[1, 2]"},
      {"truncated", complete.substr(0, complete.size() / 2)},
      {"invalid UTF-8 in a text", replaced("0.2.0", "\xC3\x28")},
      {"version as text", replaced("\"InternalResourceVersion\": 5", "\"InternalResourceVersion\": \"5\"")},
      {"length past 32 bits", replaced("1200", "4294967296")},
      {"fractional length", replaced("1200", "12.5")},
      {"flag as a number", replaced("true", "1")},
      {"no update prefix", replaced("\"UpdatePrefixUri\": \"http://127.0.0.1:8000/\",", "")},
      {"no list hash", replaced("\"VersionListHashCode\": -5,", "")},
  };
  for (const auto& c : cases) EXPECT_FALSE(VersionInfo::Parse(ToBytes(c.text))) << c.what;
}

TEST(VersionInfoTest, PlatformNamesOfTheVersionAddress) {
  struct Case {
    RuntimePlatform platform;
    const char* name;
  } cases[] = {{RuntimePlatform::OSXEditor, "MacOS"},         {RuntimePlatform::OSXPlayer, "MacOS"},
               {RuntimePlatform::WindowsPlayer, "Windows"},   {RuntimePlatform::WindowsEditor, "Windows"},
               {RuntimePlatform::IPhonePlayer, "IOS"},        {RuntimePlatform::Android, "Android"},
               {RuntimePlatform::LinuxPlayer, "Linux"},       {RuntimePlatform::LinuxEditor, "Linux"}};
  // Editor and player of one system share a name, so both ask for the same version file.
  for (const auto& c : cases) EXPECT_EQ(ProcedureCheckVersion::GetPlatformPath(c.platform), c.name) << c.name;
  // Written out instead of EXPECT_THROW so that the message can be checked. A call that returns
  // normally reaches ADD_FAILURE.
  try {
    ProcedureCheckVersion::GetPlatformPath(RuntimePlatform::WebGLPlayer);
    ADD_FAILURE() << "no exception";
  } catch (const ProcedureCheckVersion::NotSupportedException& e) {
    EXPECT_STREQ(e.what(), "Platform 'WebGLPlayer' is not supported.");
  }
}

}  // namespace
}  // namespace Corvel
