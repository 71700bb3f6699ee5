// LoadDataTableFailureEventArgs: a data table asset could not be read or parsed (asset name, error
// message, user data).
#pragma once
#include "platform/framework/LoadAssetFailureEventArgs.h"

namespace Corvel::Platform::Framework {

class LoadDataTableFailureEventArgs : public LoadAssetFailureEventArgs<LoadDataTableFailureEventArgs> {};

}  // namespace Corvel::Platform::Framework
