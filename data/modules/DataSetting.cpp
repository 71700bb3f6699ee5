/*
 * Registers the module, which overrides none of the load hooks.
 */
#include "data/modules/DataSetting.h"

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataSetting, "Corvel.Data.DataSetting")
}  // namespace Corvel::Data
