// InputScript: timed input for runs without a person. One command a line:
//   <frame> click <object path>   presses the named widget (its click handler) on that frame
//   <frame> tap <x> <y>           touches the screen at (x, y) virtual-screen pixels, y up from
//                                 the bottom, whatever the window's size
// "#" starts a comment. Frames count from 1: fixed 0.02 s steps headless, real frames in a
// window. A bad line is an error naming its line; the caller decides not to run such a script.
// As an engine system it applies each command before the event system reads the frame's input.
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

  // Parses script text; `source` names it in error texts ("<source>:<line>: ...").
  static InputScript Parse(const std::string& text, const std::string& source = "script");
  // Reads and parses a file; a missing, unreadable or non-regular file is an error of the script.
  static InputScript Load(const std::string& path);

  const std::vector<Command>& commands() const { return commands_; }
  // One text per bad line or unreadable file; empty when the whole script is good.
  const std::vector<std::string>& errors() const { return errors_; }
  int applied() const { return applied_; }

  int Order() const override { return -200; }
  void PreUpdate() override;

 private:
  std::vector<Command> commands_;
  std::vector<std::string> errors_;
  std::size_t next_ = 0;
  int applied_ = 0;
  void ApplyClick(const Command& command);
};

}  // namespace Corvel::Platform
