/*
 * Checks the conversion of data tables between tab-separated text and the binary form, where each
 * record follows its own length. Small tables written in the tests cover the parsing rules, the
 * error messages and what text can not express. The shipped tables are then run through both the
 * converter and the game's own table reader, and must agree in rows, order and ids. Those last
 * tests read the text from the source tree and the binary files from the built package, so the
 * package has to be built first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/rows/DRShop.h"
#include "data/rows/DRSoundGroup.h"
#include "data/rows/DRWorkshop.h"
#include "data/rows/BinaryReaderExtension.h"
#include "data/rows/DataRowCatalog.h"
#include "data/rows/DataTableFile.h"
#include "platform/framework/DataRowRegistry.h"
#include "platform/framework/DataTableBase.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel {
namespace {

using Platform::Framework::Testing::TempDir;

// The error text of `action`, or "" when it did not throw.
template <typename F>
std::string ErrorOf(F action) {
  // Only std::runtime_error is caught; another kind of exception leaves the helper and fails the
  // test. The empty result for no error can not match an expected message, so input that is
  // wrongly accepted fails as well.
  try {
    action();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(DataTableFileTest, TextRulesSkipEmptyAndCommentLinesAcrossAllLineEnds) {
  // The byte order mark stands before the "#", so the header is skipped as a comment only if the
  // mark is removed first. The lines end in CR LF, CR alone, LF alone and, for the last, nothing.
  // Two rows remain, ids 1 and 2, since the line with id 9 is a comment.
  const std::string text =
      "\xEF\xBB\xBF#\tId\t\tName\tSoundAgentCount\tAvoid\tMute\tVolume\r\n"
      "\r\n"
      "\t1\t\tMusic\t1\tFalse\tFalse\t1\r"
      "#\t9\t\tCommented\t1\tFalse\tFalse\t1\n"
      "\n"
      "\t2\t\t\"Sound\"\t4\ttrue\tFALSE\t0.75";
  auto rows = DataTableFile::ParseText("SoundGroup", text);
  ASSERT_EQ(rows.size(), 2u);
  // The unchecked cast relies on the table name: rows parsed as SoundGroup are DRSoundGroup
  // objects.
  const auto& sound = static_cast<const DRSoundGroup&>(*rows[1]);
  EXPECT_EQ(sound.Id(), 2);
  EXPECT_EQ(sound.Name(), "Sound");
  EXPECT_TRUE(sound.AvoidBeingReplacedBySamePriority());
  EXPECT_FLOAT_EQ(sound.Volume(), 0.75f);
}

// Each line goes from text to rows to bytes and back to rows. Comparing the bytes and the text of
// both sets of rows catches a field that one direction writes and the other reads differently.
TEST(DataTableFileTest, TextAndBinaryFormsRoundTripForSkippedColumnsArraysAndVariants) {
  struct Case {
    const char* table;
    std::string line;
  };
  std::string workshop = "\t3\tskip\tATK\tskip\tTitle\tDesc\t1\t{0}%\t2\t100\t1.5\t1.1\t0\t50\t0.5";
  // The six added values run from 1.25 to 6.25, all different, so a getter that reads a
  // neighbouring column gives a wrong number. GetA(2) must return the fourth, 4.25.
  for (int i = 0; i < 6; ++i) workshop += "\t" + std::to_string(i + 1) + ".25";
  // SoundGroup_Alt has no layout of its own: the part before the underscore chooses the row class,
  // as it does when the game loads a table.
  const std::vector<Case> cases = {
      {"Workshop", workshop},
      {"Shop", "\t7\t\tGEMS\tGems\tBuy\tDesc\tgem\tshop_gem\t1000,1001\t20,-5\tcom.x.gems\t\t1\t+10%\t$0.99"},
      {"SoundGroup_Alt", "\t1\t\tMusic\t1\tFalse\tTrue\t0.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    auto rows = DataTableFile::ParseText(c.table, c.line + "\n");
    auto bytes = DataTableFile::ToBytes(rows);
    auto back = DataTableFile::ParseBytes(c.table, bytes);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(DataTableFile::ToBytes(back), bytes);
    EXPECT_EQ(DataTableFile::ToText(back), DataTableFile::ToText(rows));
  }
  // Skipped text columns come back empty; the binary row of Workshop holds the id and 18 fields.
  auto workshopRows = DataTableFile::ParseText("Workshop", workshop);
  EXPECT_EQ(workshopRows[0]->ToText().substr(0, 12), "\t3\t\tATK\t\tTit");
  EXPECT_EQ(static_cast<const DRWorkshop&>(*workshopRows[0]).GetA(2), 4.25f);
  auto shop =
      DataTableFile::ParseBytes("Shop", DataTableFile::ToBytes(DataTableFile::ParseText("Shop", cases[1].line)));
  EXPECT_THAT(static_cast<const DRShop&>(*shop[0]).ItemsNum(), testing::ElementsAre(20, -5));
}

TEST(DataTableFileTest, MalformedTextNamesTableLineAndColumn) {
  struct Case {
    const char* table;
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"Sound", "\t1\t\tClick\t10\t1\t1\n\n\t2\t\tBoom\tten\t1\t1\n",
       "Table 'Sound' line 3: column 4 (AssetId): 'ten' is not an integer."},
      {"Sound", "\t1\t\tClick\t10\t1\n", "Table 'Sound' line 1: row has 6 columns, 7 are needed"},
      {"SoundGroup", "\t1\t\tMusic\t1\tyes\tFalse\t1\n",
       "Table 'SoundGroup' line 1: column 5 (AvoidBeingReplacedBySamePriority)"},
      {"Episode", "\t1\t\tmap\ta\tb\n", "Table 'Episode' line 1: column 2 (EnermyIds)"},
      {"Sound", "\t\t\t\t\t\t\n", "Table 'Sound' line 1: column 1 (Id)"},
      {"Sound", "\t1\t\tClick\t10\t1\t1\n\t1\t\tAgain\t10\t1\t1\n",
       "Table 'Sound' line 2: id 1 is already used by line 1."},
      {"Sound", "\t1\t\tCl\xFFick\t10\t1\t1\n", "Table 'Sound' line 1: the text is not UTF-8."},
      {"Nope", "\t1\n", "Unknown table 'Nope'."},
      {"Unit_Alt_X", "\t1\n", "Unknown table 'Unit_Alt_X'."},
  };
  for (const auto& c : cases) {
    std::string error = ErrorOf([&] { DataTableFile::ParseText(c.table, c.text); });
    // Only the beginning is compared, as some messages go on with details not listed here. An
    // error shorter than the expected text still fails.
    EXPECT_EQ(error.substr(0, c.message.size()), c.message) << error;
  }
}

TEST(DataTableFileTest, MalformedBytesNameTableAndRecord) {
  auto good =
      DataTableFile::ToBytes(DataTableFile::ParseText("Sound", "\t1\t\tClick\t10\t1\t1\n\t2\t\tBoom\t11\t1\t1\n"));
  // The Click record takes one length byte and 10 bytes of content, so the second record starts at
  // byte 11. Boom is one letter shorter and declares 9 bytes; cutting two from the end leaves 7.
  std::vector<std::uint8_t> tooLong(good.begin(), good.end() - 2);
  // The leading 0x02 is the record length and matches the two bytes after it, so the outer check
  // passes and the error comes from the Name field.
  std::vector<std::uint8_t> shortRow = {0x02, 0x05, 0x03};  // id 5, then a 3-byte name with no bytes
  // A 32-bit value takes at most five bytes in this encoding, but here the fifth still has its
  // high bit set to announce another.
  std::vector<std::uint8_t> badLength = {0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
  EXPECT_EQ(ErrorOf([&] { DataTableFile::ParseBytes("Sound", tooLong); }),
            "Table 'Sound' record 2 (byte 11): the record declares 9 bytes but 7 remain.");
  const std::string shortRowPrefix = "Table 'Sound' record 1 (byte 0): field Name: ";
  EXPECT_EQ(ErrorOf([&] { DataTableFile::ParseBytes("Sound", shortRow); }).substr(0, shortRowPrefix.size()),
            shortRowPrefix);
  EXPECT_EQ(ErrorOf([&] { DataTableFile::ParseBytes("Sound", badLength); }),
            "Table 'Sound' record 1 (byte 0): the record length is not a valid 7 bit encoded int.");
}

// The declared length, not the point where the row parser stops, decides where the next record
// begins. Otherwise the padding byte 0xEE would be taken for the length of the second record.
TEST(DataTableFileTest, RecordLongerThanItsRowIsSkippedToTheDeclaredEnd) {
  auto rows = DataTableFile::ParseText("CardLevel", "\t1\t5\n\t2\t7\n");
  std::vector<std::uint8_t> first = rows[0]->ToBytes();
  first.push_back(0xEE);  // padding the row parser does not read
  // The length is written as a single byte, which is valid in this encoding only below 128. These
  // two short rows stay under that.
  std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(first.size())};
  bytes.insert(bytes.end(), first.begin(), first.end());
  std::vector<std::uint8_t> rest = rows[1]->ToBytes();
  bytes.push_back(static_cast<std::uint8_t>(rest.size()));
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  auto back = DataTableFile::ParseBytes("CardLevel", bytes);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1]->ToText(), "\t2\t7");
}

TEST(DataTableFileTest, WritesAndReadsFilesAndReportsMissingOnes) {
  TempDir dir;
  dir.Write("Level.txt", "\t1\tA,B\n\t2\tC\n");
  auto rows = DataTableFile::ReadTextFile("Level", dir.path() / "Level.txt");
  // The "out" directory does not exist yet, so writing has to create it.
  DataTableFile::WriteBytesFile(rows, dir.path() / "out" / "Level.bytes");
  EXPECT_EQ(DataTableFile::ToText(DataTableFile::ReadBytesFile("Level", dir.path() / "out" / "Level.bytes")),
            "\t1\tA,B\n\t2\tC\n");
  // No temporary file may be left beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out" / "Level.bytes.tmp"));
  std::string error = ErrorOf([&] { DataTableFile::ReadTextFile("Level", dir.path() / "missing.txt"); });
  EXPECT_NE(error.find("Can not read"), std::string::npos);
}

namespace fs = std::filesystem;

// CORVEL_SOURCE_DIR here and CORVEL_PACKAGE_DIR below are string macros that the build has to
// define for this test.
fs::path ShippedTableText(const std::string& table) {
  return fs::path(CORVEL_SOURCE_DIR) / "assets" / "GameMain" / "DataTables" / (table + ".txt");
}
fs::path CompiledTable(const std::string& table) {
  return fs::path(CORVEL_PACKAGE_DIR) / "GameMain" / "DataTables" / (table + ".bytes");
}

// The game's table reader (one array per read, flat id index) against the compiler's: every
// shipped table gives the same rows, in the same order, found by the same ids.
TEST(DataTableFileTest, EveryShippedTableLoadsToTheSameRowsInTheGame) {
  // The fixed count keeps the loop from passing on an empty or shortened catalog. Adding or
  // removing a catalog entry means changing this number.
  ASSERT_EQ(DataRowCatalog::Entries().size(), 33u);
  for (const auto& entry : DataRowCatalog::Entries()) {
    SCOPED_TRACE(entry.tableName);
    const DataTableFile::Rows expected = DataTableFile::ReadTextFile(entry.tableName, ShippedTableText(entry.tableName));
    const std::vector<std::uint8_t> bytes = DataTableFile::ReadFile(CompiledTable(entry.tableName));
    // Fails when a table's text was edited but the package was not built again.
    EXPECT_EQ(bytes, DataTableFile::ToBytes(expected)) << "the build's table is the compiled text";

    // The registry is shared by the whole process, so a row class may already have been registered
    // by an earlier test; it is added only when absent.
    if (!Platform::Framework::DataRowRegistry::Has(entry.rowClassName)) entry.registerRow();
    auto table = Platform::Framework::DataRowRegistry::Find(entry.rowClassName)->createTable(entry.rowClassName, "");
    std::string error;
    ASSERT_TRUE(table->ParseBytes(bytes, {}, &error)) << error;
    // Equal sizes are required before the walk below, which uses a running index into expected.
    ASSERT_EQ(table->Count(), static_cast<int>(expected.size()));
    std::size_t index = 0;
    table->ForEachDataRow([&](const Platform::Framework::IDataRow& row) {
      // Casting a reference throws std::bad_cast if the row is not a DataRow, so a wrong row type
      // can not slip through.
      const auto& loaded = dynamic_cast<const DataRow&>(row);
      EXPECT_EQ(loaded.ToBytes(), expected[index]->ToBytes()) << "row " << index;
      // Looking up the id must return this very object, compared by address. A duplicate id or a
      // wrong index entry would lead to another row.
      EXPECT_EQ(table->GetDataRowBase(loaded.Id()), &row);
      ++index;
    });
    // Shows that the walk reached every row; without it, a walk that stopped early would pass the
    // checks inside.
    EXPECT_EQ(index, expected.size());
  }
}

// Dump gives text that compile turns back into the very bytes it came from, for every table.
TEST(DataTableFileTest, DumpThenCompileGivesBackEveryShippedTableByteForByte) {
  for (const auto& entry : DataRowCatalog::Entries()) {
    SCOPED_TRACE(entry.tableName);
    const std::vector<std::uint8_t> bytes = DataTableFile::ReadFile(CompiledTable(entry.tableName));
    const std::string text = DataTableFile::DumpText(entry.tableName, bytes);
    // The round trip starts from bytes because they are what text must reproduce. Starting from
    // the shipped text would not work, as comment lines and skipped columns are not kept in the
    // bytes.
    EXPECT_EQ(DataTableFile::ToBytes(DataTableFile::ParseText(entry.tableName, text)), bytes);
  }
}

// A binary Scene table of one row (Name, AssetId, Procedure) written field by field.
std::vector<std::uint8_t> SceneTable(const std::string& name, const std::vector<std::uint8_t>& extra = {},
                                     bool longId = false) {
  // The row is built in its own writer first, because its length has to be written before it.
  BinaryWriterExtension row;
  if (longId) {
    // The low seven bits of 0x82 hold 2 and its high bit says that another byte follows; 0x00 adds
    // nothing, so the value is still 2. Writing it back takes one byte, so the original bytes
    // could not be restored from text.
    row.WriteByte(0x82);  // id 2 in two bytes: a form the compiler never writes
    row.WriteByte(0x00);
  } else {
    row.Write7BitEncodedInt32(2);
  }
  row.WriteString(name);
  row.Write7BitEncodedInt32(1);
  row.WriteString("ProcedureLevel");
  // The extra bytes count towards the record length below, so the record itself is well formed and
  // only its tail has no field to belong to.
  row.WriteBytes(extra);
  BinaryWriterExtension table;
  table.Write7BitEncodedInt32(static_cast<std::int32_t>(row.bytes().size()));
  table.WriteBytes(row.bytes());
  return table.TakeBytes();
}

// DumpText must refuse a value that ParseText would read back differently. A tab or line break
// would split the row, and quotes around a text are removed on reading, so a name that starts with
// one would not come back the same.
TEST(DataTableFileTest, DumpRefusesWhatTextCanNotHoldNamingTheField) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a tab", SceneTable("Ma\tin"), "Table 'Scene' record 1 (byte 0): field Name can not be written as text: it holds a tab."},
      {"a line feed", SceneTable("Ma\nin"), "field Name can not be written as text: it holds a line break."},
      {"a carriage return", SceneTable("Main\r"), "field Name can not be written as text: it holds a line break."},
      {"a leading quote", SceneTable("\"Main"), "field Name can not be written as text: it starts or ends with '\"'"},
      {"bytes that are not UTF-8", SceneTable("M\xffin"), "field Name can not be written as text: it is not UTF-8."},
      {"bytes after the last field", SceneTable("Main", {0xEE, 0xEE}),
       "Table 'Scene' record 1 (byte 0): the record has 2 bytes after its last field, which text can not hold."},
      {"a longer integer form", SceneTable("Main", {}, true),
       "field Id can not be written as text: its bytes are not in the form the compiler writes"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf([&] { DataTableFile::DumpText("Scene", c.bytes); });
    // The message is searched for anywhere in the error, since several cases list only the part
    // after the table and record.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
  // The same builder with a plain name dumps without error, so the refusals above come from the
  // altered bytes. The skipped column comes out as an empty cell between the id and the name.
  EXPECT_EQ(DataTableFile::DumpText("Scene", SceneTable("Main")), "\t2\t\tMain\t1\tProcedureLevel\n");
}

// The second row splits into "", 3, "", Me, nu, 4 and X, seven cells for six columns. The count is
// reported although "nu" now stands where the integer AssetId belongs, which points to the stray
// tab and not to a bad number.
TEST(DataTableFileTest, TextRowsWithMoreColumnsThanTheTableAreRefused) {
  // A tab typed inside the name shifts the procedure one column right.
  EXPECT_EQ(ErrorOf([] { DataTableFile::ParseText("Scene", "\t2\t\tMain\t1\tProcedureLevel\n\t3\t\tMe\tnu\t4\tX\n"); }),
            "Table 'Scene' line 2: the row has 7 columns but the table has 6.");
}

}  // namespace
}  // namespace Corvel
