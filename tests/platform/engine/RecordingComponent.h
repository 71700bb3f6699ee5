// RecordingComponent: writes "<object>.<callback>" to a shared journal for every lifecycle call,
// so tests can check the order in which the engine runs them. Hooks let a test act inside a callback.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Corvel::Platform::Testing {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

class RecordingComponent : public Component {
 public:
  // Callback name -> action run after the journal line is written.
  std::map<std::string, std::function<void(RecordingComponent&)>> hooks;

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const std::string& callback) {
    Journal().push_back(gameObject().name() + "." + callback);
    if (auto it = hooks.find(callback); it != hooks.end()) it->second(*this);
  }
};

}  // namespace Corvel::Platform::Testing
