#include "data/rows/BinaryReaderExtension.h"

#include <bit>
#include <cstring>

namespace Corvel {

void BinaryReaderExtension::ThrowPastEnd(std::size_t count, const char* what) const {
  throw DataRowError(std::string("Row ends inside ") + what + " (needs " + std::to_string(count) + " bytes, " +
                     std::to_string(remaining()) + " left).");
}

void BinaryReaderExtension::ThrowInvalid7BitInt() { throw DataRowError("7 bit encoded int is invalid."); }

std::int64_t BinaryReaderExtension::ReadInt64() {
  Need(8, "an 8-byte integer");
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
  position_ += 8;
  return static_cast<std::int64_t>(v);
}

std::string BinaryReaderExtension::ReadString() {
  std::string s;
  ReadString(s);
  return s;
}

void BinaryReaderExtension::ReadString(std::string& into) {
  std::int32_t length = Read7BitEncodedInt32();
  if (length < 0) throw DataRowError("String length is negative.");
  Need(static_cast<std::size_t>(length), "a string");
  into.assign(reinterpret_cast<const char*>(bytes_.data() + position_), static_cast<std::size_t>(length));
  position_ += static_cast<std::size_t>(length);
}

std::vector<std::int32_t> BinaryReaderExtension::ReadInt32Array() {
  std::vector<std::int32_t> values;
  ReadInt32Array(values);
  return values;
}

void BinaryReaderExtension::ReadInt32Array(std::vector<std::int32_t>& into) {
  std::int32_t count = ReadInt32();
  if (count < 0) throw DataRowError("Array count is negative.");
  Need(static_cast<std::size_t>(count) * 4, "an integer array");
  into.resize(static_cast<std::size_t>(count));
  if constexpr (std::endian::native == std::endian::little) {
    if (count > 0) std::memcpy(into.data(), bytes_.data() + position_, into.size() * 4);
    position_ += into.size() * 4;
  } else {
    for (auto& v : into) v = ReadInt32();
  }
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
  int r = ReadByte(), g = ReadByte(), b = ReadByte(), a = ReadByte();
  return Platform::Color::FromBytes(r, g, b, a);
}

Platform::Color BinaryReaderExtension::ReadColor() {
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
  auto v = static_cast<std::uint32_t>(value);
  while (v >= 0x80) {
    WriteByte(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  WriteByte(static_cast<std::uint8_t>(v));
}

void BinaryWriterExtension::WriteString(const std::string& value) {
  Write7BitEncodedInt32(static_cast<std::int32_t>(value.size()));
  for (char c : value) WriteByte(static_cast<std::uint8_t>(c));
}

void BinaryWriterExtension::WriteInt32Array(const std::vector<std::int32_t>& values) {
  WriteInt32(static_cast<std::int32_t>(values.size()));
  for (auto v : values) WriteInt32(v);
}

}  // namespace Corvel
