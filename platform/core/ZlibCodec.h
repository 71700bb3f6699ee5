// ZlibCodec: compression and 32-bit hash codes through zlib, for update packages: a zlib stream
// (deflate with its own adler32 trailer) and crc32 as the hash code that version records carry.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvel::Platform {

class ZlibCodec {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static Bytes Compress(const std::uint8_t* data, std::size_t size, int level = 9);
  static Bytes Compress(const Bytes& bytes, int level = 9) { return Compress(bytes.data(), bytes.size(), level); }
  // None when the stream is broken, truncated, followed by junk, or inflates past maxLength
  // (a bound against streams that expand without end); the reason goes to `error`.
  static std::optional<Bytes> Decompress(const std::uint8_t* data, std::size_t size, std::size_t maxLength,
                                         std::string* error = nullptr);
  static std::optional<Bytes> Decompress(const Bytes& bytes, std::size_t maxLength, std::string* error = nullptr) {
    return Decompress(bytes.data(), bytes.size(), maxLength, error);
  }

  static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);
  // Continues a running crc32 (start with 0).
  static std::uint32_t Crc32(std::uint32_t running, const std::uint8_t* data, std::size_t size);
  // The crc32 as the signed 32-bit hash code that version records store.
  static std::int32_t HashCode(const std::uint8_t* data, std::size_t size) {
    return static_cast<std::int32_t>(Crc32(data, size));
  }
  static std::int32_t HashCode(const Bytes& bytes) { return HashCode(bytes.data(), bytes.size()); }
};

}  // namespace Corvel::Platform
