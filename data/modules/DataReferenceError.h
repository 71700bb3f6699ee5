// DataReferenceError: a row names an id that the table it points into lacks. what() keeps the
// lookup's own message ("Can not find SoundGroup id :9"); table() and rowId() tell which row
// named it, so the start-up can say where to mend the data.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/framework/DataTableBase.h"

namespace Corvel::Data {

class DataReferenceError : public std::runtime_error {
 public:
  DataReferenceError(const std::string& message, std::string_view table, int rowId)
      : std::runtime_error(message), table_(table), rowId_(rowId) {}

  const std::string& table() const { return table_; }
  int rowId() const { return rowId_; }

  // Runs the work of row `rowId` of `table`; a failed lookup inside it leaves as this error.
  template <typename Work>
  static void ForRow(std::string_view table, int rowId, Work&& work) {
    try {
      work();
    } catch (const DataReferenceError&) {
      throw;
    } catch (const std::runtime_error& e) {
      throw DataReferenceError(e.what(), table, rowId);
    }
  }

  // The table name of a loaded table: its row class name without "Corvel.DR".
  static std::string TableNameOf(const Platform::Framework::DataTableBase& table) {
    constexpr std::string_view prefix = "Corvel.DR";
    const std::string& rowClass = table.rowClassName();
    return rowClass.rfind(prefix, 0) == 0 ? rowClass.substr(prefix.size()) : rowClass;
  }

 private:
  std::string table_;
  int rowId_;
};

}  // namespace Corvel::Data
