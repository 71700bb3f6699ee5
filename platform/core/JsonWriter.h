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
#include <functional>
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

  // The calls made for every element are defined here, so the record writers' loops inline them.
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view name) {
    BeforeElement();
    Escaped(name);
    Put(": ", 2);
    afterKey_ = true;
  }

  void Null() {
    BeforeValue();
    Put("null", 4);
  }
  void Bool(bool value) {
    BeforeValue();
    if (value)
      Put("true", 4);
    else
      Put("false", 5);
  }
  void Int(std::int64_t value) {
    BeforeValue();
    char* at = Room(24);
    if (value < 0) {
      *at++ = '-';
      // Negated unsigned, so the lowest value has its magnitude too.
      return Digits(at, 0 - static_cast<std::uint64_t>(value));
    }
    Digits(at, static_cast<std::uint64_t>(value));
  }
  void Unsigned(std::uint64_t value) {
    BeforeValue();
    Digits(Room(24), value);
  }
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
    if (flushed_) flushed_(out_);
  }
  // `flushed` is called after each flush with the whole string, so a caller can pass the text
  // on while it is still being written.
  void OnFlush(std::function<void(const std::string&)> flushed) { flushed_ = std::move(flushed); }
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
  void BeforeElement() {
    const bool comma = open_.back() == 0;
    open_.back() = 0;
    LineBreak(comma, depth_ + static_cast<int>(open_.size()));
  }
  void BeforeValue() {
    if (afterKey_) {
      afterKey_ = false;
    } else if (!open_.empty()) {
      BeforeElement();
    }
  }
  // A line break, after a comma when `comma`, and the indentation of `depth`. The spaces go in
  // fixed blocks of 32 (which the compiler copies without a call), the last block running into
  // spare room.
  void LineBreak(bool comma, int depth) {
    static constexpr char kSpaces[33] = "                                ";
    const auto spaces = static_cast<std::size_t>(2 * depth);
    if (spaces + 2 + 32 > kBufferSize) return DeepLineBreak(comma, spaces);
    char* at = Room(2 + spaces + 32);
    if (comma) *at++ = ',';
    *at++ = '\n';
    for (std::size_t done = 0; done < spaces; done += 32) std::memcpy(at + done, kSpaces, 32);
    used_ = static_cast<std::size_t>(at - buffer_) + spaces;
  }
  // The decimal digits of `value` at `at`, two at a time from the end.
  void Digits(char* at, std::uint64_t value) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[20];
    char* start = digits + sizeof digits;
    while (value >= 100) {
      start -= 2;
      std::memcpy(start, kPairs + 2 * (value % 100), 2);
      value /= 100;
    }
    if (value >= 10) {
      start -= 2;
      std::memcpy(start, kPairs + 2 * value, 2);
    } else {
      *--start = static_cast<char>('0' + value);
    }
    const auto length = static_cast<std::size_t>(digits + sizeof digits - start);
    std::memcpy(at, start, length);
    used_ = static_cast<std::size_t>(at - buffer_) + length;
  }
  // Deeper than a buffer: only a hand-made document gets here.
  void DeepLineBreak(bool comma, std::size_t spaces);
  void Open(char bracket) {
    BeforeValue();
    Put(bracket);
    open_.push_back(1);
  }
  void Close(char bracket) {
    const bool empty = open_.back() != 0;
    open_.pop_back();
    if (!empty) LineBreak(false, depth_ + static_cast<int>(open_.size()));
    Put(bracket);
  }
  void Escaped(std::string_view text);

  std::string& out_;
  int depth_;
  // Per open container: 1 while it has no element yet.
  std::vector<unsigned char> open_;
  bool afterKey_ = false;
  char buffer_[kBufferSize];
  std::size_t used_ = 0;
  std::function<void(const std::string&)> flushed_;
};

}  // namespace Corvel::Platform
