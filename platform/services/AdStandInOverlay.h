// AdStandInOverlay: what the in-process platform library shows in a window while a full-screen
// ad "plays": a dark screen-wide panel with the ad kind, its placement, a countdown and a Close
// button, drawn by the UI layer above every form. It counts down in real time (screens may set
// the time scale to 0 during a video), then reports that the ad played to its end; Close
// reports an early close. Either way it reports once and removes itself. Destroyed by anything
// else (a world going away), it reports an early close, so a pending video never hangs.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace Corvel::Platform {

class Text;
class World;

class AdStandInOverlay : public Component {
 public:
  // closedEarly: the player closed it before the countdown ended.
  using Finished = std::function<void(bool closedEarly)>;

  static constexpr const char* ObjectName = "PlatformAdStandInOverlay";
  static constexpr const char* CloseButtonPath = "Panel/Close";

  static AdStandInOverlay* Show(World& world, const std::string& title, const std::string& placement, float seconds,
                                Finished finished);

  float remainingSeconds() const { return remaining_; }
  // What the Close button does.
  void Close();
  void Update() override;
  void OnDestroy() override;

 private:
  void Finish(bool closedEarly, bool destroyObject = true);
  void Refresh();

  std::string placement_;
  float remaining_ = 0;
  Finished finished_;
  Text* countdown_ = nullptr;
  bool done_ = false;
};

}  // namespace Corvel::Platform
