// NativePlayer: the engine's platform-side player class. Its one static field,
// "currentActivity", is the activity the game runs in, which platform libraries take as their
// first argument.
#pragma once
#include <memory>

#include "platform/services/INativeClass.h"
#include "platform/services/NativeObject.h"

namespace Corvel::Platform {

class NativePlayer : public INativeClass {
 public:
  static constexpr const char* ClassName = "com.corvel.engine.NativePlayer";
  static constexpr const char* ActivityField = "currentActivity";
  static constexpr const char* ActivityClassName = "com.corvel.engine.GameActivity";

  NativePlayer();
  NativeValue CallStatic(const std::string& method, const std::vector<NativeValue>& args,
                         NativeResultKind resultKind) override;
  NativeValue GetStatic(const std::string& field) override;
  // The one activity of the run.
  const std::shared_ptr<NativeObject>& activity() const { return activity_; }

 private:
  std::shared_ptr<NativeObject> activity_;
};

}  // namespace Corvel::Platform
