// MetaPagesRig: the booted game on its game scene (past the consent form), for the tests of the
// workshop, dungeon-event and research pages: opens forms by id, finds widgets by path, taps
// buttons, records fired events and reads the player's record.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/player/DataPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/EventHandler.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIForm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/EnumUIForm.h"
#include "shell/forms/UIExtension.h"
#include "tests/support/GameHarness.h"

namespace Corvel::Testing {

class MetaPagesRig : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Data::DataPlayer& Player() { return *GameEntry::Data->GetData<Data::DataPlayer>(); }
  Data::UserData& User() { return Player().userData; }
  template <typename T>
  T& Module() {
    return *GameEntry::Data->GetData<T>();
  }

  // Opens the form and runs a frame; null when it did not open.
  template <typename T>
  T* Open(EnumUIForm id, Platform::UserData userData = {}) {
    std::optional<int> serial = UIExtension::OpenUIForm(*GameEntry::UI, id, std::move(userData));
    if (!serial) return nullptr;
    game.RunFrames(1);
    Platform::Framework::UIForm* form = GameEntry::UI->GetUIForm(*serial);
    return form ? dynamic_cast<T*>(form->Logic()) : nullptr;
  }
  // The open form's logic, or null.
  template <typename T>
  T* Opened(EnumUIForm id) {
    return dynamic_cast<T*>(UIExtension::GetUIForm(*GameEntry::UI, id));
  }
  bool IsOpen(EnumUIForm id) { return UIExtension::HasUIForm(*GameEntry::UI, id); }
  void Close(EnumUIForm id);

  static Platform::Transform* At(Platform::Component& root, const std::string& path) {
    return root.gameObject().transform().Find(path);
  }
  template <typename T>
  static T* At(Platform::Component& root, const std::string& path) {
    Platform::Transform* found = At(root, path);
    return found != nullptr ? found->gameObject().GetComponent<T>() : nullptr;
  }
  // The error lines logged since the log was last cleared, one a line.
  std::string Errors();
  static std::string TextAt(Platform::Component& root, const std::string& path);
  static bool Shown(Platform::Component& root, const std::string& path);

  // Taps the object as a finger would, then runs a frame so fired events are handled.
  bool Tap(Platform::GameObject* object);
  bool Tap(Platform::Component& root, const std::string& path);

  // Calls `seen` with every event of type E fired from now on.
  template <typename E>
  void Watch(std::function<void(const E&)> seen) {
    keys_.emplace_back();
    Platform::Framework::EventHandler handler(&keys_.back(), [seen](const void*, Platform::Framework::GameEventArgs& e) {
      if (auto* ne = dynamic_cast<E*>(&e)) seen(*ne);
    });
    GameEntry::Event->Subscribe(E::EventId(), handler);
    watched_.push_back({E::EventId(), handler});
  }
  // Counts events of type E from now on.
  template <typename E>
  int* Count() {
    counters_.push_back(0);
    int* counter = &counters_.back();
    Watch<E>([counter](const E&) { ++*counter; });
    return counter;
  }

  GameHarness game;

 private:
  std::deque<int> keys_;
  std::deque<int> counters_;
  std::vector<std::pair<int, Platform::Framework::EventHandler>> watched_;
};

}  // namespace Corvel::Testing
