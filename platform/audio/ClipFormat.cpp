#include "platform/audio/ClipFormat.h"

#include <algorithm>
#include <cstring>

namespace Corvel::Platform {

namespace {

std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool TagAt(const std::vector<std::uint8_t>& b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

ClipFormat::Info ClipFormat::Inspect(const std::vector<std::uint8_t>& bytes) {
  Info info;
  if (TagAt(bytes, 0, "OggS")) {
    info.kind = Kind::Ogg;
    return info;
  }
  if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) return info;
  info.kind = Kind::Wave;

  // Walk the chunks: "fmt " gives the byte rate, "data" the sample bytes. Sizes are bounded
  // by the buffer so a truncated file only shortens the reported time.
  std::uint32_t byteRate = 0;
  std::uint64_t dataBytes = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::uint32_t size = ReadU32(bytes, at + 4);
    size_t body = at + 8;
    if (TagAt(bytes, at, "fmt ") && size >= 16 && body + 16 <= bytes.size()) {
      byteRate = ReadU32(bytes, body + 8);
    } else if (TagAt(bytes, at, "data")) {
      dataBytes = std::min<std::uint64_t>(size, bytes.size() - body);
      break;
    }
    at = body + size + (size & 1u);
  }
  if (byteRate > 0) info.lengthSeconds = static_cast<float>(static_cast<double>(dataBytes) / byteRate);
  return info;
}

}  // namespace Corvel::Platform
