/*
 * Decodes the longer row values and encodes the same forms for writing. The reader moves one
 * position forward through bytes it does not own, and checks how many are left before it touches
 * them; the writer appends to a buffer of its own. Fixed-size numbers are stored low byte first on
 * every host, while string lengths use the 7-bit form.
 */
#include "data/rows/BinaryReaderExtension.h"

#include <bit>
#include <cstring>

namespace Corvel {

void BinaryReaderExtension::ThrowPastEnd(std::size_t count, const char* what, std::size_t left) {
  throw DataRowError(std::string("Row ends inside ") + what + " (needs " + std::to_string(count) + " bytes, " +
                     std::to_string(left) + " left).");
}

void BinaryReaderExtension::ThrowInvalid7BitInt() { throw DataRowError("7 bit encoded int is invalid."); }

std::int64_t BinaryReaderExtension::ReadInt64() {
  Need(8, "an 8-byte integer");
  std::uint64_t v = 0;
  // Each byte is widened to 64 bits before the shift, since shifts of 32 and more would not fit an
  // int. Bytes 01 02 followed by six zeros give 513.
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
  position_ += 8;
  return static_cast<std::int64_t>(v);
}

// Has no access to the reader's position, so it returns the length used and the caller advances by
// it.
BinaryReaderExtension::LongInt BinaryReaderExtension::DecodeLong7BitEncodedInt32(const std::uint8_t* at,
                                                                                std::size_t left) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    // Read byte by byte, as a reader of single bytes would, so a cut-off integer reports the same.
    if (i >= left) ThrowPastEnd(1, "a byte", 0);
    // The lowest seven bits come first: 80 80 01 gives 1 << 14, which is 16384, with length 3.
    value |= static_cast<std::uint32_t>(at[i] & 0x7F) << (7 * i);
    if ((at[i] & 0x80) == 0) return {static_cast<std::int32_t>(value), i + 1};
  }
  ThrowInvalid7BitInt();
}

std::string BinaryReaderExtension::ReadString() { return std::string(ReadStringView()); }

void BinaryReaderExtension::ThrowNegative(const char* what) { throw DataRowError(std::string(what) + " is negative."); }

std::vector<std::int32_t> BinaryReaderExtension::ReadInt32Array() {
  // The count and the whole array body are checked before the vector is allocated, so a corrupt
  // count throws instead of reserving memory. CopyInt32s relies on that check and makes none
  // itself.
  std::vector<std::int32_t> values(ReadArrayCount("an integer array"));
  CopyInt32s(bytes_.data() + position_, values);
  position_ += values.size() * 4;
  return values;
}

std::vector<float> BinaryReaderExtension::ReadSingleArray() {
  std::int32_t count = ReadInt32();
  if (count < 0) throw DataRowError("Array count is negative.");
  Need(static_cast<std::size_t>(count) * 4, "a float array");
  std::vector<float> values(static_cast<std::size_t>(count));
  for (auto& v : values) v = ReadSingle();
  return values;
}

Platform::Color BinaryReaderExtension::ReadColor32() {
  Need(4, "a colour");
  // Separate declarations fix the order of the reads; as arguments of one call they could run in
  // any order and swap channels.
  int r = ReadByte(), g = ReadByte(), b = ReadByte(), a = ReadByte();
  return Platform::Color::FromBytes(r, g, b, a);
}

Platform::Color BinaryReaderExtension::ReadColor() {
  // Each component is checked on its own, so a row that ends midway throws after the position has
  // passed the earlier ones.
  float r = ReadSingle(), g = ReadSingle(), b = ReadSingle(), a = ReadSingle();
  return {r, g, b, a};
}

Platform::Vector2 BinaryReaderExtension::ReadVector2() {
  float x = ReadSingle(), y = ReadSingle();
  return {x, y};
}

Platform::Vector3 BinaryReaderExtension::ReadVector3() {
  float x = ReadSingle(), y = ReadSingle(), z = ReadSingle();
  return {x, y, z};
}

Platform::Rect BinaryReaderExtension::ReadRect() {
  float x = ReadSingle(), y = ReadSingle(), w = ReadSingle(), h = ReadSingle();
  return {x, y, w, h};
}

Platform::DateTime BinaryReaderExtension::ReadDateTime() {
  return Platform::DateTime(ReadInt64());
}

void BinaryWriterExtension::WriteInt32(std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) WriteByte(static_cast<std::uint8_t>(v >> (8 * i)));
}

void BinaryWriterExtension::WriteSingle(float value) {
  WriteInt32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void BinaryWriterExtension::Write7BitEncodedInt32(std::int32_t value) {
  // Unsigned, so that a negative value enters the loop: -1 becomes 0xFFFFFFFF and takes five
  // bytes.
  auto v = static_cast<std::uint32_t>(value);
  while (v >= 0x80) {
    // The set top bit says another byte follows: 300 is written as AC 02.
    WriteByte(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  WriteByte(static_cast<std::uint8_t>(v));
}

void BinaryWriterExtension::WriteString(std::string_view value) {
  // The length counts bytes, not characters, and no terminator is written.
  Write7BitEncodedInt32(static_cast<std::int32_t>(value.size()));
  for (char c : value) WriteByte(static_cast<std::uint8_t>(c));
}

void BinaryWriterExtension::WriteInt32Array(std::span<const std::int32_t> values) {
  // The count is a plain 4-byte integer, as ReadArrayCount expects, not the 7-bit form used for
  // strings.
  WriteInt32(static_cast<std::int32_t>(values.size()));
  for (auto v : values) WriteInt32(v);
}

}  // namespace Corvel
