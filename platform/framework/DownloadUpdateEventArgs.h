// DownloadUpdateEventArgs: more of a download arrived (at most one per frame).
#pragma once
#include "platform/framework/DownloadEventArgs.h"

namespace Corvel::Platform::Framework {

class DownloadUpdateEventArgs : public DownloadEventArgs<DownloadUpdateEventArgs> {};

}  // namespace Corvel::Platform::Framework
