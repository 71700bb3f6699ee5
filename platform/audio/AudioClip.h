// AudioClip: a decoded sound ready for a backend to play. The backend that made it keeps its
// native data in `native`; a clip must only be played by the backend that loaded it.
#pragma once
#include <memory>
#include <string>

namespace Corvel::Platform {

class AudioClip {
 public:
  AudioClip(std::string name, float lengthSeconds, std::shared_ptr<void> native = {})
      : name_(std::move(name)), lengthSeconds_(lengthSeconds), native_(std::move(native)) {}

  const std::string& name() const { return name_; }
  // Playing time of one pass; 0 when the format does not tell it cheaply.
  float lengthSeconds() const { return lengthSeconds_; }
  void* native() const { return native_.get(); }

 private:
  std::string name_;
  float lengthSeconds_;
  std::shared_ptr<void> native_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace Corvel::Platform
