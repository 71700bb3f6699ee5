// DownloadSuccessEventArgs: a download is complete and in place at its path.
#pragma once
#include "platform/framework/DownloadEventArgs.h"

namespace Corvel::Platform::Framework {

class DownloadSuccessEventArgs : public DownloadEventArgs<DownloadSuccessEventArgs> {};

}  // namespace Corvel::Platform::Framework
