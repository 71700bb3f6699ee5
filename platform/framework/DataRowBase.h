// DataRowBase: convenience base of row classes. Both parsers default to "this form is not
// supported" (logged, false), so a row class may implement only the form it ships in.
#pragma once
#include "platform/framework/IDataRow.h"

namespace Corvel::Platform::Framework {

class DataRowBase : public IDataRow {
 public:
  bool ParseDataRow(std::string_view dataRowString, const UserData& userData) override;
  bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const UserData& userData) override;
};

}  // namespace Corvel::Platform::Framework
