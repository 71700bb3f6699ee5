// CurlTransfer: runs one HttpRequest to its end with libcurl on the calling thread. Certificate
// and host checks are always on, curl's verbose output is never turned on, redirects stay on
// http and https. A download streams into "<path>.download"; when resuming, the kept bytes are
// asked for as a range, and an answer that ignores the range starts the file over. The file is
// renamed into place only after a complete, successful answer.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace Corvel::Platform::Net {

class CurlTransfer {
 public:
  // (bytes received so far, total expected or 0 when unknown); called on the transfer's thread.
  using ProgressSink = std::function<void(std::int64_t received, std::int64_t total)>;

  static constexpr const char* kPartialSuffix = ".download";

  // Raising `cancel` makes the transfer end soon with HttpResult::Cancelled.
  static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& cancel,
                              const ProgressSink& progress = {});
};

}  // namespace Corvel::Platform::Net
