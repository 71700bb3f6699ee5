#include "platform/save/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* TypeMember = "__type";
constexpr const char* ValueMember = "value";

std::atomic<bool>& FailBeforeRename() {
  static std::atomic<bool> fail{false};
  return fail;
}

std::string SystemError() { return std::strerror(errno); }

// Reads the whole file; false with a reason when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& reason) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    reason = "cannot open it: " + SystemError();
    return false;
  }
  char buffer[1 << 16];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  if (failed) reason = "cannot read it: " + SystemError();
  std::fclose(file);
  return !failed;
}

// nlohmann quotes the text it last read; that could be part of a secret, so it is cut.
std::string WithoutContent(std::string message) {
  const size_t quoted = message.find("; last read");
  if (quoted != std::string::npos) message.erase(quoted);
  return message;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// Writes all of `text` to `path` and forces it to the disk.
bool WriteDurably(const std::string& path, const std::string& text, std::string& reason) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    reason = "cannot create '" + path + "': " + SystemError();
    return false;
  }
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  if (!written) reason = "cannot write '" + path + "': " + SystemError();
  if (written && fsync(fileno(file)) != 0) {
    reason = "cannot flush '" + path + "' to disk: " + SystemError();
    written = false;
  }
  if (std::fclose(file) != 0 && written) {
    reason = "cannot close '" + path + "': " + SystemError();
    written = false;
  }
  return written;
}

// Makes the rename itself durable; a failure here only weakens durability, so it is not reported.
void SyncFolder(const fs::path& folder) {
  const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {}

void SaveFile::SetFailBeforeRenameForTests(bool fail) { FailBeforeRename().store(fail); }

bool SaveFile::Load() {
  entries_.clear();
  lastLoadFailed_ = false;
  badFileInPlace_ = false;
  lastBadFilePath_.clear();
  if (!Exists(path_)) return true;

  std::string reason;
  if (ReadEntries(reason)) return true;
  entries_.clear();
  lastLoadFailed_ = true;
  badFileInPlace_ = !SetAsideBadFile(reason);
  return false;
}

bool SaveFile::ReadEntries(std::string& reason) {
  std::string text;
  if (!ReadWholeFile(path_, text, reason)) return false;
  if (text.empty()) {
    reason = "the file is empty";
    return false;
  }
  // Each entry is taken out of the top-level object as soon as it is parsed: an ordered JSON
  // object looks keys up linearly, so filling one with every entry would be quadratic.
  bool topIsObject = false;
  std::string key;
  auto takeEntry = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth == 0 && event == Json::parse_event_t::object_start) topIsObject = true;
    if (depth != 1 || !topIsObject || !reason.empty()) return true;
    switch (event) {
      case Json::parse_event_t::key: key = parsed.get<std::string>(); return true;
      case Json::parse_event_t::object_end:
        if (parsed.contains(TypeMember) && parsed[TypeMember].is_string() && parsed.contains(ValueMember)) {
          entries_[key] = Entry{parsed[TypeMember].get<std::string>(), std::move(parsed[ValueMember])};
          return false;
        }
        break;
      case Json::parse_event_t::value:
      case Json::parse_event_t::array_end: break;
      default: return true;
    }
    reason = "the entry '" + key + "' is not {\"__type\": <text>, \"value\": <value>}";
    return false;
  };
  try {
    const Json document = Json::parse(text, takeEntry);
    if (!topIsObject) reason = std::string("the top level is ") + document.type_name() + ", not an object";
  } catch (const Json::exception& error) {
    reason = "it is not valid JSON: " + WithoutContent(error.what());
  }
  return reason.empty();
}

bool SaveFile::SetAsideBadFile(const std::string& reason) {
  std::string target = path_ + ".bad";
  for (int n = 1; Exists(target); ++n) target = path_ + ".bad." + std::to_string(n);
  if (std::rename(path_.c_str(), target.c_str()) != 0) {
    Log::Error("Save file '{0}' is unreadable ({1}) and could not be moved to '{2}': {3}. Starting empty; it will "
               "not be overwritten.",
               path_, reason, target, SystemError());
    return false;
  }
  lastBadFilePath_ = target;
  Log::Error("Save file '{0}' is unreadable ({1}); moved it to '{2}' and starting empty.", path_, reason, target);
  return true;
}

bool SaveFile::Save() {
  if (badFileInPlace_) {
    if (Exists(path_)) {
      Log::Error("Save file '{0}' not written: the unreadable file there could not be moved aside.", path_);
      return false;
    }
    badFileInPlace_ = false;
  }
  const fs::path folder = fs::path(path_).parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);

  const std::string text = Serialized();
  const std::string temporary = path_ + ".tmp";
  std::string reason;
  if (!WriteDurably(temporary, text, reason)) {
    std::remove(temporary.c_str());
    Log::Error("Save file '{0}' not written ({1}); the previous file is unchanged.", path_, reason);
    return false;
  }
  if (FailBeforeRename().load()) {
    Log::Error("Save file '{0}' not written: interrupted before replacing it; the previous file is unchanged.", path_);
    return false;
  }
  if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
    reason = SystemError();
    std::remove(temporary.c_str());
    Log::Error("Save file '{0}' not written (cannot replace it: {1}); the previous file is unchanged.", path_, reason);
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::string SaveFile::Serialized() const {
  // Invalid UTF-8 in a text is written as U+FFFD rather than failing the whole save.
  const auto dump = [](const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::replace); };
  // Laid out as dump(2) of the whole document would be, without building that document (a copy
  // of every value in a linearly searched object).
  std::string text = "{";
  const char* separator = "\n";
  for (const auto& [key, entry] : entries_) {
    // Nested lines move in by four spaces, copied in one pass (inserting per line is quadratic).
    const std::string raw = dump(entry.value);
    std::string value;
    value.reserve(raw.size() + raw.size() / 8);
    for (char c : raw) {
      value += c;
      if (c == '\n') value += "    ";
    }
    text += separator;
    text += "  " + dump(Json(key)) + ": {\n    \"" + TypeMember + "\": " + dump(Json(entry.typeName)) + ",\n    \"" +
            ValueMember + "\": " + value + "\n  }";
    separator = ",\n";
  }
  text += entries_.empty() ? "}" : "\n}";
  return text;
}

Json SaveFile::GetRaw(std::string_view key) const {
  const Json* value = FindValue(key);
  return value != nullptr ? *value : Json();
}

std::vector<std::string> SaveFile::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) keys.push_back(key);
  return keys;
}

bool SaveFile::DeleteKey(std::string_view key) { return entries_.erase(std::string(key)) > 0; }

void SaveFile::Clear() { entries_.clear(); }

const Json* SaveFile::FindValue(std::string_view key) const {
  const auto entry = entries_.find(std::string(key));
  return entry == entries_.end() ? nullptr : &entry->second.value;
}

void SaveFile::SetEntry(std::string_view key, std::string typeName, Json value) {
  entries_[std::string(key)] = Entry{std::move(typeName), std::move(value)};
}

void SaveFile::ReportUnreadable(std::string_view key, const std::string& typeName, const std::string& problem) const {
  Log::Error("Save file '{0}': the value of '{1}' cannot be read as {2} ({3}); using the default.", path_, key,
             typeName, problem);
}

void SaveFile::ReportUnwritable(std::string_view key, const std::string& problem) const {
  Log::Error("Save file '{0}': the value of '{1}' cannot be stored ({2}); the key keeps its previous value.", path_,
             key, problem);
}

}  // namespace Corvel::Platform
