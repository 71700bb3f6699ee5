// RecordFormatError: a stored record that does not have the shape of its type. The message names
// where in the record the problem sits ("shopCountAndTime[1][1].FreeCount: expected an integer,
// found string"); the path is built while the error travels out, so reading costs nothing extra
// when the record is good.
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Corvel::Data {

class RecordFormatError : public std::runtime_error {
 public:
  explicit RecordFormatError(std::string problem)
      : std::runtime_error("record format"), problem_(std::move(problem)), message_(problem_) {}

  // Adds an outer step: a field name or an element index.
  void PrependField(const std::string& name) { Prepend(path_.empty() || path_[0] == '[' ? name : name + "."); }
  void PrependIndex(std::size_t index) {
    Prepend("[" + std::to_string(index) + "]" + (path_.empty() || path_[0] == '[' ? "" : "."));
  }

  const std::string& Path() const { return path_; }
  const std::string& Problem() const { return problem_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  void Prepend(const std::string& step) {
    path_ = step + path_;
    message_ = path_ + ": " + problem_;
  }

  std::string problem_;
  std::string path_;
  std::string message_;
};

}  // namespace Corvel::Data
