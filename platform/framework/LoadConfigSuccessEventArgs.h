// LoadConfigSuccessEventArgs: a config asset was read and parsed (asset name, duration, user data).
#pragma once
#include "platform/framework/LoadAssetSuccessEventArgs.h"

namespace Corvel::Platform::Framework {

class LoadConfigSuccessEventArgs : public LoadAssetSuccessEventArgs<LoadConfigSuccessEventArgs> {};

}  // namespace Corvel::Platform::Framework
