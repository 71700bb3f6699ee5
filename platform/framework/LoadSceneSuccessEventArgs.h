// LoadSceneSuccessEventArgs: a scene was loaded and its roots are active (scene asset name,
// duration, user data).
#pragma once
#include "platform/framework/LoadAssetSuccessEventArgs.h"

namespace Corvel::Platform::Framework {

class LoadSceneSuccessEventArgs : public LoadAssetSuccessEventArgs<LoadSceneSuccessEventArgs> {};

}  // namespace Corvel::Platform::Framework
