// JsonWriter: writes JSON text straight into a string, laid out exactly as nlohmann's
// dump(2) lays out the same value (two-space indentation, "key": value, empty containers as
// {} and [], numbers and escapes as nlohmann prints them), without building a JSON value first.
// Stores that write large records use it to save time and memory; what they write reads back
// with any JSON reader, and files written before it existed look the same.
//
// Calls must form one well-nested value: Key before each member value, Begin/End in pairs.
// Strings must be valid UTF-8 (see IsUtf8); an invalid sequence is written as U+FFFD, as
// nlohmann's replacing dump does. Text collects in a small buffer and reaches the string on
// Flush, which the destructor also does.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace Corvel::Platform {

class JsonWriter {
 public:
  // Appends to `out`; `depth` is the nesting level the first value starts at (its closing
  // bracket is indented by 2 * depth spaces), so a value can be embedded in a larger document.
  explicit JsonWriter(std::string& out, int depth = 0) : out_(out), depth_(depth) {}
  ~JsonWriter() { Flush(); }
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view name);

  void Null();
  void Bool(bool value);
  void Int(std::int64_t value);
  void Unsigned(std::uint64_t value);
  // Finite values as nlohmann prints doubles (shortest text that reads back, "1.0" for whole
  // numbers); non-finite ones as null, as nlohmann does.
  void Double(double value);
  void String(std::string_view text);
  // Any JSON value, as nlohmann's dump(2) would print it at this place.
  void Value(const Json& value);
  // A value another writer already wrote, started at the depth this value sits at.
  void Raw(std::string_view written);

  // Moves the buffered text to the string.
  void Flush() {
    out_.append(buffer_, used_);
    used_ = 0;
  }
  // Length of everything written so far, buffered or not.
  std::size_t Position() const { return out_.size() + used_; }

  // True for well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
  static bool IsUtf8(std::string_view text);

 private:
  static constexpr std::size_t kBufferSize = 8192;

  // At least `size` free bytes at the end of the buffer (flushing first when needed).
  char* Room(std::size_t size) {
    if (kBufferSize - used_ < size) Flush();
    return buffer_ + used_;
  }
  void Put(const char* data, std::size_t size) {
    if (size > kBufferSize - used_) return Spill(data, size);
    std::memcpy(buffer_ + used_, data, size);
    used_ += size;
  }
  void Put(char c) {
    if (used_ == kBufferSize) Flush();
    buffer_[used_++] = c;
  }
  void Spill(const char* data, std::size_t size);
  // Separator and indentation before a value that is an element (not a member value).
  void BeforeElement();
  void BeforeValue() {
    if (afterKey_) {
      afterKey_ = false;
    } else if (!open_.empty()) {
      BeforeElement();
    }
  }
  // A line break, after a comma when `comma`, and the indentation of `depth`.
  void LineBreak(bool comma, int depth);
  void Open(char bracket);
  void Close(char bracket);
  void Escaped(std::string_view text);

  std::string& out_;
  int depth_;
  // Per open container: 1 while it has no element yet.
  std::vector<unsigned char> open_;
  bool afterKey_ = false;
  char buffer_[kBufferSize];
  std::size_t used_ = 0;
};

}  // namespace Corvel::Platform
