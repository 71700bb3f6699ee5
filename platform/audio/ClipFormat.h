// ClipFormat: recognises the sound file formats the game ships (RIFF WAVE and Ogg) from their
// bytes and, for WAVE, reads the playing time from the header without decoding samples.
#pragma once
#include <cstdint>
#include <vector>

namespace Corvel::Platform {

class ClipFormat {
 public:
  enum class Kind { Unknown, Wave, Ogg };
  struct Info {
    Kind kind = Kind::Unknown;
    float lengthSeconds = 0;  // 0 for Ogg, and for a WAVE whose header lacks the data size
  };

  static Info Inspect(const std::vector<std::uint8_t>& bytes);
};

}  // namespace Corvel::Platform
