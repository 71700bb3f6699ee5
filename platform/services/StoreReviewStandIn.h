// StoreReviewStandIn: the store's review service on this machine. A request completes after
// `frameDelay` frames with `requestError` (0 gives review information); a launch completes
// after as many frames with `launchError`, and a launch with information that no successful
// request gave fails with kInvalidRequest. Every call is recorded, and a completed launch
// without error counts as the review shown. Operations complete in the engine's Update phase
// (the stand-in joins the current engine's systems on the first call); tests script and reset it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/services/ReviewInfo.h"
#include "platform/services/ReviewOperation.h"

namespace Corvel::Platform::Services {

class StoreReviewStandIn : public EngineSystem {
 public:
  static constexpr int kInvalidRequest = -2;

  struct Script {
    int frameDelay = 3;
    int requestError = 0;
    int launchError = 0;
  };

  static StoreReviewStandIn& Instance();

  void SetScript(Script script) { script_ = script; }
  const Script& script() const { return script_; }
  // Back to the default script, no calls and nothing under way.
  void Reset();

  // "requestReviewFlow" and "launchReviewFlow", in call order.
  const std::vector<std::string>& calls() const { return calls_; }
  int reviewsShown() const { return reviewsShown_; }

  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewInfo info);

  void Update() override;

 private:
  struct Pending {
    std::shared_ptr<ReviewOperation> operation;
    int dueFrame;
    int error;
    ReviewInfo result;
    bool isLaunch;
  };
  void Queue(std::shared_ptr<ReviewOperation> operation, int error, ReviewInfo result, bool isLaunch);

  Script script_;
  std::vector<std::string> calls_;
  std::vector<Pending> pending_;
  std::vector<int> grantedInfos_;
  int nextInfoId_ = 1;
  int reviewsShown_ = 0;
};

}  // namespace Corvel::Platform::Services
