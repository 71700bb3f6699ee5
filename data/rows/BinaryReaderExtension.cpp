#include "data/rows/BinaryReaderExtension.h"

#include <bit>
#include <cstring>

namespace Corvel {

void BinaryReaderExtension::Need(std::size_t count, const char* what) const {
  if (count > remaining())
    throw DataRowError(std::string("Row ends inside ") + what + " (needs " + std::to_string(count) + " bytes, " +
                       std::to_string(remaining()) + " left).");
}

std::uint8_t BinaryReaderExtension::ReadByte() {
  Need(1, "a byte");
  return bytes_[position_++];
}

std::int32_t BinaryReaderExtension::ReadInt32() {
  Need(4, "a 4-byte integer");
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[position_ + i]) << (8 * i);
  position_ += 4;
  return static_cast<std::int32_t>(v);
}

std::int64_t BinaryReaderExtension::ReadInt64() {
  Need(8, "an 8-byte integer");
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
  position_ += 8;
  return static_cast<std::int64_t>(v);
}

float BinaryReaderExtension::ReadSingle() {
  return std::bit_cast<float>(static_cast<std::uint32_t>(ReadInt32()));
}

std::int32_t BinaryReaderExtension::Read7BitEncodedInt32() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    std::uint8_t b = ReadByte();
    value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return static_cast<std::int32_t>(value);
  }
  throw DataRowError("7 bit encoded int is invalid.");
}

std::string BinaryReaderExtension::ReadString() {
  std::int32_t length = Read7BitEncodedInt32();
  if (length < 0) throw DataRowError("String length is negative.");
  Need(static_cast<std::size_t>(length), "a string");
  std::string s(reinterpret_cast<const char*>(bytes_.data() + position_), static_cast<std::size_t>(length));
  position_ += static_cast<std::size_t>(length);
  return s;
}

std::vector<std::int32_t> BinaryReaderExtension::ReadInt32Array() {
  std::int32_t count = ReadInt32();
  if (count < 0) throw DataRowError("Array count is negative.");
  Need(static_cast<std::size_t>(count) * 4, "an integer array");
  std::vector<std::int32_t> values(static_cast<std::size_t>(count));
  for (auto& v : values) v = ReadInt32();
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
