#include "platform/save/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/JsonText.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/core/WholeFile.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* TypeMember = "__type";
constexpr const char* ValueMember = "value";

std::string SystemError() { return std::strerror(errno); }

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {}

void SaveFile::SetFailBeforeRenameForTests(bool fail) { WholeFile::SetInterruptBeforeRenameForTests(fail); }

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
  if (!WholeFile::Read(path_, text, reason)) return false;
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
          entries_[key] = Entry{parsed[TypeMember].get<std::string>(), std::move(parsed[ValueMember]), std::string(), false};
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
  std::string problem;
  const Json document = JsonText::Parse(text, takeEntry, &problem);
  if (!problem.empty()) reason = problem;
  else if (!topIsObject) reason = std::string("the top level is ") + document.type_name() + ", not an object";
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
  // The document around the written values, which go out from where they are kept.
  std::vector<std::pair<std::size_t, const std::string*>> written;
  Serialize(document_, written);
  std::vector<std::string_view> pieces;
  pieces.reserve(2 * written.size() + 1);
  std::size_t from = 0;
  for (const auto& [at, text] : written) {
    pieces.emplace_back(document_.data() + from, at - from);
    pieces.emplace_back(*text);
    from = at;
  }
  pieces.emplace_back(document_.data() + from, document_.size() - from);
  std::string reason;
  if (!WholeFile::Replace(path_, pieces, reason)) {
    Log::Error("Save file '{0}' not written ({1}); the previous file is unchanged.", path_, reason);
    return false;
  }
  return true;
}

void SaveFile::Serialize(std::string& text, std::vector<std::pair<std::size_t, const std::string*>>& written) const {
  text.clear();
  JsonWriter out(text);
  out.BeginObject();
  for (const auto& [key, entry] : entries_) {
    out.Key(key);
    out.BeginObject();
    out.Key(TypeMember);
    out.String(entry.typeName);
    out.Key(ValueMember);
    if (entry.text.empty()) {
      out.Value(entry.value);
    } else {
      out.Raw("");
      written.emplace_back(out.Position(), &entry.text);
    }
    out.EndObject();
  }
  out.EndObject();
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
  const auto found = entries_.find(std::string(key));
  if (found == entries_.end()) return nullptr;
  const Entry& entry = found->second;
  if (!entry.text.empty() && !entry.parsed) {
    // A writer's own text; it is well-formed by construction.
    std::string problem;
    entry.value = JsonText::Parse(entry.text, &problem);
    if (!problem.empty()) {
      Log::Error("Save file '{0}': the value of '{1}' as written is not readable ({2}).", path_, key, problem);
      entry.value = nullptr;
    }
    entry.parsed = true;
  }
  return &entry.value;
}

void SaveFile::SetWritten(std::string_view key, std::string typeName, const std::function<void(JsonWriter&)>& write) {
  Entry& entry = entries_[std::string(key)];
  entry.typeName = std::move(typeName);
  entry.value = Json();
  entry.parsed = false;
  // Written over the previous text, so a save of the same size allocates nothing.
  entry.text.clear();
  // An entry's value sits two levels in: inside the document and inside the entry.
  JsonWriter out(entry.text, 2);
  write(out);
}

void SaveFile::SetEntry(std::string_view key, std::string typeName, Json value) {
  entries_[std::string(key)] = Entry{std::move(typeName), std::move(value), std::string(), false};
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
