// ReviewManager: the game's handle on the store's in-app review service, with its two steps:
// request the review flow, then launch it with the information the request gave. Each call
// returns an operation that completes in a later frame. Backed by the StoreReviewStandIn.
#pragma once
#include <memory>

#include "platform/services/ReviewInfo.h"
#include "platform/services/ReviewOperation.h"

namespace Corvel::Platform::Services {

class ReviewManager {
 public:
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewInfo info);
};

}  // namespace Corvel::Platform::Services
