// MetaScreensRig: the whole game booted headless past consent onto the game scene, for the tests
// of the pages between battles: the standing overlays and the start-up bar are out of the way,
// the clock is a manual one (set to a given local date), the stand-in platform library answers
// videos, and the log is cleared. Forms are opened by id and driven by clicks on their children.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/player/DataPlayer.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/GameEventArgs.h"
#include "shell/forms/EnumUIForm.h"
#include "shell/forms/UGuiForm.h"
#include "tests/support/GameHarness.h"

namespace Corvel::Testing {

class MetaScreensRig {
 public:
  // A local date and time the rig's clock starts at: the 15th, so day-of-month resets do not
  // collide with a new record's minimum dates (the 1st).
  static Platform::DateTime DefaultNow() { return Platform::DateTime(2024, 5, 15, 12, 0, 0, Platform::DateTimeKind::Local); }

  explicit MetaScreensRig(GameHarness::Options options = {}, Platform::DateTime now = DefaultNow());
  ~MetaScreensRig();

  // False (with the procedure named) when the game did not reach the game scene.
  bool Booted() const { return booted_; }
  GameHarness& game() { return *game_; }
  Platform::ManualClock& clock() { return clock_; }
  Data::DataPlayer& player();

  // Opens a form and runs a frame; the form's logic of that type, or null.
  template <typename T>
  T* Open(EnumUIForm id, Platform::UserData userData = {}) {
    return dynamic_cast<T*>(OpenForm(id, std::move(userData)));
  }
  UGuiForm* OpenForm(EnumUIForm id, Platform::UserData userData = {});
  bool IsOpen(EnumUIForm id) const;
  void Close(EnumUIForm id);

  // Presses the child at `path` (from `root`) as a tap would; false when it is missing or inactive.
  bool Click(Platform::GameObject& root, const std::string& path);
  static Platform::GameObject* Child(Platform::GameObject& root, const std::string& path);
  void RunFrames(int n = 1) { game_->RunFrames(n); }
  // Runs until every items fly opened so far has landed and its last counter events are out;
  // false when one is still flying after 10 s.
  bool LandFlies();

  // Counts the events of this id dispatched from now on.
  void Record(int eventId);
  int Count(int eventId) const;

  // The stored record, read back from the save file.
  Data::UserData SavedRecord() const;

 private:
  void OnRecorded(const void* sender, Platform::Framework::GameEventArgs& e);

  Platform::ManualClock clock_;
  std::unique_ptr<GameHarness> game_;
  bool booted_ = false;
  std::vector<int> recorded_;
  std::vector<int> fired_;
};

}  // namespace Corvel::Testing
