/*
 * Simulates the store's two review steps. Each call records its name, fixes its error code at once
 * and queues an operation, which Update completes when the frame count reaches its due frame.
 * Requests grant ids that launches are checked against.
 */
#include "platform/services/StoreReviewStandIn.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Corvel::Platform::Services {

StoreReviewStandIn& StoreReviewStandIn::Instance() {
  static StoreReviewStandIn standIn;
  return standIn;
}

void StoreReviewStandIn::Reset() {
  script_ = Script{};
  calls_.clear();
  pending_.clear();
  grantedInfos_.clear();
  reviewsShown_ = 0;
}

std::shared_ptr<ReviewOperation> StoreReviewStandIn::RequestReviewFlow() {
  calls_.push_back("requestReviewFlow");
  auto operation = std::make_shared<ReviewOperation>();
  ReviewInfo info;
  if (script_.requestError == 0) {
    // Reset does not restart the ids, so information granted before a reset stays invalid
    // afterwards.
    info.id = nextInfoId_++;
    grantedInfos_.push_back(info.id);
  }
  Queue(operation, script_.requestError, info, false);
  return operation;
}

std::shared_ptr<ReviewOperation> StoreReviewStandIn::LaunchReviewFlow(ReviewInfo info) {
  calls_.push_back("launchReviewFlow");
  auto operation = std::make_shared<ReviewOperation>();
  // A launch does not use up the grant, and id 0 is never granted, so the empty information of a
  // failed request is refused.
  bool granted = std::find(grantedInfos_.begin(), grantedInfos_.end(), info.id) != grantedInfos_.end();
  Queue(operation, granted ? script_.launchError : kInvalidRequest, {}, true);
  return operation;
}

void StoreReviewStandIn::Queue(std::shared_ptr<ReviewOperation> operation, int error, ReviewInfo result, bool isLaunch) {
  if (Engine* engine = Engine::Current()) engine->AddSystem(this);
  // With a delay of 3, a call in frame 10 is due in frame 13; a delay of 0 still waits one frame.
  pending_.push_back({std::move(operation), Time::frameCount() + std::max(1, script_.frameDelay), error, result, isLaunch});
}

void StoreReviewStandIn::Update() {
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (Time::frameCount() >= it->dueFrame) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& step : due) {
    if (step.isLaunch && step.error == 0) ++reviewsShown_;
    step.operation->Complete(step.error, step.result);
  }
}

}  // namespace Corvel::Platform::Services
