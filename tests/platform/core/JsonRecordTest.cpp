/*
 * Maps plain structs to JSON text and back through the member list that each struct supplies in
 * JsonMembers. Item and Box are the sample records: Box holds an Item and a vector of them, so one
 * round trip exercises nesting too. The other tests feed FromJson incomplete, mistyped or broken
 * text and check what stays in the record, which names are reported and what the error says.
 */
#include "platform/core/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Corvel::Platform {
namespace {

struct Item {
  std::string name;
  std::int32_t count = 0;
  // The tuple's order decides the order of the written members, so moving an entry changes the
  // expected text.
  static constexpr auto JsonMembers() { return std::tuple{JsonMember("name", &Item::name), JsonMember("count", &Item::count)}; }
};

struct Box {
  bool open = false;
  std::int64_t serial = -1;
  double weight = 0;
  std::string label = "none";
  Item top;
  std::vector<Item> items;
  static constexpr auto JsonMembers() {
    return std::tuple{JsonMember("open", &Box::open),   JsonMember("serial", &Box::serial),
                      JsonMember("weight", &Box::weight), JsonMember("label", &Box::label),
                      JsonMember("top", &Box::top),     JsonMember("items", &Box::items)};
  }
};

TEST(JsonRecordTest, WritesMembersInDeclarationOrderAndReadsThemBack) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through double would come
  // back as 9007199254740992.
  Box box{true, 9007199254740993LL, 2.5, "crate", {"lid", 1}, {{"a", 2}, {"b", 3}}};
  const std::string text = JsonRecord::ToJson(box);
  EXPECT_EQ(text, R"({"open":true,"serial":9007199254740993,"weight":2.5,"label":"crate","top":{"name":"lid","count":1},)"
                  R"("items":[{"name":"a","count":2},{"name":"b","count":3}]})");
  Box back;
  ASSERT_TRUE(JsonRecord::FromJson(text, back));
  // Comparing the two texts covers the nested records as well, without an equality operator on Box
  // or Item.
  EXPECT_EQ(JsonRecord::ToJson(back), text);
}

// Reading is lenient: what is missing, null or of another kind keeps the record's value, and
// only the wrong kinds are reported.
TEST(JsonRecordTest, MissingNullAndWrongKindsKeepTheirValues) {
  Box box;
  std::vector<std::string> mismatched;
  ASSERT_TRUE(JsonRecord::FromJson(
      R"({"open":"yes","serial":null,"weight":3,"top":{"count":"many"},"items":[{"name":"x"},7],"extra":1})", box,
      &mismatched));
  EXPECT_FALSE(box.open);
  EXPECT_EQ(box.serial, -1);
  EXPECT_EQ(box.weight, 3.0);  // an integer is a number
  EXPECT_EQ(box.label, "none");
  EXPECT_EQ(box.top.count, 0);
  ASSERT_EQ(box.items.size(), 1u);  // the item that is not an object is skipped
  EXPECT_EQ(box.items[0].name, "x");
  // top.count and the 7 inside items are of the wrong kind too, yet the list names just the
  // top-level member.
  EXPECT_EQ(mismatched, (std::vector<std::string>{"open"}));
}

TEST(JsonRecordTest, IntegersOutOfRangeAreMismatches) {
  Item item;
  std::vector<std::string> mismatched;
  // 4294967296 is 2^32, which cut to 32 bits gives 0, the same as the default. The mismatch list
  // is therefore what proves that the number was refused.
  ASSERT_TRUE(JsonRecord::FromJson(R"({"count":4294967296})", item, &mismatched));
  EXPECT_EQ(item.count, 0);
  EXPECT_EQ(mismatched, (std::vector<std::string>{"count"}));
  ASSERT_TRUE(JsonRecord::FromJson(R"({"count":-2147483648})", item));
  EXPECT_EQ(item.count, -2147483648LL);
}

TEST(JsonRecordTest, TextThatIsNotAnObjectLeavesTheRecordAndSaysWhy) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The byte position counts from 1. The second text has 13 bytes and ends inside a string, so the
  // error is at byte 14, just past its end.
  const Case cases[] = {{"", "syntax error at byte 1"},
                        {"{\"name\": \"sec", "syntax error at byte 14"},
                        {"[1,2]", "not a JSON object"},
                        {"12", "not a JSON object"}};
  for (const Case& c : cases) {
    Item item{"kept", 5};
    std::string error;
    EXPECT_FALSE(JsonRecord::FromJson(c.text, item, nullptr, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(item.name, "kept");
  }
}

TEST(JsonRecordTest, ParseRefusesNestingBeyondTheLimitWithoutQuotingTheText) {
  std::string deep(JsonRecord::MaxDepth + 1, '[');
  deep += std::string(JsonRecord::MaxDepth + 1, ']');
  Json json;
  std::string error;
  EXPECT_FALSE(JsonRecord::Parse(deep, json, &error));
  EXPECT_EQ(error, "nested deeper than the limit");

  std::string fine(JsonRecord::MaxDepth, '[');
  fine += std::string(JsonRecord::MaxDepth, ']');
  EXPECT_TRUE(JsonRecord::Parse(fine, json));

  // The stray word follows a secret value, so an error that quoted the text around the fault would
  // leak it.
  EXPECT_FALSE(JsonRecord::Parse(R"({"sessionToken":"SECRET-123" oops})", json, &error));
  EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
}

}  // namespace
}  // namespace Corvel::Platform
