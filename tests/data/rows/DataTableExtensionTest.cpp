/*
 * Checks how a data table name is turned into a row class, a table name and an asset path, and
 * what happens when that fails. Each case writes a small Unit table into a new rig, asks for a
 * load and runs a few frames before looking at the recorded events, the tables and the log. A good
 * name ends in one success event and a filled table; a bad one ends in one warning, with no table
 * and no event.
 */
#include "data/rows/DataTableExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/DRUnit.h"
#include "platform/core/Log.h"
#include "platform/framework/LoadDataTableFailureEventArgs.h"
#include "platform/framework/LoadDataTableSuccessEventArgs.h"
#include "tests/data/modules/DataModuleTestRig.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Framework::LoadDataTableFailureEventArgs;
using Platform::Framework::LoadDataTableSuccessEventArgs;
using LoadEvents =
    Platform::Framework::Testing::LoadEventRecorder<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>;

// A Unit text row: id, four strings, then the fifteen numbers from Radius to Scale.
std::string UnitRow(int id) {
  // The leading tab leaves the first column empty, the one where a comment line has its "#". With
  // the id, four strings and fifteen numbers the row has 21 columns.
  std::string row = "\t" + std::to_string(id) + "\tName\tKEY\tDesc\tIcon";
  for (int i = 0; i < 15; ++i) row += "\t1";
  return row + "\n";
}

TEST(DataTableExtensionTest, LoadDataTableMakesTheRowClassTableAndReadsTheWholeNamesBytes) {
  struct Case {
    std::string dataTableName;
    std::string tableName;
    std::string assetName;
    int rowId;
  };
  // The part before the underscore picks the row class and the part after it names the table,
  // while the file keeps the whole name: Unit_Alt is a DRUnit table named "Alt", read from
  // Unit_Alt.bytes.
  const std::vector<Case> cases = {
      {"Unit", "", "Assets/GameMain/DataTables/Unit.bytes", 1},
      {"Unit_Alt", "Alt", "Assets/GameMain/DataTables/Unit_Alt.bytes", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataTableName);
    Data::Testing::DataModuleTestRig rig;
    rig.WriteTable(c.dataTableName, UnitRow(c.rowId));
    LoadEvents events(*rig.rig.events);
    // Only the address matters: it must come back with the event, which shows that the caller's
    // user data is passed through.
    int requester = 0;
    LogCapture log;
    // The asset name given is not used: the path is derived again from the table name.
    DataTableExtension::LoadDataTable(*rig.dataTable, c.dataTableName, "Assets/Elsewhere.txt",
                                      Platform::UserData(&requester));
    // The result is looked at only after these frames, as the load reports through an event and
    // not through a return value.
    rig.rig.RunFrames(3);

    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_TRUE(events.seen[0].success) << events.seen[0].errorMessage;
    EXPECT_EQ(events.seen[0].assetName, c.assetName);
    EXPECT_TRUE(Platform::UserDataIs(events.seen[0].userData, &requester));
    const auto* table = rig.dataTable->GetDataTable<DRUnit>(c.tableName);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Count(), 1);
    EXPECT_NE(table->GetDataRow(c.rowId), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  }
}

TEST(DataTableExtensionTest, InvalidNamesAndUnknownRowClassesWarnAndRequestNothing) {
  struct Case {
    std::string dataTableName;
    std::string warning;
  };
  // A name may have at most two parts, and an empty part counts: "Unit__X" splits into "Unit", ""
  // and "X" and is refused like "Unit_Alt_X". For "Nope_Alt" the warning names the class from the
  // first part alone.
  const std::vector<Case> cases = {
      {"", "Data table name is invalid."},
      {"Unit_Alt_X", "Data table name is invalid."},
      {"Unit__X", "Data table name is invalid."},
      {"Nope", "Can not get data row type with class name 'Corvel.DRNope'."},
      {"Nope_Alt", "Can not get data row type with class name 'Corvel.DRNope'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataTableName);
    Data::Testing::DataModuleTestRig rig;
    // The Unit file exists, so the names that begin with Unit are refused for their form and not
    // for want of a file.
    rig.WriteTable("Unit", UnitRow(1));
    LoadEvents events(*rig.rig.events);
    LogCapture log;
    DataTableExtension::LoadDataTable(*rig.dataTable, c.dataTableName, "", Platform::UserData{});
    rig.rig.RunFrames(3);

    EXPECT_EQ(rig.dataTable->Count(), 0);
    EXPECT_TRUE(events.seen.empty());
    std::vector<std::string> warnings;
    for (const auto& line : log.Lines())
      if (line.level == LogLevel::Warning) warnings.push_back(line.message);
    // Comparing the whole list demands exactly one warning, so a second one further along the same
    // path would fail too.
    EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
  }
}

}  // namespace
}  // namespace Corvel
