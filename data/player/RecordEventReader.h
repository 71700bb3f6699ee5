// RecordEventReader: decodes a record of type T straight from the parse events of its JSON
// form (RecordCodec.h), so loading a large save builds no JSON tree of it. It takes only what
// it can take exactly as RecordCodec::Read would: fields in declaration order, each once (a
// written save always is), maps and lists of any depth. On anything else (a kind that does not
// fit, a field out of order or repeated, a null) it gives up, and the store reads the value the
// ordinary way, so an odd or broken save gets the very same result and error as before.
// Date-times, coins and texts in the bytes form are small: their JSON is collected and handed
// to RecordCodec::Read.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "data/player/RecordCodec.h"
#include "data/player/RecordTraits.h"
#include "platform/core/JsonTreeEvents.h"
#include "platform/save/SaveValueReader.h"

namespace Corvel::Data {

template <typename T>
class RecordEventReader final : public Platform::SaveValueReader, private Platform::JsonEvents {
 public:
  using Json = Platform::Json;

  Platform::JsonEvents& Start() override {
    record_ = T();
    open_.clear();
    open_.push_back(Frame{&RootValue, nullptr, &record_, nullptr, -1, 0});
    collecting_ = 0;
    return *this;
  }
  // The record decoded by the last load that handed the value here.
  T Take() { return std::move(record_); }

 private:
  enum class Kind { Null, Boolean, Integer, Unsigned, Float, String, Object, Array };
  struct Event {
    Kind kind;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double number = 0;
    std::string* text = nullptr;
  };
  struct Frame;
  using ValueFn = bool (*)(RecordEventReader&, Frame&, const Event&);
  using KeyFn = int (*)(Frame&, const std::string&);
  // One open object or array: `value` takes what comes inside, `key` picks a record's field.
  struct Frame {
    ValueFn value;
    KeyFn key;
    void* target;
    void* element;  // a map pair's value once its key is read
    int slot;       // record: field chosen by the last key (-1 unknown); pair: part next
    int last;       // record: the last field read
    bool pair = false;
  };

  // ---- events
  bool null() override { return Scalar(Event{Kind::Null}); }
  bool boolean(bool value) override { return Scalar(Event{Kind::Boolean, value ? 1 : 0}); }
  bool number_integer(number_integer_t value) override { return Scalar(Event{Kind::Integer, value}); }
  bool number_unsigned(number_unsigned_t value) override { return Scalar(Event{Kind::Unsigned, 0, value}); }
  bool number_float(number_float_t value, const string_t& text) override {
    if (collecting_ > 0) return tree_.number_float(value, text);
    return Scalar(Event{Kind::Float, 0, 0, value});
  }
  bool string(string_t& value) override {
    if (collecting_ > 0) return tree_.string(value);
    return Scalar(Event{Kind::String, 0, 0, 0, &value});
  }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t size) override {
    if (collecting_ > 0) {
      ++collecting_;
      return tree_.start_object(size);
    }
    return open_.back().value(*this, open_.back(), Event{Kind::Object});
  }
  bool start_array(std::size_t size) override {
    if (collecting_ > 0) {
      ++collecting_;
      return tree_.start_array(size);
    }
    return open_.back().value(*this, open_.back(), Event{Kind::Array});
  }
  bool key(string_t& name) override {
    if (collecting_ > 0) return tree_.key(name);
    Frame& frame = open_.back();
    if (frame.key == nullptr) return false;
    frame.slot = frame.key(frame, name);
    return frame.slot != GiveUp;
  }
  bool end_object() override { return Close(true); }
  bool end_array() override { return Close(false); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  bool Scalar(const Event& event) {
    if (collecting_ > 0) {
      switch (event.kind) {
        case Kind::Null: return tree_.null();
        case Kind::Boolean: return tree_.boolean(event.integer != 0);
        case Kind::Integer: return tree_.number_integer(event.integer);
        case Kind::Unsigned: return tree_.number_unsigned(event.unsignedInteger);
        default: return false;
      }
    }
    return open_.back().value(*this, open_.back(), event);
  }
  bool Close(bool object) {
    if (collecting_ > 0) {
      const bool ok = object ? tree_.end_object() : tree_.end_array();
      if (--collecting_ == 0) return ok && finishCollected_(collectedInto_, tree_.Root());
      return ok;
    }
    // A pair must have had both parts.
    if (open_.back().pair && open_.back().slot != 2) return false;
    open_.pop_back();
    return !open_.empty();
  }

  // ---- slots: one value of type S arriving
  static constexpr int GiveUp = -3;

  template <typename S>
  static constexpr bool IsFieldList = RecordTraits::IsValueTuple<S>::value ||
                                      requires(S& s) { S::VisitFields(s, [](const char*, auto&) {}); };

  template <typename S, typename Visitor>
  static void VisitMembers(S& target, Visitor&& visit) {
    if constexpr (RecordTraits::IsValueTuple<S>::value) {
      visit("Item1", target.Item1);
      visit("Item2", target.Item2);
      if constexpr (RecordTraits::IsValueTuple<S>::HasThird) visit("Item3", target.Item3);
    } else {
      S::VisitFields(target, visit);
    }
  }

  template <typename I>
  static bool Integer(const Event& event, I& value) {
    using Wide = std::conditional_t<std::is_enum_v<I>, std::underlying_type<I>, std::type_identity<I>>;
    using W = typename Wide::type;
    if (event.kind == Kind::Unsigned) {
      if (event.unsignedInteger > static_cast<std::uint64_t>(std::numeric_limits<W>::max())) return false;
      value = static_cast<I>(static_cast<W>(event.unsignedInteger));
      return true;
    }
    if (event.kind != Kind::Integer) return false;
    if constexpr (std::is_signed_v<W>) {
      if (event.integer < static_cast<std::int64_t>(std::numeric_limits<W>::min()) ||
          event.integer > static_cast<std::int64_t>(std::numeric_limits<W>::max()))
        return false;
    } else if (event.integer < 0 || static_cast<std::uint64_t>(event.integer) > std::numeric_limits<W>::max()) {
      return false;
    }
    value = static_cast<I>(static_cast<W>(event.integer));
    return true;
  }

  static bool Float(const Event& event, float& value) {
    double number = 0;
    switch (event.kind) {
      case Kind::Float: number = event.number; break;
      case Kind::Integer: number = static_cast<double>(event.integer); break;
      case Kind::Unsigned: number = static_cast<double>(event.unsignedInteger); break;
      case Kind::String:
        if (*event.text == "NaN") value = std::numeric_limits<float>::quiet_NaN();
        else if (*event.text == "Infinity") value = std::numeric_limits<float>::infinity();
        else if (*event.text == "-Infinity") value = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
      default: return false;
    }
    if (std::fabs(number) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(number);
    return true;
  }

  template <typename S>
  bool Slot(S& target, const Event& event) {
    if constexpr (std::is_same_v<S, bool>) {
      if (event.kind != Kind::Boolean) return false;
      target = event.integer != 0;
      return true;
    } else if constexpr (std::is_integral_v<S> || std::is_enum_v<S>) {
      return Integer(event, target);
    } else if constexpr (std::is_same_v<S, float>) {
      return Float(event, target);
    } else if constexpr (std::is_same_v<S, std::string>) {
      if (event.kind == Kind::String) {
        target = std::move(*event.text);
        return true;
      }
      return event.kind == Kind::Object && Collect(target);
    } else if constexpr (std::is_same_v<S, Platform::DateTime> || std::is_same_v<S, BIorF>) {
      return event.kind == Kind::Object && Collect(target);
    } else if constexpr (RecordTraits::IsVector<S>::value) {
      if (event.kind != Kind::Array) return false;
      target.clear();
      open_.push_back(Frame{&ListValue<S>, nullptr, &target, nullptr, -1, 0});
      return true;
    } else if constexpr (RecordTraits::IsOrderedMap<S>::value) {
      if (event.kind != Kind::Array) return false;
      target.clear();
      open_.push_back(Frame{&MapValue<S>, nullptr, &target, nullptr, -1, 0});
      return true;
    } else if constexpr (IsFieldList<S>) {
      if (event.kind != Kind::Object) return false;
      open_.push_back(Frame{&FieldValue<S>, &FieldKey<S>, &target, nullptr, -1, -1});
      return true;
    } else {
      static_assert(sizeof(S) == 0, "RecordEventReader cannot read this type");
    }
  }

  // Collects the object that just opened as JSON and reads it with RecordCodec at its end.
  template <typename S>
  bool Collect(S& target) {
    tree_.Reset();
    collecting_ = 1;
    collectedInto_ = &target;
    finishCollected_ = [](void* into, Json& json) {
      try {
        RecordCodec::Read(json, *static_cast<S*>(into));
        return true;
      } catch (const std::exception&) {
        return false;
      }
    };
    return tree_.start_object(0);
  }

  static bool RootValue(RecordEventReader& reader, Frame& frame, const Event& event) {
    if (frame.slot != -1) return false;  // one value only
    frame.slot = 0;
    return reader.Slot(*static_cast<T*>(frame.target), event);
  }
  template <typename S>
  static bool ListValue(RecordEventReader& reader, Frame& frame, const Event& event) {
    auto& list = *static_cast<S*>(frame.target);
    return reader.Slot(list.emplace_back(), event);
  }
  template <typename S>
  static bool MapValue(RecordEventReader& reader, Frame& frame, const Event& event) {
    if (event.kind != Kind::Array) return false;
    reader.open_.push_back(Frame{&PairValue<S>, nullptr, frame.target, nullptr, 0, 0, true});
    return true;
  }
  template <typename S>
  static bool PairValue(RecordEventReader& reader, Frame& frame, const Event& event) {
    auto& map = *static_cast<S*>(frame.target);
    if (frame.slot == 0) {
      typename S::key_type key{};
      if (event.kind == Kind::Object || event.kind == Kind::Array || !reader.Slot(key, event)) return false;
      // A repeated key keeps its place and takes the new value whole.
      auto [at, added] = map.try_emplace(std::move(key));
      if (!added) at.value() = typename S::mapped_type{};
      frame.element = &at.value();
      frame.slot = 1;
      return true;
    }
    if (frame.slot != 1) return false;
    frame.slot = 2;
    return reader.Slot(*static_cast<typename S::mapped_type*>(frame.element), event);
  }
  template <typename S>
  static int FieldKey(Frame& frame, const std::string& name) {
    static const std::vector<const char*> names = [&frame] {
      std::vector<const char*> list;
      VisitMembers(*static_cast<S*>(frame.target), [&list](const char* field, auto&) { list.push_back(field); });
      return list;
    }();
    for (std::size_t i = static_cast<std::size_t>(frame.last + 1); i < names.size(); ++i) {
      if (name != names[i]) continue;
      frame.last = static_cast<int>(i);
      return frame.last;
    }
    for (int i = 0; i <= frame.last; ++i)
      if (name == names[static_cast<std::size_t>(i)]) return GiveUp;  // out of order or repeated
    return -1;
  }
  template <typename S>
  static bool FieldValue(RecordEventReader& reader, Frame& frame, const Event& event) {
    if (frame.slot == -1) return reader.Skip(event);
    // A field that opens an array or object pushes a frame, which may move `frame`: nothing of
    // it is read once the visit has begun.
    const int slot = frame.slot;
    bool ok = false;
    int index = 0;
    VisitMembers(*static_cast<S*>(frame.target), [&](const char*, auto& field) {
      if (index++ == slot) ok = reader.Slot(field, event);
    });
    return ok;
  }
  // A member the record does not know: its value is read and dropped.
  bool Skip(const Event& event) {
    if (event.kind != Kind::Object && event.kind != Kind::Array) return true;
    open_.push_back(Frame{&SkippedValue, &SkippedKey, nullptr, nullptr, -1, -1});
    return true;
  }
  static bool SkippedValue(RecordEventReader& reader, Frame&, const Event& event) { return reader.Skip(event); }
  static int SkippedKey(Frame&, const std::string&) { return -1; }

  T record_;
  std::vector<Frame> open_;
  int collecting_ = 0;
  void* collectedInto_ = nullptr;
  bool (*finishCollected_)(void*, Json&) = nullptr;
  Platform::JsonTreeEvents tree_;
};

}  // namespace Corvel::Data
