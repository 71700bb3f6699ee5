// JsonTreeEvents: builds the JSON tree of one value from its parse events (JsonText's event
// form), for readers that keep some values of a text as JSON and take the rest themselves.
// Reset before each value.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/JsonText.h"

namespace Corvel::Platform {

class JsonTreeEvents final : public JsonEvents {
 public:
  void Reset() {
    root_ = Json();
    open_.clear();
    member_ = nullptr;
  }
  Json& Root() { return root_; }

  bool null() override { return Put(nullptr) != nullptr; }
  bool boolean(bool value) override { return Put(value) != nullptr; }
  bool number_integer(number_integer_t value) override { return Put(value) != nullptr; }
  bool number_unsigned(number_unsigned_t value) override { return Put(value) != nullptr; }
  bool number_float(number_float_t value, const string_t&) override { return Put(value) != nullptr; }
  bool string(string_t& value) override { return Put(std::move(value)) != nullptr; }
  bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))) != nullptr; }
  bool start_object(std::size_t) override {
    open_.push_back(Put(Json::object()));
    return true;
  }
  bool key(string_t& name) override {
    // A repeated key keeps its first place and its last value, as nlohmann's parse does.
    member_ = &(*open_.back())[name];
    return true;
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    open_.push_back(Put(Json::array()));
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // Where a value goes: only the innermost open container changes, so the pointers to the
  // ones around it stay valid.
  Json* Put(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& container = *open_.back();
    if (container.is_array()) {
      container.push_back(std::move(value));
      return &container.back();
    }
    *member_ = std::move(value);
    return member_;
  }

  Json root_;
  std::vector<Json*> open_;
  Json* member_ = nullptr;
};

}  // namespace Corvel::Platform
