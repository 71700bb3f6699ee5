#include "platform/services/ReviewManager.h"

#include "platform/services/StoreReviewStandIn.h"

namespace Corvel::Platform::Services {

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
  return StoreReviewStandIn::Instance().RequestReviewFlow();
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(ReviewInfo info) {
  return StoreReviewStandIn::Instance().LaunchReviewFlow(info);
}

}  // namespace Corvel::Platform::Services
