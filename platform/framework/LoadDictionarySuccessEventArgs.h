// LoadDictionarySuccessEventArgs: a dictionary asset was read and parsed (asset name, duration, user data).
#pragma once
#include "platform/framework/LoadAssetSuccessEventArgs.h"

namespace Corvel::Platform::Framework {

class LoadDictionarySuccessEventArgs : public LoadAssetSuccessEventArgs<LoadDictionarySuccessEventArgs> {};

}  // namespace Corvel::Platform::Framework
