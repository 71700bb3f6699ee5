// DownloadStartEventArgs: a download was queued.
#pragma once
#include "platform/framework/DownloadEventArgs.h"

namespace Corvel::Platform::Framework {

class DownloadStartEventArgs : public DownloadEventArgs<DownloadStartEventArgs> {};

}  // namespace Corvel::Platform::Framework
