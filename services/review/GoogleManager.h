// GoogleManager: asks the store's in-app review service for its rating dialog, in two ways: a
// routine that waits on each step (OpenReview) and a callback form (RequireRate). Both return
// at once; each call makes its own review manager. A failed request never launches the flow.
// The first manager to wake is Instance; a second one destroys its own object.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Corvel {

class GoogleManager : public Platform::Component {
 public:
  static inline GoogleManager* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void OpenReview();
  void RequireRate();

 private:
  Platform::Routine ReviewRoutine();
};

}  // namespace Corvel
