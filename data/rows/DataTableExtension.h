// DataTableExtension: the table-name rule, the load request of one table, and the text
// parsers for the values inside text table rows.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform::Framework {
class DataTableComponent;
}

namespace Corvel {

class DataTableExtension {
 public:
  static constexpr std::string_view DataRowClassPrefixName = "Corvel.DR";
  static constexpr char DataSplitSeparators = '\t';
  static constexpr char DataTrimSeparators = '"';

  // Row class and table name a data-table name stands for ("Unit_Alt" -> "Corvel.DRUnit", "Alt");
  // none for an empty name or one of three or more '_' pieces.
  struct TableNameParts {
    std::string rowClassName;
    std::string tableName;  // empty for an unnamed table
  };
  static std::optional<TableNameParts> SplitDataTableName(std::string_view dataTableName);

  // Creates the table and asks it to read "Assets/GameMain/DataTables/<name>.bytes" at priority 100.
  static void LoadDataTable(Platform::Framework::DataTableComponent& dataTableComponent, const std::string& dataTableName,
                            const std::string& dataTableAssetName, const Platform::UserData& userData);

  // Splits a text row at every TAB (empty columns count) and trims '"' from both ends of each;
  // the columns are views of `row`.
  static std::vector<std::string_view> SplitColumns(std::string_view row);

  // Value parsers of text columns; each throws DataRowError on text that does not parse.
  static int ParseInt32(std::string_view text);
  static float ParseSingle(std::string_view text);
  static bool ParseBoolean(std::string_view text);
  static std::vector<int> ParseInt32Array(std::string_view text);
  static std::vector<float> ParseSingleArray(std::string_view text);
  static Platform::Color ParseColor32(std::string_view text);
  static Platform::Color ParseColor(std::string_view text);
  static Platform::Vector2 ParseVector2(std::string_view text);
  static Platform::Vector3 ParseVector3(std::string_view text);
  static Platform::Rect ParseRect(std::string_view text);
};

}  // namespace Corvel
