/*
 * Checks data tables from row parsing up to asset loading. Two row classes are used, one copying
 * its name and one holding a view into the input the table keeps, and small encoders build binary
 * files for both. Most tests feed text or bytes directly to a table and look at rows, order,
 * lowest and highest ids and exact error texts. The later ones go through the resource loader and
 * its events. A failed read must leave the table as it was, and rows already loaded must stay at
 * their addresses.
 */
#include "platform/framework/DataTableComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/DataRowBase.h"
#include "platform/framework/LoadDataTableFailureEventArgs.h"
#include "platform/framework/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/TextValue.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes seven bits per byte, lowest group first, with the high bit set while more bytes follow.
// 300 becomes 0xAC 0x02: its low seven bits are 0x2C, and 300 >> 7 is 2.
void Put7Bit(Bytes& out, std::int32_t value) {
  // Shifting must be unsigned: a negative int would keep its sign bit and the loop would not end.
  // As unsigned, -1 takes five bytes, FF FF FF FF 0F.
  auto v = static_cast<std::uint32_t>(value);
  while (v >= 0x80) {
    // The cast keeps the low eight bits, with the eighth forced to 1. The value's own eighth bit
    // is not lost, as it becomes the lowest bit of the next group.
    out.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(v));
}

// A row as the game's row classes shape them. Text: marker, id, note, name, power.
// Binary: 7-bit id, 7-bit-length-prefixed name, 7-bit power.
class DRTestUnit : public DataRowBase {
 public:
  int Id() const override { return id_; }
  const std::string& Name() const { return name_; }
  int Power() const { return power_; }

  bool ParseDataRow(std::string_view line, const UserData&) override {
    // Column 0 is the comment marker, empty for a data row, and column 2 is a note that is not
    // read. That leaves 1, 3 and 4, hence at least five columns.
    auto columns = TextValue::Split(line, '\t');
    if (columns.size() < 5) throw std::runtime_error("too few columns");
    auto id = TextValue::ToInt(columns[1]);
    auto power = TextValue::ToInt(columns[4]);
    // Errors are thrown; the table catches them and puts its own name, the row and the line in
    // front of the text.
    if (!id || !power) throw std::runtime_error("not a number");
    id_ = *id;
    name_ = std::string(columns[3]);
    power_ = *power;
    return true;
  }
  bool ParseDataRow(std::span<const std::uint8_t> bytes, const UserData&) override {
    std::size_t at = 0;
    // Reads one integer and moves the shared offset past it, so the order of the calls below is
    // the field order of the format.
    auto next = [&] {
      auto v = DataTableBase::Read7BitEncodedInt(bytes, at);
      if (!v) throw std::runtime_error("7 bit encoded int is invalid.");
      return *v;
    };
    id_ = next();
    int length = next();
    // The negative test comes first, because adding a negative int to an unsigned offset would
    // wrap. For the row 01 05 the offset is 2 after both reads, and 2 + 5 goes past its two bytes.
    if (length < 0 || at + length > bytes.size()) throw std::runtime_error("string past the row");
    name_.assign(bytes.begin() + at, bytes.begin() + at + length);
    at += length;
    power_ = next();
    return true;
  }

  // Mirrors the binary parser field by field; the two must change together. Encode(1, "a", 1)
  // gives the four bytes 01 01 61 01.
  static Bytes Encode(int id, const std::string& name, int power) {
    Bytes row;
    Put7Bit(row, id);
    Put7Bit(row, static_cast<int>(name.size()));
    row.insert(row.end(), name.begin(), name.end());
    Put7Bit(row, power);
    return row;
  }

 private:
  int id_ = 0;
  std::string name_;
  int power_ = 0;
};
// The registered string is the name by which tables can be created at run time, and it also
// appears in their error texts.
CORVEL_REGISTER_DATA_ROW(DRTestUnit, "Corvel.DRTestUnit")

// The same row as one that looks into what the table keeps instead of copying its name.
class DRViewUnit : public DataRowBase {
 public:
  int Id() const override { return id_; }
  std::string_view Name() const { return name_; }

  // Overrides the variant whose input the table keeps, since a view is valid only as long as the
  // characters behind it.
  bool ParseKeptDataRow(std::string_view line, const UserData&, RowStore&) override {
    auto columns = TextValue::Split(line, '\t');
    if (columns.size() < 5) throw std::runtime_error("too few columns");
    id_ = TextValue::ToInt(columns[1]).value_or(0);
    // The view is cut from the line itself. If the same text occurs earlier in the line, the view
    // points there, but it reads the same.
    name_ = line.substr(line.find(columns[3]), columns[3].size());
    return true;
  }
  // Reads just the id and the name. The power left over at the end is harmless, as the next row is
  // found by the frame length.
  bool ParseKeptDataRow(std::span<const std::uint8_t> bytes, const UserData&, RowStore&) override {
    std::size_t at = 0;
    id_ = DataTableBase::Read7BitEncodedInt(bytes, at).value_or(0);
    const int length = DataTableBase::Read7BitEncodedInt(bytes, at).value_or(0);
    if (length < 0 || at + length > bytes.size()) throw std::runtime_error("string past the row");
    // Points straight into the row's bytes without copying, so the name lives exactly as long as
    // the table keeps those bytes.
    name_ = std::string_view(reinterpret_cast<const char*>(bytes.data() + at), static_cast<std::size_t>(length));
    return true;
  }

 private:
  int id_ = 0;
  std::string_view name_;
};
CORVEL_REGISTER_DATA_ROW(DRViewUnit, "Corvel.DRViewUnit")

// Frames rows as a binary table file: each row prefixed by its length.
Bytes Frame(const std::vector<Bytes>& rows) {
  Bytes file;
  for (const Bytes& row : rows) {
    // The prefix counts the row alone, not itself. A four-byte row therefore takes five bytes in
    // the file, which is where the "byte 5" in later error texts comes from.
    Put7Bit(file, static_cast<int>(row.size()));
    file.insert(file.end(), row.begin(), row.end());
  }
  return file;
}

// Three data rows with ids 3, 1, 2, so file order and id order differ. A "#" in the first column
// hides a line even if it holds a complete row, as with id 9.
constexpr const char* kUnitText =
    "#\tId\tNote\tName\tPower\n"
    "\t3\tthird\tarcher\t30\r\n"
    "\n"
    "\t1\tfirst\t\"warrior\"\t10\n"
    "#\t9\tcommented out\tghost\t90\n"
    "\t2\tsecond\tblade\t20\n";

class DataTableComponentTest : public ::testing::Test {
 protected:
  // Must be declared before the table pointer, whose initializer calls it.
  DataTableComponent tables;
  DataTable<DRTestUnit>* table = tables.CreateDataTable<DRTestUnit>();
};

TEST_F(DataTableComponentTest, TextRowsLoadInFileOrderSkippingCommentsAndBlankLines) {
  ASSERT_NE(table, nullptr);
  std::string error;
  ASSERT_TRUE(table->ParseData(kUnitText, {}, &error)) << error;
  ASSERT_EQ(table->Count(), 3);
  std::vector<int> ids;
  for (const DRTestUnit* row : table->GetAllDataRows()) ids.push_back(row->Id());
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(table->GetDataRow(3)->Name(), "archer");
  EXPECT_EQ(table->GetDataRow(1)->Power(), 10);
  EXPECT_EQ(table->GetDataRow(9), nullptr);
  EXPECT_FALSE(table->HasDataRow(9));
  EXPECT_EQ(table->MinIdDataRow()->Id(), 1);
  EXPECT_EQ(table->MaxIdDataRow()->Id(), 3);
  // Powers 30 and 20 pass the test; the 10 of row 1 does not.
  EXPECT_EQ(table->GetDataRows([](const DRTestUnit& r) { return r.Power() >= 20; }).size(), 2u);
}

TEST_F(DataTableComponentTest, BadTextRowFailsTheWholeTableNamingTableAndRow) {
  LogCapture log;
  std::string error;
  EXPECT_FALSE(table->ParseData("\t1\ta\tok\t1\n#\n\t2\tb\tbad\tlots\n\t3\tc\tok\t3\n", {}, &error));
  // The read is all or nothing: row 1 parsed well and is still not added.
  EXPECT_EQ(table->Count(), 0) << "rows before the bad one were kept";
  EXPECT_NE(error.find("Corvel.DRTestUnit"), std::string::npos) << error;
  EXPECT_NE(error.find("row 2 (line 3)"), std::string::npos) << error;
  EXPECT_NE(error.find("not a number"), std::string::npos) << error;
  EXPECT_TRUE(log.Contains(LogLevel::Error, "row 2 (line 3)"));
}

TEST_F(DataTableComponentTest, DuplicateIdFailsTheTable) {
  LogCapture log;
  std::string error;
  EXPECT_FALSE(table->ParseData("\t1\ta\tx\t1\n\t1\tb\ty\t2\n", {}, &error));
  EXPECT_NE(error.find("Corvel.DRTestUnit"), std::string::npos);
  EXPECT_NE(error.find("id 1 is already used"), std::string::npos) << error;
  EXPECT_EQ(table->Count(), 0);
}

TEST_F(DataTableComponentTest, BinaryRowsAreFramedByTheir7BitLength) {
  // The middle record declares three bytes more than its parser reads: they are skipped.
  Bytes padded = DRTestUnit::Encode(2, std::string(200, 'x'), -1);
  // The next row must be found from the declared length, not from where the parser stopped. The
  // 200-character name also forces a two-byte length, and id 300 a two-byte id.
  padded.insert(padded.end(), {0xEE, 0xEE, 0xEE});
  Bytes file = Frame({DRTestUnit::Encode(1, "warrior", 10), padded, DRTestUnit::Encode(300, "", 0)});
  std::string error;
  ASSERT_TRUE(table->ParseBytes(file, {}, &error)) << error;
  ASSERT_EQ(table->Count(), 3);
  EXPECT_EQ(table->GetDataRow(1)->Name(), "warrior");
  EXPECT_EQ(table->GetDataRow(2)->Name().size(), 200u);
  // A negative power survives the round trip through five 7-bit groups.
  EXPECT_EQ(table->GetDataRow(2)->Power(), -1);
  EXPECT_EQ(table->GetDataRow(300)->Name(), "");
}

TEST_F(DataTableComponentTest, BrokenBinaryFramesFailTheTable) {
  struct Case {
    const char* what;
    Bytes file;
    const char* expected;
  };
  Bytes good = Frame({DRTestUnit::Encode(1, "a", 1)});
  Bytes truncated = good;
  // The prefix still promises four bytes but only three are left.
  truncated.pop_back();
  Bytes longLength = good;
  // Five bytes already carry 35 bits, enough for an int, so a sixth makes the length invalid. The
  // good row fills bytes 0 to 4, which puts the fault at byte 5.
  longLength.insert(longLength.end(), {0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
  Bytes shortRow = good;
  // The frame itself is valid; it is the row parser that runs out of bytes when it asks for the
  // name length.
  shortRow.insert(shortRow.end(), {0x01, 0x05});  // a one-byte row: id only, then nothing
  const Case cases[] = {
      {"record longer than the file", truncated, "row 1 (byte 0) declares"},
      {"length over five bytes", longLength, "row 2 (byte 5): the row length is not a valid 7 bit encoded int"},
      {"row shorter than its fields", shortRow, "row 2 (byte 5) failed to parse: 7 bit encoded int is invalid."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture per case keeps one case's log apart from the next.
    LogCapture log;
    std::string error;
    EXPECT_FALSE(table->ParseBytes(c.file, {}, &error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_NE(error.find("Corvel.DRTestUnit"), std::string::npos) << error;
    // The same table serves all the cases, so a row left by one failure would show up in the next.
    EXPECT_EQ(table->Count(), 0);
  }
}

// The fast reader must fail exactly as a plain front-to-back read does: the first fault in file
// order wins, and the texts stay as they were.
TEST_F(DataTableComponentTest, MalformedTablesGetTheSameErrorsWordForWord) {
  struct Case {
    const char* what;
    // A case is a function instead of a byte block because one of them needs an earlier,
    // successful read into the same table.
    std::function<bool(DataTable<DRTestUnit>&, std::string&)> read;
    std::string expected;
  };
  const Bytes first = DRTestUnit::Encode(1, "a", 1);  // five bytes framed
  // Unframed, this row has id 1 and announces a five-byte name with nothing behind it, which gives
  // "string past the row".
  Bytes shortRow = {0x01, 0x05};
  const std::vector<Case> cases = {
      {"text row that throws",
       [](auto& t, auto& e) { return t.ParseData("\t1\ta\tok\t1\n#\n\t2\tb\tbad\tlots\n", {}, &e); },
       "Data table 'Corvel.DRTestUnit' row 2 (line 3) failed to parse: not a number"},
      {"text id repeated",
       [](auto& t, auto& e) { return t.ParseData("\n\t1\ta\tx\t1\n\t4\tb\ty\t2\n\t1\tc\tz\t3\n", {}, &e); },
       "Data table 'Corvel.DRTestUnit' row 3 (line 4): id 1 is already used."},
      {"binary id repeated",
       [&](auto& t, auto& e) { return t.ParseBytes(Frame({first, DRTestUnit::Encode(1, "b", 2)}), {}, &e); },
       "Data table 'Corvel.DRTestUnit' row 2 (byte 5): id 1 is already used."},
      {"binary id already in the table",
       [&](auto& t, auto& e) {
         // This read succeeds and leaves id 1 in the table; the clash comes with the second row of
         // the next read.
         t.ParseBytes(Frame({first}), {}, &e);
         return t.ParseBytes(Frame({DRTestUnit::Encode(2, "b", 2), DRTestUnit::Encode(1, "c", 3)}), {}, &e);
       },
       "Data table 'Corvel.DRTestUnit' row 2 (byte 5): id 1 is already used."},
      {"a bad row before a broken frame is reported first",
       [&](auto& t, auto& e) {
         Bytes file = Frame({first, shortRow});
         // Adds a frame that declares nine bytes with none following. Scanning the lengths alone
         // would meet this fault, yet the bad row at byte 5 comes earlier and has to be the one
         // reported.
         file.push_back(0x09);
         return t.ParseBytes(file, {}, &e);
       },
       "Data table 'Corvel.DRTestUnit' row 2 (byte 5) failed to parse: string past the row"},
      {"a broken frame after good rows",
       [&](auto& t, auto& e) {
         // Both rows have id 1, but the expected text is about the frame at byte 10: a broken
         // frame is reported ahead of a repeated id.
         Bytes file = Frame({first, first});
         file.insert(file.end(), {0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
         return t.ParseBytes(file, {}, &e);
       },
       "Data table 'Corvel.DRTestUnit' row 3 (byte 10): the row length is not a valid 7 bit encoded int."},
      {"a frame longer than the file",
       [&](auto& t, auto& e) { return t.ParseBytes(Bytes{0x09, 0x01}, {}, &e); },
       "Data table 'Corvel.DRTestUnit' row 1 (byte 0) declares 9 bytes but 1 remain."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataTableComponent component;
    DataTable<DRTestUnit>& fresh = *component.CreateDataTable<DRTestUnit>();
    LogCapture log;
    std::string error;
    // Zero for a fresh table. The allowance of one row below is for the case that first does a
    // successful read of its own.
    const int before = fresh.Count();
    EXPECT_FALSE(c.read(fresh, error));
    // Compared as a whole, unlike the searches for a fragment in the tests above, so a change of
    // wording fails here.
    EXPECT_EQ(error, c.expected);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected));
    EXPECT_LE(fresh.Count(), before + 1) << "no row of a failed read is added";
  }
}

// The rows are staged in an array sized from the first records' lengths: a file whose records
// turn much shorter further down holds far more rows than that, and every one still loads.
TEST_F(DataTableComponentTest, RecordsShorterThanTheFirstOnesAllLoad) {
  std::vector<Bytes> records;
  // These rows take over 200 bytes apiece, and the later ones about a dozen. An estimate made from
  // the start of the file is then far too low for 3000 rows.
  for (int id = 1; id <= 40; ++id) records.push_back(DRTestUnit::Encode(id, std::string(200, 'a' + id % 26), id));
  for (int id = 41; id <= 3000; ++id) records.push_back(DRTestUnit::Encode(id, std::to_string(id), -id));
  std::string error;
  ASSERT_TRUE(table->ParseBytes(Frame(records), {}, &error)) << error;
  ASSERT_EQ(table->Count(), 3000);
  // Row 7 uses the letter 'a' + 7 % 26, which is 'h'.
  EXPECT_EQ(table->GetDataRow(7)->Name(), std::string(200, 'h'));
  EXPECT_EQ(table->GetDataRow(2999)->Name(), "2999");
  EXPECT_EQ(table->GetDataRow(2999)->Power(), -2999);
  EXPECT_EQ(table->MinIdDataRow()->Id(), 1);
  EXPECT_EQ(table->MaxIdDataRow()->Id(), 3000);
  int expected = 1;
  // Walking the rows also checks that growing the storage kept them in file order.
  for (const DRTestUnit* row : table->GetAllDataRows()) EXPECT_EQ(row->Id(), expected++);

  // Rows that look into the kept bytes, with their ids out of order so they are indexed by id.
  DataTable<DRViewUnit>& views = *tables.CreateDataTable<DRViewUnit>();
  // Ids are multiples of 7, so they have gaps, and the swap below puts two of them out of order. A
  // row's place can then not be computed from its id.
  records.clear();
  for (int id = 1; id <= 40; ++id) records.push_back(DRTestUnit::Encode(id * 7, std::string(300, 'v'), 0));
  for (int id = 41; id <= 2000; ++id) records.push_back(DRTestUnit::Encode(id * 7, "n" + std::to_string(id), 0));
  // Exchanges id 42 with id 1901 * 7 = 13307. Lookups by id must follow the exchange, while the
  // walk in file order must show 13307 at position 5.
  std::swap(records[5], records[1900]);
  ASSERT_TRUE(views.ParseBytes(Frame(records), {}, &error)) << error;
  ASSERT_EQ(views.Count(), 2000);
  EXPECT_EQ(views.GetDataRow(6 * 7)->Name(), std::string(300, 'v'));
  EXPECT_EQ(views.GetDataRow(1901 * 7)->Name(), "n1901");
  EXPECT_EQ(views.GetDataRow(2000 * 7)->Name(), "n2000");
  std::vector<int> inFileOrder;
  for (const DRViewUnit* row : views.GetAllDataRows()) inFileOrder.push_back(row->Id());
  EXPECT_EQ(inFileOrder[5], 1901 * 7);
  EXPECT_EQ(views.MaxIdDataRow()->Id(), 2000 * 7);
}

// The other way round: records much longer than the first ones leave most of the estimated
// room unused, and the rows, moved into a fitting array, are still the ones the index finds.
TEST_F(DataTableComponentTest, RecordsLongerThanTheFirstOnesAllLoad) {
  DataTable<DRViewUnit>& views = *tables.CreateDataTable<DRViewUnit>();
  std::vector<Bytes> records;
  for (int id = 1; id <= 40; ++id) records.push_back(DRTestUnit::Encode(id * 3, "s" + std::to_string(id), 0));
  // The first 40 rows take only a few bytes and these 100 take about 2000, so an estimate from the
  // first ones expects far more rows than the 140 that come.
  for (int id = 41; id <= 140; ++id) records.push_back(DRTestUnit::Encode(id * 3, std::string(2000, 'a' + id % 26), 0));
  std::string error;
  ASSERT_TRUE(views.ParseBytes(Frame(records), {}, &error)) << error;
  ASSERT_EQ(views.Count(), 140);
  EXPECT_EQ(views.GetDataRow(1 * 3)->Name(), "s1");
  EXPECT_EQ(views.GetDataRow(40 * 3)->Name(), "s40");
  EXPECT_EQ(views.GetDataRow(140 * 3)->Name(), std::string(2000, 'a' + 140 % 26));
  // Compares addresses, not ids: the lowest and highest row pointers must refer to the final
  // array, not to the one the rows were moved out of.
  EXPECT_EQ(views.MinIdDataRow(), views.GetDataRow(3));
  EXPECT_EQ(views.MaxIdDataRow(), views.GetDataRow(140 * 3));
  int expected = 3;
  for (const DRViewUnit* row : views.GetAllDataRows()) {
    // Again by address, so the index and the walk must lead to the very same row objects.
    EXPECT_EQ(row, views.GetDataRow(expected));
    expected += 3;
  }
}

// Rows of an earlier read stay where they are when more rows are read into the table.
TEST_F(DataTableComponentTest, LaterReadsAddRowsWithoutMovingEarlierOnes) {
  ASSERT_TRUE(table->ParseBytes(Frame({DRTestUnit::Encode(5, "first", 1)})));
  // Callers may hold row pointers across reads; this one is compared again after 1000 more rows
  // and after a third read.
  const DRTestUnit* early = table->GetDataRow(5);
  std::vector<Bytes> many;
  // Ids run from 100000 to 1099000 in steps of 1000, wide gaps with nothing between them, as the
  // lookup of 777001 checks.
  for (int id = 100; id < 1100; ++id) many.push_back(DRTestUnit::Encode(id * 1000, "row" + std::to_string(id), id));
  ASSERT_TRUE(table->ParseBytes(Frame(many)));
  EXPECT_EQ(table->GetDataRow(5), early);
  EXPECT_EQ(early->Name(), "first");
  EXPECT_EQ(table->Count(), 1001);
  EXPECT_EQ(table->GetDataRow(777000)->Power(), 777);
  EXPECT_EQ(table->GetAllDataRows().front(), early);
  EXPECT_EQ(table->MaxIdDataRow()->Id(), 1099000);
  EXPECT_EQ(table->MinIdDataRow(), early);
  EXPECT_EQ(table->GetDataRow(777001), nullptr);
  // A third read whose lowest and highest ids sit inside it.
  ASSERT_TRUE(table->ParseBytes(
      Frame({DRTestUnit::Encode(4, "d", 4), DRTestUnit::Encode(2, "b", 2), DRTestUnit::Encode(2000000, "z", 9),
             DRTestUnit::Encode(3, "c", 3)})));
  // The new lowest id is second in its read and the new highest third, so looking at the first and
  // last row of a read would miss both.
  EXPECT_EQ(table->MinIdDataRow()->Id(), 2);
  EXPECT_EQ(table->MaxIdDataRow()->Id(), 2000000);
  EXPECT_EQ(table->GetAllDataRows().back()->Id(), 3);
  EXPECT_EQ(table->GetDataRow(5), early);
  table->RemoveAllDataRows();
  EXPECT_EQ(table->GetDataRow(5), nullptr);
  // After removal the stored lowest row must be forgotten too, not just the index.
  EXPECT_EQ(table->MinIdDataRow(), nullptr);
}

// The rows in file order are the reads' arrays one after another: an empty or failed read adds
// nothing to walk, and a first read numbered in a run gives its lowest and highest rows by place.
TEST_F(DataTableComponentTest, AllRowsWalkEveryReadInFileOrder) {
  auto ids = [&] {
    std::vector<int> found;
    for (const DRTestUnit* row : table->GetAllDataRows()) found.push_back(row->Id());
    return found;
  };
  EXPECT_TRUE(table->GetAllDataRows().empty());
  // On an empty table front and back give null, where a standard container would be undefined.
  EXPECT_EQ(table->GetAllDataRows().front(), nullptr);
  EXPECT_EQ(table->GetAllDataRows().back(), nullptr);
  EXPECT_TRUE(ids().empty());

  // Ids 7, 8, 9 follow each other without a gap, the case in which the lowest and highest rows are
  // simply the first and last.
  ASSERT_TRUE(table->ParseBytes(Frame({DRTestUnit::Encode(7, "a", 1), DRTestUnit::Encode(8, "b", 2),
                                       DRTestUnit::Encode(9, "c", 3)})));
  EXPECT_EQ(table->MinIdDataRow()->Id(), 7);
  EXPECT_EQ(table->MaxIdDataRow()->Id(), 9);
  // An empty input is a successful read of zero rows, not an error.
  ASSERT_TRUE(table->ParseBytes(Bytes{}));
  // Id 8 is already taken, so the whole read fails and id 30 from the same file must not appear
  // either.
  EXPECT_FALSE(table->ParseBytes(Frame({DRTestUnit::Encode(30, "x", 1), DRTestUnit::Encode(8, "taken", 1)})));
  // Breaks the run: 20 leaves a gap and 1 comes after larger ids, so the lowest row is now the
  // last one in file order.
  ASSERT_TRUE(table->ParseBytes(Frame({DRTestUnit::Encode(20, "d", 4), DRTestUnit::Encode(1, "e", 5)})));

  const std::vector<int> expected{7, 8, 9, 20, 1};
  EXPECT_EQ(ids(), expected);
  EXPECT_EQ(table->GetAllDataRows().size(), expected.size());
  EXPECT_EQ(table->GetAllDataRows().back()->Id(), 1);
  std::vector<int> viaVector, visited;
  // The range, its vector copy and the visitor are three ways to walk the same rows and must agree
  // on their order.
  for (const DRTestUnit* row : table->GetAllDataRows().ToVector()) viaVector.push_back(row->Id());
  table->ForEachDataRow([&](const IDataRow& row) { visited.push_back(row.Id()); });
  EXPECT_EQ(viaVector, expected);
  EXPECT_EQ(visited, expected);
  EXPECT_EQ(table->MinIdDataRow()->Id(), 1);
  EXPECT_EQ(table->MaxIdDataRow()->Id(), 20);
  EXPECT_EQ(table->GetDataRow([](const DRTestUnit& row) { return row.Power() == 4; })->Id(), 20);

  table->RemoveAllDataRows();
  EXPECT_TRUE(ids().empty());
  // A cleared table starts afresh: the new run 3, 4 must give its own lowest and highest ids, with
  // nothing left over from 1 and 20.
  ASSERT_TRUE(table->ParseBytes(Frame({DRTestUnit::Encode(3, "f", 1), DRTestUnit::Encode(4, "g", 2)})));
  EXPECT_EQ(ids(), (std::vector<int>{3, 4}));
  EXPECT_EQ(table->MinIdDataRow()->Id(), 3);
  EXPECT_EQ(table->MaxIdDataRow()->Id(), 4);
}

// The table keeps its own copy of what it parsed, for rows that look into it: the caller's
// buffer may go at once, and later reads do not move what earlier rows look into.
TEST(DataTableKeptInput, RowsOutliveTheBufferTheyWereParsedFrom) {
  DataTableComponent tables;
  DataTable<DRViewUnit>* table = tables.CreateDataTable<DRViewUnit>();
  {
    Bytes file = Frame({DRTestUnit::Encode(1, "warrior", 10), DRTestUnit::Encode(2, "archer", 20)});
    ASSERT_TRUE(table->ParseBytes(std::span<const std::uint8_t>(file)));
    // Overwriting the buffer before it is freed makes the test reliable. A row still looking into
    // it would read zeros, whereas freed memory might happen to keep the old text.
    file.assign(file.size(), 0);
  }
  {
    std::string text = "\t3\tthird\tblade\t30\n";
    ASSERT_TRUE(table->ParseData(text));
    // The same for text input, whose rows must look into the table's copy of the characters.
    text.assign(text.size(), 'x');
  }
  std::vector<Bytes> many;
  // Another 300 rows bring more kept input into the table; the views made earlier must not be
  // moved by it.
  for (int id = 100; id < 400; ++id) many.push_back(DRTestUnit::Encode(id, "row" + std::to_string(id), id));
  ASSERT_TRUE(table->ParseBytes(Frame(many)));
  EXPECT_EQ(table->GetDataRow(1)->Name(), "warrior");
  EXPECT_EQ(table->GetDataRow(2)->Name(), "archer");
  EXPECT_EQ(table->GetDataRow(3)->Name(), "blade");
  EXPECT_EQ(table->GetDataRow(399)->Name(), "row399");
  // A failed read keeps nothing of its own and leaves the earlier rows as they were.
  EXPECT_FALSE(table->ParseBytes(Frame({DRTestUnit::Encode(500, "new", 1), DRTestUnit::Encode(2, "again", 1)})));
  EXPECT_EQ(table->GetDataRow(500), nullptr);
  EXPECT_EQ(table->GetDataRow(2)->Name(), "archer");
  EXPECT_EQ(table->Count(), 303);
}

TEST(DataTableBaseTest, Reads7BitEncodedIntegers) {
  struct Case {
    Bytes bytes;
    std::optional<std::int32_t> value;
  };
  // The fifth byte supplies the top four bits: 0x0F sets them all and gives -1, while 0x07 leaves
  // the sign bit clear and gives the largest int. Six bytes are too many, and a lone 0x80
  // announces a byte that never comes.
  const Case cases[] = {
      {{0x00}, 0},
      {{0x7F}, 127},
      {{0x80, 0x01}, 128},
      {{0xAC, 0x02}, 300},
      {{0xC8, 0x01}, 200},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, -1},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, 2147483647},
      {{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, std::nullopt},
      {{0x80}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::size_t offset = 0;
    EXPECT_EQ(DataTableBase::Read7BitEncodedInt(c.bytes, offset), c.value) << "first byte " << (c.bytes.empty() ? -1 : c.bytes[0]);
    // The offset is checked only after a successful read, where it must stand just behind the
    // bytes used.
    if (c.value) {
      EXPECT_EQ(offset, c.bytes.size());
    }
  }
}

TEST(DataTableComponentRegistryTest, TablesAreMadeByRegisteredRowClassNameAndKeyedByName) {
  DataTableComponent tables;
  LogCapture log;
  // The row type is known here only by its registered string, yet the typed lookup below must find
  // the same table.
  DataTableBase* unnamed = tables.CreateDataTable("Corvel.DRTestUnit");
  DataTableBase* alt = tables.CreateDataTable("Corvel.DRTestUnit", "Alt");
  ASSERT_NE(unnamed, nullptr);
  ASSERT_NE(alt, nullptr);
  // A table's full name is the row name, a dot and the table's own name, so several tables can
  // share a row class.
  EXPECT_EQ(alt->fullName(), "Corvel.DRTestUnit.Alt");
  EXPECT_EQ(tables.GetDataTable<DRTestUnit>(), unnamed);
  EXPECT_EQ(tables.GetDataTable<DRTestUnit>("Alt"), alt);
  EXPECT_TRUE(tables.HasDataTable("Corvel.DRTestUnit", "Alt"));
  EXPECT_NE(DataRowRegistry::Create("Corvel.DRTestUnit"), nullptr);

  // A second table with the same row class and name is refused with null and an error, instead of
  // replacing the first.
  EXPECT_EQ(tables.CreateDataTable("Corvel.DRTestUnit"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "already exists"));
  EXPECT_EQ(tables.CreateDataTable("Corvel.DRNothing"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Corvel.DRNothing"));

  EXPECT_TRUE(tables.DestroyDataTable<DRTestUnit>("Alt"));
  EXPECT_FALSE(tables.HasDataTable<DRTestUnit>("Alt"));
  // Only the table named "Alt" was destroyed; the unnamed one of the same row class stays.
  EXPECT_EQ(tables.Count(), 1);
}

class DataTableReadTest : public ::testing::Test {
 protected:
  using Events = Testing::LoadEventRecorder<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>;
  // Declared first because the component and the recorder below are set up from it. Being
  // destroyed in reverse order, the recorder goes before the rig whose events it listens to.
  Testing::FrameworkTestRig rig;
  DataTableComponent* tables = rig.Add<DataTableComponent>();
  Events events{*rig.events};
  int requester = 0;
};

TEST_F(DataTableReadTest, BytesAssetsAreReadAsBinaryAndOthersAsText) {
  Bytes file = Frame({DRTestUnit::Encode(5, "healer", 50)});
  // Built from a pair of iterators so that zero bytes in the file are kept; a plain C string would
  // end at the first one.
  rig.WriteAsset("Assets/GameMain/DataTables/TestUnit.bytes", std::string(file.begin(), file.end()));
  rig.WriteAsset("Assets/GameMain/DataTables/TestUnit_Alt.txt", kUnitText);
  auto* binary = tables->CreateDataTable<DRTestUnit>();
  auto* text = tables->CreateDataTable<DRTestUnit>("Alt");
  // The ".bytes" ending selects the binary parser; the ".txt" asset below is read as text.
  binary->ReadData("Assets/GameMain/DataTables/TestUnit.bytes", &requester, 100);
  text->ReadData("Assets/GameMain/DataTables/TestUnit_Alt.txt", &requester);
  // ReadData only starts the load; rows appear once frames have run.
  EXPECT_EQ(binary->Count(), 0) << "read inside ReadData";

  rig.RunFrames(2);
  ASSERT_EQ(events.seen.size(), 2u);
  EXPECT_TRUE(events.seen[0].success);
  EXPECT_EQ(events.seen[0].assetName, "Assets/GameMain/DataTables/TestUnit.bytes");
  EXPECT_TRUE(UserDataIs(events.seen[0].userData, &requester));
  EXPECT_TRUE(events.seen[1].success);
  EXPECT_EQ(binary->GetDataRow(5)->Name(), "healer");
  EXPECT_EQ(text->Count(), 3);
}

TEST_F(DataTableReadTest, BadRowOrMissingAssetFiresTheFailureEvent) {
  // The id "x" of the second row is not a number, which makes the row parser throw.
  rig.WriteAsset("Assets/GameMain/DataTables/TestUnit.txt", "\t1\ta\tok\t1\n\tx\tb\tbad\t2\n");
  auto* table = tables->CreateDataTable<DRTestUnit>();
  auto* other = tables->CreateDataTable<DRTestUnit>("Other");
  LogCapture log;
  table->ReadData("Assets/GameMain/DataTables/TestUnit.txt", &requester);
  other->ReadData("Assets/GameMain/DataTables/Nowhere.bytes", &requester);
  rig.RunFrames(2);
  ASSERT_EQ(events.seen.size(), 2u);
  EXPECT_FALSE(events.seen[0].success);
  // The table's own error text, with row and line, has to arrive unchanged inside the event's
  // message.
  EXPECT_NE(events.seen[0].errorMessage.find("'Corvel.DRTestUnit' row 2 (line 2)"), std::string::npos)
      << events.seen[0].errorMessage;
  EXPECT_TRUE(UserDataIs(events.seen[0].userData, &requester));
  EXPECT_EQ(table->Count(), 0);
  EXPECT_FALSE(events.seen[1].success);
  EXPECT_EQ(events.seen[1].assetName, "Assets/GameMain/DataTables/Nowhere.bytes");
}

// A binary table's rows look into the loaded asset itself rather than a copy of it, and keep it
// alive after the resource cache lets it go and the file on disk changes.
TEST_F(DataTableReadTest, BinaryRowsLookIntoTheAssetAndKeepItAlive) {
  const std::string assetName = "Assets/GameMain/DataTables/ViewUnit.bytes";
  Bytes file = Frame({DRTestUnit::Encode(5, "healer", 50), DRTestUnit::Encode(6, "pendulum", 60)});
  rig.WriteAsset(assetName, std::string(file.begin(), file.end()));
  auto* table = tables->CreateDataTable<DRViewUnit>();
  table->ReadData(assetName, &requester);
  rig.RunFrames(2);
  ASSERT_EQ(table->Count(), 2);

  // A weak pointer watches the asset without keeping it alive, so it can tell whether the table
  // still holds it.
  std::weak_ptr<const Asset> held;
  {
    // The strong pointer lives only in this block; otherwise the test itself would keep the asset
    // alive and the checks below would prove nothing.
    const AssetPtr asset = rig.resource->LoadAssetNow(assetName);
    ASSERT_NE(asset, nullptr);
    held = asset;
    const std::uint8_t* first = asset->bytes().data();
    const auto* name = reinterpret_cast<const std::uint8_t*>(table->GetDataRow(6)->Name().data());
    // The name's address must lie within the asset's byte range, which rules out a copy even if
    // the text is equal.
    EXPECT_TRUE(name > first && name < first + asset->bytes().size()) << "the row's name is not in the asset";
  }
  rig.resource->ClearCache();
  // With the cache empty and the file changed, names read again from disk would come out
  // different.
  rig.WriteAsset(assetName, "changed");
  EXPECT_FALSE(held.expired()) << "the table let go of the bytes its rows look into";
  EXPECT_EQ(table->GetDataRow(5)->Name(), "healer");
  EXPECT_EQ(table->GetDataRow(6)->Name(), "pendulum");
  // Removing the rows must also release the bytes kept for them, as nothing looks into them any
  // more.
  table->RemoveAllDataRows();
  EXPECT_TRUE(held.expired()) << "the table still holds the asset after dropping its rows";
}

TEST_F(DataTableReadTest, TableDestroyedBeforeItsDataArrivesFailsSafely) {
  rig.WriteAsset("Assets/GameMain/DataTables/TestUnit.txt", kUnitText);
  auto* table = tables->CreateDataTable<DRTestUnit>();
  table->ReadData("Assets/GameMain/DataTables/TestUnit.txt");
  // The load is still pending, and from here on the table pointer is invalid. When the data
  // arrives, the request has to be answered with a failure event and not with a write into the
  // destroyed table.
  tables->DestroyDataTable(table);
  LogCapture log;
  rig.RunFrames(2);
  ASSERT_EQ(events.seen.size(), 1u);
  EXPECT_FALSE(events.seen[0].success);
  EXPECT_NE(events.seen[0].errorMessage.find("destroyed"), std::string::npos);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
