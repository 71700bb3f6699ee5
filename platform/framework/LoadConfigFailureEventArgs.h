// LoadConfigFailureEventArgs: a config asset could not be read or parsed (asset name, error
// message, user data).
#pragma once
#include "platform/framework/LoadAssetFailureEventArgs.h"

namespace Corvel::Platform::Framework {

class LoadConfigFailureEventArgs : public LoadAssetFailureEventArgs<LoadConfigFailureEventArgs> {};

}  // namespace Corvel::Platform::Framework
