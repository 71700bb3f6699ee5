// BinaryReaderExtension: a bounds-checked reader over one binary table row, with the
// encodings the tables use (7-bit integers, length-prefixed strings, little-endian floats and
// arrays). Every read past the end throws DataRowError instead of reading outside the buffer.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/engine/Math.h"
#include "platform/framework/RowStore.h"

namespace Corvel {

class DataRowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BinaryReaderExtension {
 public:
  explicit BinaryReaderExtension(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  bool atEnd() const { return position_ >= bytes_.size(); }

  // The reads every row makes are inline, each with one bounds check (forced: a table row is a
  // run of a dozen of them, which the compiler otherwise leaves as calls).
  [[gnu::always_inline]] std::uint8_t ReadByte() {
    Need(1, "a byte");
    return bytes_[position_++];
  }
  [[gnu::always_inline]] bool ReadBoolean() { return ReadByte() != 0; }
  [[gnu::always_inline]] std::int32_t ReadInt32() {
    Need(4, "a 4-byte integer");
    std::uint32_t v;
    if constexpr (std::endian::native == std::endian::little) {
      // One load instead of four byte loads the compiler does not merge.
      std::memcpy(&v, bytes_.data() + position_, 4);
    } else {
      v = static_cast<std::uint32_t>(bytes_[position_]) | static_cast<std::uint32_t>(bytes_[position_ + 1]) << 8 |
          static_cast<std::uint32_t>(bytes_[position_ + 2]) << 16 | static_cast<std::uint32_t>(bytes_[position_ + 3]) << 24;
    }
    position_ += 4;
    return static_cast<std::int32_t>(v);
  }
  std::int64_t ReadInt64();
  [[gnu::always_inline]] float ReadSingle() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadInt32())); }
  // At most five bytes of seven bits each; a sixth byte is "7 bit encoded int is invalid.".
  // Ids and most other values fit one or two bytes, so those cases stay inline and the rest is
  // out of line.
  [[gnu::always_inline]] std::int32_t Read7BitEncodedInt32() {
    if (remaining() >= 2) {
      const std::uint8_t low = bytes_[position_];
      if ((low & 0x80) == 0) {
        ++position_;
        return low;
      }
      const std::uint8_t high = bytes_[position_ + 1];
      if ((high & 0x80) == 0) {
        position_ += 2;
        return static_cast<std::int32_t>((low & 0x7Fu) | static_cast<std::uint32_t>(high) << 7);
      }
    } else if (remaining() == 1 && (bytes_[position_] & 0x80) == 0) {
      return bytes_[position_++];
    }
    const LongInt read = DecodeLong7BitEncodedInt32(bytes_.data() + position_, remaining());
    position_ += read.length;
    return read.value;
  }
  std::string ReadString();
  // The same as a view of the bytes read, which must outlive it.
  [[gnu::always_inline]] std::string_view ReadStringView() {
    const std::int32_t length = Read7BitEncodedInt32();
    if (length < 0) ThrowNegative("String length");
    Need(static_cast<std::size_t>(length), "a string");
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + position_), static_cast<std::size_t>(length));
    position_ += static_cast<std::size_t>(length);
    return text;
  }
  std::vector<std::int32_t> ReadInt32Array();
  // The same into room taken from `store`.
  [[gnu::always_inline]] std::span<const std::int32_t> ReadInt32Array(Platform::Framework::RowStore& store) {
    const std::span<std::int32_t> values = store.Ints(ReadArrayCount("an integer array"));
    CopyInt32s(bytes_.data() + position_, values);
    position_ += values.size() * 4;
    return values;
  }
  std::vector<float> ReadSingleArray();
  Platform::Color ReadColor32();
  Platform::Color ReadColor();
  Platform::Vector2 ReadVector2();
  Platform::Vector3 ReadVector3();
  Platform::Rect ReadRect();
  Platform::DateTime ReadDateTime();

 private:
  // The slow paths are static and take what they need by value: a reader whose address never
  // leaves the row parser stays in registers, instead of being stored and reloaded around every
  // field for fear the row's own writes touch it.
  [[gnu::always_inline]] void Need(std::size_t count, const char* what) const {
    if (count > bytes_.size() - position_) ThrowPastEnd(count, what, bytes_.size() - position_);
  }
  [[noreturn]] static void ThrowPastEnd(std::size_t count, const char* what, std::size_t left);
  [[noreturn]] static void ThrowInvalid7BitInt();
  struct LongInt {
    std::int32_t value;
    std::size_t length;
  };
  // An integer of three to five bytes, or a short one at the very end, from `at` with `left`
  // bytes after it.
  static LongInt DecodeLong7BitEncodedInt32(const std::uint8_t* at, std::size_t left);
  [[noreturn]] static void ThrowNegative(const char* what);
  // The array's count after its bounds check.
  [[gnu::always_inline]] std::size_t ReadArrayCount(const char* what) {
    const std::int32_t count = ReadInt32();
    if (count < 0) ThrowNegative("Array count");
    Need(static_cast<std::size_t>(count) * 4, what);
    return static_cast<std::size_t>(count);
  }
  // Little-endian 4-byte integers into `into`, which holds exactly as many. Arrays are short,
  // so a plain loop beats a call to memcpy.
  [[gnu::always_inline]] static void CopyInt32s(const std::uint8_t* from, std::span<std::int32_t> into) {
    for (std::int32_t& value : into) {
      std::uint32_t v;
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, from, 4);
      } else {
        v = static_cast<std::uint32_t>(from[0]) | static_cast<std::uint32_t>(from[1]) << 8 |
            static_cast<std::uint32_t>(from[2]) << 16 | static_cast<std::uint32_t>(from[3]) << 24;
      }
      value = static_cast<std::int32_t>(v);
      from += 4;
    }
  }
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// Writes the same encodings; the table compiler uses it.
class BinaryWriterExtension {
 public:
  void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
  void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
  void WriteInt32(std::int32_t value);
  void WriteSingle(float value);
  void Write7BitEncodedInt32(std::int32_t value);
  void WriteString(std::string_view value);
  void WriteInt32Array(std::span<const std::int32_t> values);
  void WriteBytes(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace Corvel
