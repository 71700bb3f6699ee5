// VersionList: what is written reads back, every malformed list is refused with a reason, and
// only names that stay inside a folder are accepted.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Json.h"
#include "platform/framework/VersionList.h"

namespace Corvel::Platform::Framework {
namespace {

VersionList::Bytes ToBytes(const std::string& text) { return VersionList::Bytes(text.begin(), text.end()); }

VersionList Sample() {
  VersionList list;
  list.internalResourceVersion = 7;
  list.resources = {{"GameMain/Configs/DefaultConfig.txt", 812, -12345, 402, 99},
                    {"GameMain/Sounds/Hit.wav", 4000, 2147483647, 3000, -2147483647 - 1}};
  list.groups = {{"0", {0, 1}}, {"sounds", {1}}};
  return list;
}

TEST(VersionListTest, WhatIsWrittenReadsBack) {
  VersionList list = Sample();
  std::string error;
  auto parsed = VersionList::Parse(list.Serialize(), error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->internalResourceVersion, 7);
  ASSERT_EQ(parsed->resources.size(), 2u);
  EXPECT_EQ(parsed->resources[1].name, "GameMain/Sounds/Hit.wav");
  EXPECT_EQ(parsed->resources[1].hashCode, 2147483647);
  EXPECT_EQ(parsed->resources[1].zipHashCode, -2147483647 - 1);
  ASSERT_NE(parsed->FindGroup("sounds"), nullptr);
  EXPECT_EQ(parsed->FindGroup("sounds")->resources, std::vector<int>{1});
  EXPECT_EQ(parsed->FindGroup("1"), nullptr);
  EXPECT_EQ(VersionList::FileName(-1), "CorvelVersion.ffffffff.dat");
  EXPECT_EQ(VersionList::ResourceFileName(list.resources[0]), "GameMain/Configs/DefaultConfig.txt.ffffcfc7.z");
}

TEST(VersionListTest, MalformedListsAreRefusedWithAReason) {
  // Each case edits the sample's JSON.
  struct Case {
    const char* what;
    void (*edit)(Json&);
    const char* reason;
  } cases[] = {
      {"another format", [](Json& j) { j["Format"] = "Other"; }, "not in the Corvel format"},
      {"newer format version", [](Json& j) { j["FormatVersion"] = 2; }, "format version 2"},
      {"version as text", [](Json& j) { j["InternalResourceVersion"] = "7"; }, "internal resource version"},
      {"version past 32 bits", [](Json& j) { j["InternalResourceVersion"] = 4294967296LL; }, "internal resource version"},
      {"length as text", [](Json& j) { j["Resources"][0]["Length"] = "812"; }, "resource 0"},
      {"hash past 32 bits", [](Json& j) { j["Resources"][0]["HashCode"] = 4294967295LL; }, "resource 0"},
      {"negative length", [](Json& j) { j["Resources"][1]["ZipLength"] = -1; }, "negative length"},
      {"duplicate name", [](Json& j) { j["Resources"][1]["Name"] = j["Resources"][0]["Name"]; }, "listed twice"},
      {"parent step", [](Json& j) { j["Resources"][0]["Name"] = "../x"; }, "not a safe relative path"},
      {"no resources", [](Json& j) { j.erase("Resources"); }, "no resource array"},
      {"group index out of range", [](Json& j) { j["ResourceGroups"][0]["Resources"][0] = 2; }, "not listed"},
      {"negative group index", [](Json& j) { j["ResourceGroups"][0]["Resources"][0] = -1; }, "not listed"},
      {"duplicate group", [](Json& j) { j["ResourceGroups"][1]["Name"] = "0"; }, "listed twice"},
      {"group without members", [](Json& j) { j["ResourceGroups"][0].erase("Resources"); }, "group 0"},
  };
  VersionList::Bytes sample = Sample().Serialize();
  for (const auto& c : cases) {
    Json json = Json::parse(sample.begin(), sample.end());
    c.edit(json);
    std::string error;
    EXPECT_FALSE(VersionList::Parse(ToBytes(json.dump()), error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  for (const char* text : {"", "[]", "{", "\xff\xfe{}"}) {
    std::string error;
    EXPECT_FALSE(VersionList::Parse(ToBytes(text), error)) << text;
  }
}

TEST(VersionListTest, OnlyNamesThatStayInsideAFolderAreSafe) {
  for (const char* safe : {"a", "GameMain/Configs/DefaultConfig.txt", "a..b/c", "GameMain/Sub Dir/x.txt", "x.", ".hidden"})
    EXPECT_TRUE(VersionList::IsSafeResourceName(safe)) << safe;
  for (const char* unsafe : {"", "/etc/passwd", "../x", "a/../../x", "a/..", "..", "./a", "a/./b", "a//b", "a/",
                             "C:/Windows/x", "C:x", "a\\b", "..\\x", "http://host/x", "a\nb", "a\tb"})
    EXPECT_FALSE(VersionList::IsSafeResourceName(unsafe)) << unsafe;
}

}  // namespace
}  // namespace Corvel::Platform::Framework
