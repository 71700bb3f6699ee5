// UnfilledRow: asks a row class for a row whose columns are left unset, because a reader is
// about to fill every one of them. Row classes that offer it save zeroing rows in bulk reads.
#pragma once

namespace Corvel::Platform::Framework {

struct UnfilledRow {
  explicit UnfilledRow() = default;
};

}  // namespace Corvel::Platform::Framework
