// ReviewOperation: one asynchronous step of the store's review service (requesting the review
// flow, or launching it). It completes in a later frame on the main thread; then IsDone is true,
// Error holds the error code (0: none) and GetResult the review information (requests only).
// Callbacks added with OnCompleted run once, at completion (at once when already complete).
#pragma once
#include <functional>
#include <vector>

#include "platform/services/ReviewInfo.h"

namespace Corvel::Platform::Services {

class ReviewOperation {
 public:
  bool IsDone() const { return done_; }
  int Error() const { return error_; }
  ReviewInfo GetResult() const { return result_; }
  void OnCompleted(std::function<void()> callback);

  // The service's side.
  void Complete(int error, ReviewInfo result);

 private:
  bool done_ = false;
  int error_ = 0;
  ReviewInfo result_;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace Corvel::Platform::Services
