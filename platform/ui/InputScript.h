// InputScript: timed input for runs without a person. One command a line:
//   <frame> click <object path>   presses the named widget (its click handler) on that frame
//   <frame> tap <x> <y>           touches the screen at (x, y) pixels, y up from the bottom
// "#" starts a comment. Bad lines are logged with their line number and skipped. As an engine
// system it applies each command before the event system reads the frame's input.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace Corvel::Platform {

class InputScript : public EngineSystem {
 public:
  struct Command {
    enum class Kind { Click, Tap };
    int frame = 0;
    Kind kind = Kind::Tap;
    std::string path;
    float x = 0, y = 0;
  };

  // Parses script text; `source` names it in log messages.
  static InputScript Parse(const std::string& text, const std::string& source = "script");
  // Reads and parses a file; an unreadable file is logged and gives an empty script.
  static InputScript Load(const std::string& path);

  const std::vector<Command>& commands() const { return commands_; }
  int applied() const { return applied_; }

  int Order() const override { return -200; }
  void PreUpdate() override;

 private:
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  int applied_ = 0;
  std::vector<Command> pendingClicks_;
  void ApplyClick(const Command& command);
};

}  // namespace Corvel::Platform
