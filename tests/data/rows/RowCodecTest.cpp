/*
 * Checks how table rows turn from tab-separated text or packed bytes into typed objects and back.
 * The tests build up in layers: the integer, string and array encodings first, then the text
 * column and value parsers, then whole rows that rest on both. The catalog-wide tests derive their
 * input and expected bytes from what Describe() reports, so they need no code per table. Others
 * overwrite or free the source text and bytes, because rows hold views into a store that must stay
 * alive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/BinaryReaderExtension.h"
#include "data/rows/DRCard.h"
#include "data/rows/DRCardLevel.h"
#include "data/rows/DREnemy.h"
#include "data/rows/DRShop.h"
#include "data/rows/DRUnit.h"
#include "data/rows/DRWorkshop.h"
#include "data/rows/DataRowCatalog.h"
#include "data/rows/DataTableExtension.h"

namespace Corvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Encode7Bit(std::int32_t v) {
  BinaryWriterExtension w;
  w.Write7BitEncodedInt32(v);
  return w.TakeBytes();
}

TEST(BinaryRowEncoding, SevenBitIntegersMatchTheirBytes) {
  struct Case {
    std::int32_t value;
    Bytes bytes;
  };
  // Seven bits go in each byte, lowest group first, and the top bit says another byte follows. 300
  // is 2 * 128 + 44, so it becomes 44 | 0x80 = 0xAC, then 0x02. Negative values go out as their
  // unsigned 32-bit pattern: -1 fills four groups and leaves 4 bits, hence 0x0F, where INT32_MAX
  // leaves 3 bits, 0x07.
  const std::vector<Case> cases = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x80, 0x01}},
      {300, {0xAC, 0x02}},
      {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {INT32_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encode7Bit(c.value), c.bytes) << c.value;
    BinaryReaderExtension reader(c.bytes);
    EXPECT_EQ(reader.Read7BitEncodedInt32(), c.value);
    EXPECT_TRUE(reader.atEnd());
    // With bytes after it the value is read without a check per byte: the same value, and the
    // reader stops right after it.
    Bytes followed = c.bytes;
    // 0x85 has its continuation bit set, so a reader that ran past the value's last byte would
    // fold these in or reject them.
    followed.insert(followed.end(), {0x85, 0x85, 0x85, 0x85, 0x85});
    BinaryReaderExtension padded(followed);
    EXPECT_EQ(padded.Read7BitEncodedInt32(), c.value);
    EXPECT_EQ(padded.position(), c.bytes.size()) << c.value;
  }
}

// A 32-bit value fits in five bytes, so a continuation bit on the fifth is already the error. The
// input that ends there must give the same message, not one about missing data.
TEST(BinaryRowEncoding, SixthSevenBitByteIsInvalid) {
  // Five continued bytes, with and without more bytes after them.
  for (const Bytes& bytes : {Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, Bytes{0x80, 0x80, 0x80, 0x80, 0x80}}) {
    BinaryReaderExtension reader(bytes);
    try {
      reader.Read7BitEncodedInt32();
      FAIL() << "expected an error";
    } catch (const DataRowError& e) {
      EXPECT_STREQ(e.what(), "7 bit encoded int is invalid.");
    }
  }
}

TEST(BinaryRowEncoding, StringsAndArrays) {
  BinaryWriterExtension w;
  w.WriteString("abc");
  EXPECT_EQ(w.bytes(), (Bytes{0x03, 0x61, 0x62, 0x63}));

  BinaryWriterExtension longString;
  longString.WriteString(std::string(200, 'x'));
  // The length prefix is itself a 7-bit integer: 200 is 128 + 72, so it takes two bytes, 72 | 0x80
  // = 0xC8 and then 0x01.
  EXPECT_EQ(longString.bytes()[0], 0xC8);
  EXPECT_EQ(longString.bytes()[1], 0x01);

  BinaryWriterExtension empty;
  empty.WriteString("");
  EXPECT_EQ(empty.bytes(), (Bytes{0x00}));

  BinaryWriterExtension array;
  // Unlike a string length, an array's count is a plain 4-byte little-endian integer, as are its
  // elements: two elements take 4 + 2 * 4 = 12 bytes.
  array.WriteInt32Array(std::vector<int>{5, 7});
  EXPECT_EQ(array.bytes(), (Bytes{0x02, 0, 0, 0, 0x05, 0, 0, 0, 0x07, 0, 0, 0}));
  BinaryReaderExtension reader(array.bytes());
  EXPECT_EQ(reader.ReadInt32Array(), (std::vector<int>{5, 7}));
}

TEST(BinaryRowEncoding, ReadsPastTheEndFailInsteadOfOverrunning) {
  // The third entry's count is INT32_MAX. At four bytes per element the size no longer fits in 32
  // bits, so the bounds check must not depend on a product that can wrap.
  const std::vector<Bytes> truncated = {
      {0x05, 'a', 'b'},           // string longer than the row
      {0x02, 0, 0, 0, 0x05, 0},   // array count beyond the data
      {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0},  // huge array count
      {0x80},                     // 7-bit integer cut short
  };
  for (std::size_t i = 0; i < truncated.size(); ++i) {
    BinaryReaderExtension reader(truncated[i]);
    EXPECT_THROW(
        {
          if (i == 0) reader.ReadString();
          else if (i == 1 || i == 2) reader.ReadInt32Array();
          else reader.Read7BitEncodedInt32();
        },
        DataRowError)
        << "case " << i;
  }
}

TEST(TextRowParsing, QuotesAreTrimmedAndColumnZeroIgnored) {
  DRCardLevel row;
  // The id sits in column 1 and CardNum in column 2. Quotes are stripped from both ends however
  // many there are: two on each side of 12, one on each side of 7.
  ASSERT_TRUE(row.ParseDataRow(std::string_view("anything\t\"\"12\"\"\t\"7\""), {}));
  EXPECT_EQ(row.Id(), 12);
  EXPECT_EQ(row.CardNum(), 7);

  auto columns = DataTableExtension::SplitColumns("a\t\"\"\"\"\t");
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[1], "");
  EXPECT_EQ(columns[2], "");
}

TEST(TextRowParsing, MalformedRowsRaiseErrors) {
  const std::vector<std::string> bad = {
      "\t\t\t",        // only tabs: the id does not parse
      "\t1",           // too few columns
      "\tx\t3",        // id not a number
      "\t1\t3.5",      // integer column with a fraction
  };
  for (const auto& line : bad) {
    DRCardLevel row;
    EXPECT_THROW(row.ParseDataRow(std::string_view(line), {}), DataRowError) << line;
  }
}

TEST(TextRowParsing, ValueSyntax) {
  EXPECT_EQ(DataTableExtension::ParseInt32("-42"), -42);
  EXPECT_FLOAT_EQ(DataTableExtension::ParseSingle("1.25"), 1.25f);
  EXPECT_TRUE(DataTableExtension::ParseBoolean("TRUE"));
  EXPECT_FALSE(DataTableExtension::ParseBoolean("false"));
  EXPECT_THROW(DataTableExtension::ParseBoolean("yes"), DataRowError);
  EXPECT_EQ(DataTableExtension::ParseInt32Array("1,2,3"), (std::vector<int>{1, 2, 3}));
  // Empty text is an error here, not an empty array, and so is the gap in 1,,2. The binary form
  // does express an empty array, as a count of zero.
  EXPECT_THROW(DataTableExtension::ParseInt32Array(""), DataRowError);
  EXPECT_THROW(DataTableExtension::ParseInt32Array("1,,2"), DataRowError);
  EXPECT_THROW(DataTableExtension::ParseInt32("99999999999"), DataRowError);
}

TEST(TextRowParsing, FloatsAreDecimalNotationInsideTheFloatRange) {
  struct Case {
    const char* text;
    bool valid;
    float value;
  };
  // 1e40 is well-formed but above the largest float, about 3.4e38, so it is refused instead of
  // becoming infinity. Hexadecimal, inf and nan are refused too, although strtof would take them.
  const Case cases[] = {
      {"1.5", true, 1.5f},   {"-0.25", true, -0.25f}, {".5", true, 0.5f},  {"3", true, 3.0f},
      {"1e3", true, 1000.0f}, {" 2.5 ", true, 2.5f},  {"0x10", false, 0},  {"inf", false, 0},
      {"Infinity", false, 0}, {"nan", false, 0},      {"1e40", false, 0},  {"-1e40", false, 0},
      {"1,5", false, 0},      {"-", false, 0},        {".", false, 0},     {"1.2.3", false, 0},
  };
  for (const auto& c : cases) {
    if (c.valid) {
      EXPECT_FLOAT_EQ(DataTableExtension::ParseSingle(c.text), c.value) << c.text;
    } else {
      EXPECT_THROW(DataTableExtension::ParseSingle(c.text), DataRowError) << c.text;
    }
  }
}

TEST(TableNames, SplitIntoRowClassAndTable) {
  struct Case {
    std::string name;
    bool valid;
    std::string rowClass, table;
  };
  // At most one underscore is accepted: the part before it gets the prefix Corvel.DR, the part
  // after it becomes the table name. Two underscores fail even with nothing between them, as in
  // Unit__X.
  const std::vector<Case> cases = {
      {"Unit", true, "Corvel.DRUnit", ""},
      {"Unit_Alt", true, "Corvel.DRUnit", "Alt"},
      {"Unit_Alt_X", false, "", ""},
      {"Unit__X", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    auto parts = DataTableExtension::SplitDataTableName(c.name);
    ASSERT_EQ(parts.has_value(), c.valid) << c.name;
    if (!parts) continue;
    EXPECT_EQ(parts->rowClassName, c.rowClass);
    EXPECT_EQ(parts->tableName, c.table);
  }
}

// A Workshop text row: columns 0, 2 and 4 are skipped; 22 columns in all.
std::string WorkshopLine() {
  std::vector<std::string> c(22);
  c[0] = "#marker";
  c[1] = "101";
  c[2] = "skip";
  c[3] = "Power";
  c[4] = "skip";
  c[5] = "Title";
  c[6] = "Desc";
  c[7] = "2";
  c[8] = "+(v)%";
  c[9] = "1";
  c[10] = "30";
  c[11] = "1.5";
  c[12] = "0.1";
  c[13] = "0";
  c[14] = "100";
  c[15] = "40";
  c[16] = "0.5";
  c[17] = "1";
  c[18] = "1.1";
  c[19] = "0.8";
  c[20] = "2";
  c[21] = "1.2";
  std::string line;
  for (std::size_t i = 0; i < c.size(); ++i) line += (i ? "\t" : "") + c[i];
  return line;
}

TEST(KeyedArrays, WorkshopAndCardLookups) {
  DRWorkshop w;
  ASSERT_TRUE(w.ParseDataRow(std::string_view(WorkshopLine()), {}));
  EXPECT_EQ(w.Id(), 101);
  EXPECT_EQ(w.EnumName(), "Power");
  EXPECT_EQ(w.Title(), "Title");
  // GetA(2) succeeds although ACount() is 2, so its argument is an id and not a zero-based
  // position; it reads column 19. GetNAt counts positions from 0, and GetNAt(1) reads column 21.
  EXPECT_FLOAT_EQ(w.GetLv(0), 40.0f);
  EXPECT_FLOAT_EQ(w.GetA(2), 0.8f);
  EXPECT_FLOAT_EQ(w.GetNAt(1), 1.2f);
  EXPECT_EQ(w.LvCount(), 1);
  EXPECT_EQ(w.ACount(), 2);
  try {
    w.GetLv(1);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "GetLv with invalid id '1'.");
  }
  EXPECT_EQ(w.ToBytes().size() > 0, true);

  DRCard card;
  // Column 14 holds 33. GetValue finds it by id 1, while GetValueAt counts positions from 0, so
  // with a single value GetValueAt(1) is already past the end.
  std::string cardLine = "\t5\t\tPower\tt\ti\td\t1\t0\tv\tt\t1.5\t0.2\t1\t33\t1\t1\t0.5\t2\t1";
  ASSERT_TRUE(card.ParseDataRow(std::string_view(cardLine), {}));
  EXPECT_EQ(card.GetValue(1), 33);
  EXPECT_EQ(card.ValueCount(), 1);
  try {
    card.GetValueAt(1);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "GetValueAt with invalid index '1'.");
  }
}

TEST(RowForms, TextAndBinaryRoundTripForEveryTable) {
  // Every row class: a text line with a sample value per column parses, its binary form parses
  // back to the same row, and skipped columns stay empty in the text written back.
  for (const auto& entry : DataRowCatalog::Entries()) {
    auto probe = entry.create();
    auto infos = probe->Describe();
    // Describe() leaves out the id, which sits in column 1, so the search starts there and a class
    // with no other columns would still get a cell for it.
    int highest = 1;
    for (const auto& c : infos) highest = std::max(highest, c.textColumn);
    // Columns that no description claims keep this marker; finding it in the text written back
    // would mean a skipped column had been stored.
    std::vector<std::string> cells(static_cast<std::size_t>(highest + 1), "ignored");
    cells[0] = "#";
    cells[1] = "7";
    for (const auto& c : infos) {
      // Each sample differs from its kind's empty value, so a field dropped on the way would show.
      // -3 also exercises the five-byte form of the 7-bit encoding.
      const char* sample = c.kind == ColumnKind::Int      ? "-3"
                           : c.kind == ColumnKind::Float  ? "2.5"
                           : c.kind == ColumnKind::Bool   ? "True"
                           : c.kind == ColumnKind::String ? "text"
                                                          : "4,5";
      cells[static_cast<std::size_t>(c.textColumn)] = sample;
    }
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    auto row = entry.create();
    ASSERT_TRUE(row->ParseDataRow(std::string_view(line), {})) << entry.tableName;
    auto bytes = row->ToBytes();
    auto back = entry.create();
    ASSERT_TRUE(back->ParseDataRow(std::span<const std::uint8_t>(bytes), {})) << entry.tableName;
    EXPECT_EQ(back->Id(), 7);
    std::string text = back->ToText();
    EXPECT_EQ(text, row->ToText()) << entry.tableName;
    EXPECT_EQ(text.find("ignored"), std::string::npos) << entry.tableName;
    EXPECT_EQ(back->ToBytes(), bytes) << entry.tableName;
  }
  EXPECT_EQ(DataRowCatalog::Entries().size(), 33u);
}

TEST(RowForms, FreshRowsStartWithEveryColumnEmpty) {
  // A new row of every class writes id 0 and each column's empty value: zero, false, an empty
  // text, an empty array.
  for (const auto& entry : DataRowCatalog::Entries()) {
    auto row = entry.create();
    BinaryWriterExtension expected;
    // The id comes first and is not part of Describe(). The fields follow in the order Describe()
    // lists them, which ties that order to the binary format.
    expected.Write7BitEncodedInt32(0);
    for (const auto& c : row->Describe()) {
      switch (c.kind) {
        case ColumnKind::Int: expected.Write7BitEncodedInt32(0); break;
        case ColumnKind::Float: expected.WriteSingle(0.0f); break;
        case ColumnKind::Bool: expected.WriteBoolean(false); break;
        case ColumnKind::String: expected.WriteString(""); break;
        case ColumnKind::IntArray: expected.WriteInt32Array(std::span<const int>()); break;
      }
    }
    EXPECT_EQ(row->ToBytes(), expected.bytes()) << entry.tableName;
  }
}

// Rows look into the text or bytes they were parsed from: a row parsed on its own keeps its own
// copy of them, copies of it share that copy, and an owned copy holds its own.
TEST(RowForms, RowsKeepWhatTheirTextsAndArraysLookInto) {
  DRShop row;
  {
    std::string line = "\t7\t#\tGems\tgems_name\ttitle\tdesc\ticon\tshop_icon\t1001,1000\t20,-5\tproduct\tad\t1\tbonus\tprice";
    ASSERT_TRUE(row.ParseDataRow(std::string_view(line), {}));
    // The length is unchanged, so the buffer is overwritten in place: a row still looking into
    // line would read x characters, a visible mismatch instead of a read of freed memory.
    line.assign(line.size(), 'x');
  }
  auto check = [](const DRShop& shop, const char* what) {
    EXPECT_EQ(shop.Name(), "gems_name") << what;
    EXPECT_EQ(shop.PriceShow(), "price") << what;
    EXPECT_EQ(std::vector<int>(shop.ItemsNum().begin(), shop.ItemsNum().end()), (std::vector<int>{20, -5})) << what;
  };
  check(row, "the row");
  // An optional lets reset() below destroy this copy while the test goes on. Both copies are taken
  // before row is parsed again, so they must keep the first parse's values without row's help.
  std::optional<DRShop> copy = row;
  const DRShop owned = row.OwnedCopy();
  {
    Bytes bytes = row.ToBytes();
    ASSERT_TRUE(row.ParseDataRow(std::span<const std::uint8_t>(bytes), {}));
    bytes.assign(bytes.size(), 0);
  }
  check(row, "the row parsed again from bytes");
  check(*copy, "a plain copy");
  check(owned, "an owned copy");
  const DRShop ownedOfCopy = copy->OwnedCopy();
  copy.reset();
  check(ownedOfCopy, "an owned copy of a copy that is gone");
}

// The store a row parsed on its own keeps is counted by hand: every way of copying or moving a
// row leaves the result looking into live text once the source is gone or parsed again.
TEST(RowForms, CopiedAndMovedRowsOutliveTheirSource) {
  // Returns a pointer so that a case can destroy the row at a chosen moment. EXPECT_TRUE is used
  // because a failing ASSERT macro returns void, which does not compile in a lambda with a result.
  auto parsed = [](const char* name) {
    auto row = std::make_unique<DRShop>();
    std::string line = std::string("\t7\t#\tGems\t") + name + "\ttitle\tdesc\ticon\tshop_icon\t1001\t20\tproduct\tad\t1\tbonus\tprice";
    EXPECT_TRUE(row->ParseDataRow(std::string_view(line), {}));
    return row;
  };
  struct Case {
    const char* what;
    std::function<DRShop(std::unique_ptr<DRShop>&)> take;
  };
  const std::vector<Case> cases{
      {"copy-constructed", [](std::unique_ptr<DRShop>& source) { return DRShop(*source); }},
      {"move-constructed", [](std::unique_ptr<DRShop>& source) { return DRShop(std::move(*source)); }},
      {"copy-assigned over a row with its own store",
       [&](std::unique_ptr<DRShop>& source) {
         // The temporary is gone after this statement, which leaves target the sole holder of its
         // store. The assignment then has to release that store and take a share of the source's.
         DRShop target = *parsed("other");
         target = *source;
         return target;
       }},
      {"move-assigned over a row with its own store",
       [&](std::unique_ptr<DRShop>& source) {
         DRShop target = *parsed("other");
         target = std::move(*source);
         return target;
       }},
      {"assigned to itself",
       [](std::unique_ptr<DRShop>& source) {
         DRShop target = *source;
         DRShop& alias = target;
         // target and source share one store, so self-assignment must leave its count unchanged.
         // One too low, and source.reset() would free text the result still looks into.
         target = alias;
         return target;
       }},
  };
  for (const auto& c : cases) {
    std::unique_ptr<DRShop> source = parsed("gems_name");
    const DRShop taken = c.take(source);
    source.reset();
    (void)parsed("noise");  // reuses the memory the source's store freed, if it was freed
    EXPECT_EQ(taken.Name(), "gems_name") << c.what;
    EXPECT_EQ(taken.PriceShow(), "price") << c.what;
    EXPECT_EQ(std::vector<int>(taken.ItemsNum().begin(), taken.ItemsNum().end()), std::vector<int>{20}) << c.what;
  }
}

TEST(RowForms, UnitAndEnemyColumnRuns) {
  DRUnit unit;
  std::vector<std::string> c(21, "1");
  c[0] = "";
  c[2] = "Warrior";
  c[3] = "Warrior";
  c[4] = "d";
  c[5] = "icon";
  c[6] = "0.3";
  std::string line;
  for (std::size_t i = 0; i < c.size(); ++i) line += (i ? "\t" : "") + c[i];
  ASSERT_TRUE(unit.ParseDataRow(std::string_view(line), {}));
  EXPECT_EQ(unit.Name(), "Warrior");
  EXPECT_FLOAT_EQ(unit.Radius(), 0.3f);

  DREnemy enemy;
  // The fill value 2 is what Scale() is checked against, and it differs from the 1 in the IsBoss
  // column.
  std::vector<std::string> e(20, "2");
  e[0] = "";
  e[2] = "1";
  e[3] = "Brick";
  e[4] = "icon";
  e[5] = "0.4";
  line.clear();
  for (std::size_t i = 0; i < e.size(); ++i) line += (i ? "\t" : "") + e[i];
  ASSERT_TRUE(enemy.ParseDataRow(std::string_view(line), {}));
  EXPECT_EQ(enemy.IsBoss(), 1);
  EXPECT_EQ(enemy.Name(), "Brick");
  EXPECT_FLOAT_EQ(enemy.Radius(), 0.4f);
  EXPECT_FLOAT_EQ(enemy.Scale(), 2.0f);
}

TEST(RowForms, BinaryRowShorterThanItsFieldsFails) {
  DRShop shop;
  Bytes bytes = Encode7Bit(3);
  bytes.push_back(0x05);  // string length 5 with no characters
  EXPECT_THROW(shop.ParseDataRow(std::span<const std::uint8_t>(bytes), {}), DataRowError);
}

// A failed binary row names the field it stopped in and what was short, whichever read path
// (one- or two-byte integers inline, longer ones apart) met the end.
TEST(RowForms, BinaryRowFailuresNameTheFieldAndWhatWasShort) {
  // A zero byte is the length of an empty string, so these six bytes carry a row past its first
  // six string fields to the arrays.
  const Bytes emptyStrings(6, 0x00);  // EnumKey .. ShopIcon
  auto shopRow = [](std::initializer_list<Bytes> parts) {
    Bytes row;
    for (const Bytes& part : parts) row.insert(row.end(), part.begin(), part.end());
    return row;
  };
  struct Case {
    const char* what;
    Bytes bytes;
    const char* error;
  };
  // Bytes are consumed in field order, so what precedes the break decides the field named. With
  // the string length cut short, 0x00 fills EnumKey and the three continued bytes run out in Name.
  // In the first array case a count of 2 needs 2 * 4 = 8 bytes and only 4 follow.
  const std::vector<Case> cases = {
      {"no bytes", {}, "field Id: Row ends inside a byte (needs 1 bytes, 0 left)."},
      {"id cut after two bytes", {0x80, 0x80}, "field Id: Row ends inside a byte (needs 1 bytes, 0 left)."},
      {"id of six bytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, "field Id: 7 bit encoded int is invalid."},
      {"string longer than the row", {0x03, 0x05, 'a'}, "field EnumKey: Row ends inside a string (needs 5 bytes, 1 left)."},
      {"string length cut short", {0x03, 0x00, 0x80, 0x80, 0x80}, "field Name: Row ends inside a byte (needs 1 bytes, 0 left)."},
      {"array count beyond the data", shopRow({{0x03}, emptyStrings, {0x02, 0, 0, 0, 0x05, 0, 0, 0}}),
       "field ItemsId: Row ends inside an integer array (needs 8 bytes, 4 left)."},
      {"array count cut short", shopRow({{0x03}, emptyStrings, {0x00, 0, 0, 0}, {0x01, 0}}),
       "field ItemsNum: Row ends inside a 4-byte integer (needs 4 bytes, 2 left)."},
      {"negative array count", shopRow({{0x03}, emptyStrings, {0xFF, 0xFF, 0xFF, 0xFF}}), "field ItemsId: Array count is negative."},
      {"last field missing", shopRow({{0x03}, emptyStrings, {0, 0, 0, 0, 0, 0, 0, 0}, {0x00, 0x00, 0x07, 0x00}}),
       "field PriceShow: Row ends inside a byte (needs 1 bytes, 0 left)."},
  };
  for (const Case& c : cases) {
    DRShop shop;
    try {
      shop.ParseDataRow(std::span<const std::uint8_t>(c.bytes), {});
      // ADD_FAILURE records the failure without leaving the function, so the remaining cases still
      // run; FAIL would stop at this one.
      ADD_FAILURE() << c.what << ": expected an error";
    } catch (const DataRowError& e) {
      EXPECT_STREQ(e.what(), c.error) << c.what;
    }
  }
}

}  // namespace
}  // namespace Corvel
