/*
 * Turns lines of text into a list of commands sorted by frame, then plays them into the event
 * system as frames pass. Load reads a file and hands its text to Parse, which collects errors
 * instead of stopping at the first, so one run reports all the bad lines. PreUpdate walks the
 * sorted list with next_, which only moves forward, so a script plays once. Clicks are resolved by
 * object path at the moment they are due, while taps carry screen coordinates.
 */
#include "platform/ui/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/StringUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"

namespace Corvel::Platform {

InputScript InputScript::Parse(const std::string& text, const std::string& source) {
  InputScript script;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const std::string& message) {
    script.errors_.push_back(fmt::format("{0}:{1}: {2}", source, lineNumber, message));
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    // The comment is cut off before anything is parsed, so an object path can not contain '#'. A
    // line holding only a comment becomes empty and is skipped, but still counts in the line
    // numbers.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::string trimmed = StringUtility::Trim(line);
    if (trimmed.empty()) continue;
    std::istringstream words(trimmed);
    std::string frameText, verb;
    words >> frameText >> verb;
    Command command;
    if (!StringUtility::TryParseInt(frameText, command.frame) || command.frame < 0) {
      fail(fmt::format("'{0}' is not a frame number (0 or more).", frameText));
      continue;
    }
    if (verb == "click") {
      std::string rest;
      // The path is the whole rest of the line, so it may contain spaces: '40 click Menu/Play
      // Button' gives 'Menu/Play Button'.
      std::getline(words, rest);
      command.kind = Command::Kind::Click;
      command.path = StringUtility::Trim(rest);
      if (command.path.empty()) {
        fail("click needs an object path, as in '40 click UIAgreementForm/popup_bg/Accept'.");
        continue;
      }
    } else if (verb == "tap") {
      std::string xText, yText, extra;
      words >> xText >> yText >> extra;
      command.kind = Command::Kind::Tap;
      // The third word is read only to refuse it: '40 tap 375 535 9' is an error rather than a tap
      // with the 9 dropped. Infinite and NaN coordinates are refused too.
      if (!StringUtility::TryParseFloat(xText, command.x) || !StringUtility::TryParseFloat(yText, command.y) ||
          !std::isfinite(command.x) || !std::isfinite(command.y) || !extra.empty()) {
        fail("tap needs two numbers, x and y in screen pixels, as in '40 tap 375 535'.");
        continue;
      }
    } else if (verb.empty()) {
      fail("a frame number needs a command after it (click or tap).");
      continue;
    } else {
      fail(fmt::format("unknown command '{0}' (click or tap).", verb));
      continue;
    }
    script.commands_.push_back(command);
  }
  // PreUpdate stops at the first command that is not yet due, so the list must ascend by frame.
  // The stable sort keeps commands of the same frame in the order they were written.
  std::stable_sort(script.commands_.begin(), script.commands_.end(),
                   [](const Command& a, const Command& b) { return a.frame < b.frame; });
  return script;
}

InputScript InputScript::Load(const std::string& path) {
  InputScript script;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    script.errors_.push_back(fmt::format("'{0}' does not exist.", path));
    return script;
  }
  if (std::filesystem::is_directory(status)) {
    script.errors_.push_back(fmt::format("'{0}' is a folder, not a script file.", path));
    return script;
  }
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  if (file) text << file.rdbuf();
  // Only the file stream is tested. Copying an empty file sets the fail bit on the text stream
  // instead, so an empty file parses as a script with no commands and no errors.
  if (!file || file.bad()) {
    script.errors_.push_back(fmt::format("'{0}' can not be read: {1}.", path, std::strerror(errno)));
    return script;
  }
  return Parse(text.str(), path);
}

void InputScript::ApplyClick(const Command& command) {
  World* world = World::Current();
  GameObject* target = world ? world->Find(command.path) : nullptr;
  EventSystem* events = EventSystem::current();
  if (target == nullptr) {
    Log::Warning("Input script: frame {0}: no active object '{1}'.", command.frame, command.path);
    return;
  }
  if (events == nullptr) {
    Log::Warning("Input script: frame {0}: no event system to click '{1}'.", command.frame, command.path);
    return;
  }
  // Counts only clicks that the event system reports as done; the failures above are logged and
  // not counted.
  if (events->ClickObject(*target)) ++applied_;
}

void InputScript::PreUpdate() {
  // Frames are counted from 1: the first Tick is frame 1.
  int frame = Time::frameCount();
  // Using <= lets commands catch up when their frame has already passed: one written for frame 0
  // runs at the first update. The index advances before the command is applied, so a failed
  // command is not tried again.
  while (next_ < commands_.size() && commands_[next_].frame <= frame) {
    const Command& command = commands_[next_++];
    if (command.kind == Command::Kind::Tap) {
      // Handed to the event system at once, so the tap lands on this very frame.
      if (EventSystem* events = EventSystem::current()) {
        PointerEvent down;
        down.type = PointerEventType::Down;
        down.position = {command.x, command.y};
        // The release copies the press, so both share one position, and both are processed in this
        // same call. The tap is counted whether or not it hits something.
        PointerEvent up = down;
        up.type = PointerEventType::Up;
        events->ProcessEvent(down);
        events->ProcessEvent(up);
        ++applied_;
      } else {
        Log::Warning("Input script: frame {0}: no event system for a tap.", command.frame);
      }
    } else {
      ApplyClick(command);
    }
  }
}

}  // namespace Corvel::Platform
