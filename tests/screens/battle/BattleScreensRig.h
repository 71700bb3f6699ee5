// BattleScreensRig: the booted game of BattleRig (consent accepted, level procedure running,
// main form open, seeded) with what the battle-screen tests need besides: open a form by id and
// get its logic, click its widgets, fire events and let them dispatch, and a tape of the
// screen events fired, one line each ("Name payload...", BIorF amounts by their float part).
#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIForm.h"
#include "platform/ui/Button.h"
#include "screens/battle/RewardedVideoOffer.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/EnumUIForm.h"
#include "shell/forms/UIExtension.h"
#include "tests/battle/BattleRig.h"

namespace Corvel::Testing {

class BattleScreensRig {
 public:
  explicit BattleScreensRig(BattleRig::Options options = {}) : rig(options) {}
  ~BattleScreensRig() {
    StopTape();
    RewardedVideoOffer::Reset();
  }

  // Opens the form and runs a frame; null when it did not open.
  template <typename T>
  T* Open(EnumUIForm id, Platform::UserData userData = {}) {
    std::optional<int> serial = UIExtension::OpenUIForm(*GameEntry::UI, id, std::move(userData));
    if (!serial) return nullptr;
    rig.RunFrames(1);
    return Form<T>(id);
  }
  template <typename T>
  static T* Form(EnumUIForm id) {
    return dynamic_cast<T*>(UIExtension::GetUIForm(*GameEntry::UI, id));
  }
  static bool IsOpen(EnumUIForm id) { return UIExtension::HasUIForm(*GameEntry::UI, id); }

  bool Click(Platform::Button* button) { return button != nullptr && rig.game().Click(button->gameObject()); }
  // Fires and lets the event component deliver it (one frame).
  void Fire(Platform::Framework::GameEventArgs* e) {
    GameEntry::Event->Fire(this, e);
    rig.RunFrames(1);
  }
  void RunFrames(int n) { rig.RunFrames(n); }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) { return rig.RunUntil(done, maxFrames); }
  Data::DataPlayer& player() { return rig.player(); }
  Data::UserData& user() { return rig.player().userData; }

  // Records every event of this type from now on, under `name`.
  template <typename TEvent>
  void Tape(const char* name) {
    TapeOne<TEvent>(name);
  }
  // Lines of the tape that start with `name` ("" for all), in firing order.
  std::vector<std::string> Taped(const std::string& name = "") const {
    std::vector<std::string> lines;
    for (const std::string& line : tape_)
      if (name.empty() || line == name || line.rfind(name + " ", 0) == 0) lines.push_back(line);
    return lines;
  }
  void ClearTape() { tape_.clear(); }

  BattleRig rig;

 private:
  template <typename T>
  static std::string FieldText(const T& value) {
    if constexpr (std::is_same_v<T, BIorF>) {
      return fmt::format("{}", value.f);
    } else if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
      return fmt::format("{}", value);
    } else {
      return "-";
    }
  }
  template <typename TEvent>
  void TapeOne(const char* name) {
    Platform::Framework::EventHandler handler(&tape_, [this, name](const void*, Platform::Framework::GameEventArgs& e) {
      auto* typed = dynamic_cast<TEvent*>(&e);
      if (typed == nullptr) return;
      std::string line = name;
      std::apply([&](const auto&... field) { ((line += " " + FieldText(field)), ...); }, typed->Payload());
      tape_.push_back(line);
    });
    GameEntry::Event->Subscribe(TEvent::EventId(), handler);
    subscriptions_.emplace_back(TEvent::EventId(), handler);
  }
  void StopTape() {
    if (GameEntry::Event != nullptr)
      for (const auto& [id, handler] : subscriptions_)
        if (GameEntry::Event->Check(id, handler)) GameEntry::Event->Unsubscribe(id, handler);
    subscriptions_.clear();
  }

  std::vector<std::string> tape_;
  std::vector<std::pair<int, Platform::Framework::EventHandler>> subscriptions_;
};

}  // namespace Corvel::Testing
