/*
 * Runs the in-app review in two steps, a request and then a launch that needs the request's
 * result. OpenReview does this in a coroutine that polls each operation, RequireRate in a
 * completion callback.
 */
#include "services/review/GoogleManager.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/ReviewManager.h"

namespace Corvel {
CORVEL_REGISTER_COMPONENT(GoogleManager)

using Platform::Log;
using Platform::Services::ReviewManager;
using Platform::Services::ReviewOperation;

void GoogleManager::Awake() {
  if (Instance == nullptr) {
    Instance = this;
    return;
  }
  // Destroys the whole game object, so other components on it go too.
  if (Instance != this) gameObject().world().Destroy(&gameObject());
}

void GoogleManager::OnDestroy() {
  // A duplicate being destroyed fails this test and leaves the first manager registered.
  if (Instance == this) Instance = nullptr;
}

void GoogleManager::OpenReview() { StartRoutine(ReviewRoutine()); }

Platform::Routine GoogleManager::ReviewRoutine() {
  // Held by the coroutine frame, so the manager lives through both waits.
  auto reviewManager = std::make_shared<ReviewManager>();
  std::shared_ptr<ReviewOperation> requestFlowOperation = reviewManager->RequestReviewFlow();
  Log::Info("requestFlowOperation Start");
  // The waits hold plain pointers: the frame's shared pointers keep the operations alive.
  ReviewOperation* request = requestFlowOperation.get();
  // Suspends the routine until the operation is done; its error and result are read only after
  // that.
  co_await Platform::WaitUntil{[request] { return request->IsDone(); }};
  if (requestFlowOperation->Error() != 0) {
    Log::Warning("requestFlowOperation Error:{0}", requestFlowOperation->Error());
    co_return;
  }
  std::shared_ptr<ReviewOperation> launchFlowOperation =
      reviewManager->LaunchReviewFlow(requestFlowOperation->GetResult());
  Log::Info("launchFlowOperation Start");
  ReviewOperation* launch = launchFlowOperation.get();
  co_await Platform::WaitUntil{[launch] { return launch->IsDone(); }};
  Log::Info("launchFlowOperation Complete");
  if (launchFlowOperation->Error() == 0) Log::Info("launchFlowOperation Ok");
  else Log::Warning("launchFlowOperation Error:{0}", launchFlowOperation->Error());
}

void GoogleManager::RequireRate() {
  auto reviewManager = std::make_shared<ReviewManager>();
  std::shared_ptr<ReviewOperation> request = reviewManager->RequestReviewFlow();
  Log::Info("playReviewInfoAsyncOperation start");
  // The operation holds this callback, so it must not hold the operation back.
  std::weak_ptr<ReviewOperation> weakRequest = request;
  // The callback shares ownership of the review manager, because the local pointer is gone once
  // RequireRate returns and the launch still needs it.
  request->OnCompleted([reviewManager, weakRequest] {
    auto completed = weakRequest.lock();
    if (!completed) return;
    Log::Info("playReviewInfoAsyncOperation complete");
    if (completed->Error() == 0) {
      reviewManager->LaunchReviewFlow(completed->GetResult());
      // Refers to the request alone; the launch's own outcome isn't waited for here.
      Log::Info("playReviewInfoAsyncOperation NoError");
    } else {
      Log::Warning("playReviewInfoAsyncOperation Error:{0}", completed->Error());
    }
  });
}

}  // namespace Corvel
