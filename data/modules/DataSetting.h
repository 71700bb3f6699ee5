// DataSetting: a data module with no tables; it stands in the order for the settings and is
// ready at once.
#pragma once
#include "data/modules/DataBase.h"

namespace Corvel::Data {

class DataSetting : public DataBase {};

}  // namespace Corvel::Data
