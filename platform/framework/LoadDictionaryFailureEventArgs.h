// LoadDictionaryFailureEventArgs: a dictionary asset could not be read or parsed (asset name, error
// message, user data).
#pragma once
#include "platform/framework/LoadAssetFailureEventArgs.h"

namespace Corvel::Platform::Framework {

class LoadDictionaryFailureEventArgs : public LoadAssetFailureEventArgs<LoadDictionaryFailureEventArgs> {};

}  // namespace Corvel::Platform::Framework
