// LoadDataTableSuccessEventArgs: a data table asset was read and parsed (asset name, duration, user data).
#pragma once
#include "platform/framework/LoadAssetSuccessEventArgs.h"

namespace Corvel::Platform::Framework {

class LoadDataTableSuccessEventArgs : public LoadAssetSuccessEventArgs<LoadDataTableSuccessEventArgs> {};

}  // namespace Corvel::Platform::Framework
