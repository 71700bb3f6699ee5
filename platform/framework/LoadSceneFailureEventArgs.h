// LoadSceneFailureEventArgs: a scene could not be loaded (scene asset name, error message, user data).
#pragma once
#include "platform/framework/LoadAssetFailureEventArgs.h"

namespace Corvel::Platform::Framework {

class LoadSceneFailureEventArgs : public LoadAssetFailureEventArgs<LoadSceneFailureEventArgs> {};

}  // namespace Corvel::Platform::Framework
