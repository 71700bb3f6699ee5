/*
 * Keeps the store as an ordered map of entries, each holding its value as a JSON tree, as text
 * already written, or as a mark that an outside reader took it. Load streams the file through
 * EntryEvents into that map and moves a bad file aside. Both save paths first ask SaveAllowed,
 * then let Serialize build the document with gaps where written text belongs. Save fills the gaps
 * with views of the kept text, while SaveWritten produces one value during the file write. Written
 * text is parsed only when someone reads the key.
 */
#include "platform/save/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/JsonText.h"
#include "platform/core/JsonTreeEvents.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/core/UniformJsonEvents.h"
#include "platform/core/WholeFile.h"
#include "platform/save/SaveValueReader.h"
#include "platform/save/StreamedReplace.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

// EntryEvents matches these names and Serialize writes them, so a change here makes existing saves
// fail the shape check.
constexpr const char* TypeMember = "__type";
constexpr const char* ValueMember = "value";

std::string SystemError() { return std::strerror(errno); }

// Looks at the link itself, not its target, so a dangling link still counts as something occupying
// the path.
bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {}

// The switch is static in WholeFile, so it is not limited to one SaveFile.
void SaveFile::SetFailBeforeRenameForTests(bool fail) {
  WholeFile::SetInterruptBeforeRenameForTests(fail);
}

bool SaveFile::Load() {
  entries_.clear();
  lastLoadFailed_ = false;
  badFileInPlace_ = false;
  lastBadFilePath_.clear();
  if (!Exists(path_)) return true;

  std::string reason;
  if (ReadFile(reason)) return true;
  // The parse stores entries as it goes, so a file that turns bad halfway has already left some
  // here.
  entries_.clear();
  lastLoadFailed_ = true;
  badFileInPlace_ = !SetAsideBadFile(reason);
  return false;
}

namespace {

// Events that no one keeps.
class IgnoredEvents final : public UniformJsonEvents {
 public:
  IgnoredEvents() : UniformJsonEvents(true) {}
};

}  // namespace

// Reads the document's entries as the parse goes: the top object, one entry object per key,
// and inside each its "__type" and "value". Any other value (and everything after the first
// badly shaped entry) goes to an ignoring handler, but the whole text is still parsed, so a
// syntax error anywhere is the reason given.
class SaveFile::EntryEvents final : public JsonEvents {
 public:
  EntryEvents(SaveFile& file, SaveValueReader* reader) : file_(file), reader_(reader) {}

  bool TopIsObject() const { return topIsObject_; }
  const char* TopTypeName() const { return topTypeName_; }
  const std::string& ShapeProblem() const { return shapeProblem_; }

  bool null() override { return Value("null", false, [](JsonEvents& to) { return to.null(); }); }
  bool boolean(bool value) override {
    return Value("boolean", false, [value](JsonEvents& to) { return to.boolean(value); });
  }
  bool number_integer(number_integer_t value) override {
    return Value("number", false, [value](JsonEvents& to) { return to.number_integer(value); });
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Value("number", false, [value](JsonEvents& to) { return to.number_unsigned(value); });
  }
  bool number_float(number_float_t value, const string_t& text) override {
    return Value("number", false, [&](JsonEvents& to) { return to.number_float(value, text); });
  }
  bool string(string_t& value) override {
    // Only a text directly under "__type" is kept here; the same name deeper inside a value is
    // ordinary data and is forwarded.
    if (nested_ == 0 && level_ == 2 && member_ == TypeMember) {
      typeName_ = std::move(value);
      typeIsText_ = true;
      return true;
    }
    return Value("string", false, [&](JsonEvents& to) { return to.string(value); });
  }
  bool binary(binary_t& value) override {
    return Value("binary", false, [&](JsonEvents& to) { return to.binary(value); });
  }
  // For {"level": {"__type": "int32", "value": 12}} the two opening braces raise level_ to 2, the
  // 12 goes to the tree, and the inner closing brace stores the entry and returns to level 1.
  // After a shape problem, further entry objects fall through to Value, which ignores them whole.
  bool start_object(std::size_t size) override {
    if (nested_ == 0 && (level_ == 0 || (level_ == 1 && shapeProblem_.empty()))) {
      if (level_ == 0) topIsObject_ = true;
      // Reset for each entry, so a missing member cannot pass on the strength of the entry before
      // it.
      typeIsText_ = false;
      hasValue_ = false;
      taken_ = false;
      ++level_;
      return true;
    }
    return Value("object", true, [size](JsonEvents& to) { return to.start_object(size); });
  }
  bool start_array(std::size_t size) override {
    return Value("array", true, [size](JsonEvents& to) { return to.start_array(size); });
  }
  bool key(string_t& name) override {
    // Inside a value the key belongs to its handler; key_ and member_ must stay as they are until
    // the entry ends.
    if (nested_ > 0) return Forward([&](JsonEvents& to) { return to.key(name); });
    if (level_ == 1) key_ = name;
    if (level_ == 2) member_ = name;
    return true;
  }
  bool end_object() override {
    if (nested_ > 0) return Close([](JsonEvents& to) { return to.end_object(); });
    if (level_ == 2) EndEntry();
    --level_;
    return true;
  }
  // Arrays open only through Value, so nested_ is at least 1 here and needs no test.
  bool end_array() override { return Close([](JsonEvents& to) { return to.end_array(); }); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // A value the entry structure does not take itself: it goes whole to a handler chosen here.
  template <typename Event>
  bool Value(const char* typeName, bool opens, const Event& event) {
    // The handler was chosen when the outermost container opened; inner values only adjust the
    // depth and follow it.
    if (nested_ > 0) {
      if (opens) ++nested_;
      return Forward(event);
    }
    // Ignoring is the default, so unknown members of an entry are skipped without making it bad.
    to_ = &ignored_;
    if (level_ == 0) {
      topTypeName_ = typeName;
    } else if (level_ == 1) {
      if (shapeProblem_.empty()) shapeProblem_ = "the entry '" + key_ + "' is not {\"__type\": <text>, \"value\": <value>}";
    } else if (member_ == TypeMember) {
      // A "__type" that is not text also cancels an earlier valid one, and EndEntry then reports
      // the entry.
      typeIsText_ = false;
    } else if (member_ == ValueMember && shapeProblem_.empty()) {
      hasValue_ = true;
      taken_ = reader_ != nullptr && key_ == file_.readerKey_;
      if (taken_) {
        to_ = &reader_->Start();
      } else {
        // Emptied first because the tree is shared by all entries, and a repeated "value" must
        // replace the earlier one.
        tree_.Reset();
        to_ = &tree_;
      }
    }
    if (opens) nested_ = 1;
    return Forward(event);
  }
  template <typename Event>
  bool Close(const Event& event) {
    --nested_;
    return Forward(event);
  }
  template <typename Event>
  bool Forward(const Event& event) {
    // A false from the handler stops the parse. That is no syntax error, which is how ReadFile can
    // tell a reader that gave up from a bad file.
    if (event(*to_)) return true;
    readerGaveUp_ = true;
    return false;
  }
  void EndEntry() {
    if (!shapeProblem_.empty()) return;
    // Checked at the closing brace because the two members may come in either order; {"value": 1}
    // alone fails here.
    if (!typeIsText_ || !hasValue_) {
      shapeProblem_ = "the entry '" + key_ + "' is not {\"__type\": <text>, \"value\": <value>}";
      return;
    }
    Entry entry{std::move(typeName_), Json(), std::string(), false, taken_};
    // A taken entry keeps a null value and serves only to hold the key's place and block saving.
    if (!taken_) entry.value = std::move(tree_.Root());
    file_.entries_[key_] = std::move(entry);
  }

  SaveFile& file_;
  SaveValueReader* reader_;
  int level_ = 0;   // 1 inside the top object, 2 inside an entry
  int nested_ = 0;  // open containers of the value going to `to_`
  bool topIsObject_ = false;
  const char* topTypeName_ = "object";
  std::string key_;
  std::string member_;
  std::string typeName_;
  bool typeIsText_ = false;
  bool hasValue_ = false;
  bool taken_ = false;
  bool readerGaveUp_ = false;
  std::string shapeProblem_;
  // Set by Value before anything is forwarded, and kept until the container it opened is closed.
  JsonEvents* to_ = nullptr;
  JsonTreeEvents tree_;
  IgnoredEvents ignored_;
};

bool SaveFile::ReadFile(std::string& reason) {
  std::string text;
  if (!WholeFile::Read(path_, text, reason)) return false;
  if (text.empty()) {
    reason = "the file is empty";
    return false;
  }
  if (ReadEntries(text, reader_, reason)) return true;
  // A reason means the file itself is bad, and a second pass would not help.
  if (!reason.empty()) return false;
  // The reader gave up on its value: read again, keeping every value as JSON.
  entries_.clear();
  return ReadEntries(text, nullptr, reason);
}

bool SaveFile::ReadEntries(const std::string& text, SaveValueReader* reader, std::string& reason) {
  EntryEvents events(*this, reader);
  std::string problem;
  if (!JsonText::Parse(text, events, &problem)) {
    reason = problem;
    return false;
  }
  // Shape is judged only after the whole text has parsed, so a syntax error takes precedence.
  if (!events.TopIsObject()) reason = std::string("the top level is ") + events.TopTypeName() + ", not an object";
  else reason = events.ShapeProblem();
  return reason.empty();
}

bool SaveFile::SetAsideBadFile(const std::string& reason) {
  std::string target = path_ + ".bad";
  // Renaming onto an existing file would replace it on POSIX systems, so a free name is found
  // first.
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

bool SaveFile::SaveAllowed(std::string_view settingKey) {
  if (badFileInPlace_) {
    // Checked again at each save: once the bad file has been removed by other means, saving
    // resumes without a new Load.
    if (Exists(path_)) {
      Log::Error("Save file '{0}' not written: the unreadable file there could not be moved aside.", path_);
      return false;
    }
    badFileInPlace_ = false;
  }
  for (const auto& [key, entry] : entries_) {
    // The key about to be set is exempt, since its new value replaces the one the reader took.
    if (!entry.taken || key == settingKey) continue;
    Log::Error("Save file '{0}' not written: the value of '{1}' went to its reader and was not set again.", path_, key);
    return false;
  }
  return true;
}

bool SaveFile::Save() {
  if (!SaveAllowed({})) return false;
  // The document around the written values, which go out from where they are kept.
  std::vector<std::pair<std::size_t, const std::string*>> written;
  Serialize(document_, written, nullptr);
  std::vector<std::string_view> pieces;
  // With gaps at 40 and 90 the pieces are bytes 0-40, the first text, 40-90, the second text and
  // the rest: 2 * 2 + 1 = 5. They are views, so document_ and the entries must not change until
  // Replace returns.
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

bool SaveFile::SaveWritten(std::string_view key, std::string typeName, const std::function<void(JsonWriter&)>& write) {
  if (!SaveAllowed(key)) {
    // The value is stored even though the save is refused, so a later save can still write it.
    SetWritten(key, std::move(typeName), write);
    return false;
  }
  // Must come before Serialize, which needs the entry in the map to lay out its key and tag.
  Entry& entry = ClearedEntry(key, std::move(typeName));
  std::vector<std::pair<std::size_t, const std::string*>> written;
  // The entry's text is still empty, so it is passed by address to get a gap instead of a JSON
  // null.
  Serialize(document_, written, &entry);

  constexpr std::size_t kStep = std::size_t{1} << 20;
  StreamedReplace out(path_);
  std::size_t from = 0;
  for (const auto& [at, text] : written) {
    out.Append(std::string_view(document_).substr(from, at - from));
    from = at;
    // Compared by address, because this text is the one not written yet.
    if (text != &entry.text) {
      out.Append(*text);
      continue;
    }
    // The value goes out a megabyte at a time while the rest of it is being written.
    std::size_t sent = 0;
    {
      JsonWriter writer(entry.text, 2);
      writer.OnFlush([&](const std::string& soFar) {
        // With 1 MiB sent, a flush at 1.4 MiB waits and one at 2.5 MiB sends the 1.5 MiB in
        // between.
        if (soFar.size() - sent < kStep) return;
        out.Append(std::string_view(soFar).substr(sent));
        sent = soFar.size();
      });
      write(writer);
    }
    // The remainder, usually shorter than a step; for a small value this is the whole text.
    out.Append(std::string_view(entry.text).substr(sent));
  }
  out.Append(std::string_view(document_).substr(from));
  std::string reason;
  if (!out.Commit(reason)) {
    Log::Error("Save file '{0}' not written ({1}); the previous file is unchanged.", path_, reason);
    return false;
  }
  return true;
}

// Callers run SaveAllowed first, because an entry still marked taken would go out here as null.
void SaveFile::Serialize(std::string& text, std::vector<std::pair<std::size_t, const std::string*>>& written,
                         const Entry* beingWritten) const {
  text.clear();
  JsonWriter out(text);
  out.BeginObject();
  for (const auto& [key, entry] : entries_) {
    out.Key(key);
    out.BeginObject();
    out.Key(TypeMember);
    out.String(entry.typeName);
    out.Key(ValueMember);
    if (entry.text.empty() && &entry != beingWritten) {
      out.Value(entry.value);
    } else {
      // The empty raw value takes the member's place in the layout, so the position recorded next
      // is where the text belongs.
      out.Raw("");
      written.emplace_back(out.Position(), &entry.text);
    }
    out.EndObject();
  }
  out.EndObject();
}

// The reader is held by plain pointer and not owned: it must outlive the loads that use it, or be
// replaced with null. Entries already loaded are not affected.
void SaveFile::ReadWith(std::string key, SaveValueReader* reader) {
  readerKey_ = std::move(key);
  reader_ = reader;
}

bool SaveFile::TakenByReader(std::string_view key) const {
  const auto found = entries_.find(std::string(key));
  return found != entries_.end() && found->second.taken;
}

// An absent key and a stored null look the same here; HasKey tells them apart.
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

// Deleting a taken key also lifts its block on saving.
bool SaveFile::DeleteKey(std::string_view key) { return entries_.erase(std::string(key)) > 0; }

// Leaves badFileInPlace_ alone, so an emptied store still cannot overwrite a bad file.
void SaveFile::Clear() { entries_.clear(); }

const Json* SaveFile::FindValue(std::string_view key) const {
  const auto found = entries_.find(std::string(key));
  if (found == entries_.end()) return nullptr;
  const Entry& entry = found->second;
  // The parse is cached in mutable fields, so a const read may change the entry. A failed parse is
  // cached as null too and logged once, while saves go on copying the text itself.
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

SaveFile::Entry& SaveFile::ClearedEntry(std::string_view key, std::string typeName) {
  Entry& entry = entries_[std::string(key)];
  entry.typeName = std::move(typeName);
  entry.value = Json();
  // Without this reset, FindValue would take the null just assigned for the parse of the new text.
  entry.parsed = false;
  entry.taken = false;
  entry.text.clear();
  return entry;
}

void SaveFile::SetWritten(std::string_view key, std::string typeName, const std::function<void(JsonWriter&)>& write) {
  // Written over the previous text, so a save of the same size allocates nothing.
  Entry& entry = ClearedEntry(key, std::move(typeName));
  // An entry's value sits two levels in: inside the document and inside the entry.
  JsonWriter out(entry.text, 2);
  // If nothing is written, the text stays empty and the entry counts as holding JSON null.
  write(out);
}

void SaveFile::SetEntry(std::string_view key, std::string typeName, Json value) {
  // Replaces the whole entry, which drops any written text that would otherwise win over the
  // value, and clears the taken mark.
  entries_[std::string(key)] = Entry{std::move(typeName), std::move(value), std::string(), false};
}

// The stored value is left as it is, so the next save writes it back unchanged.
void SaveFile::ReportUnreadable(std::string_view key, const std::string& typeName, const std::string& problem) const {
  Log::Error("Save file '{0}': the value of '{1}' cannot be read as {2} ({3}); using the default.", path_, key,
             typeName, problem);
}

// Set reports before it touches the map, which is why the previous value survives.
void SaveFile::ReportUnwritable(std::string_view key, const std::string& problem) const {
  Log::Error("Save file '{0}': the value of '{1}' cannot be stored ({2}); the key keeps its previous value.", path_,
             key, problem);
}

}  // namespace Corvel::Platform
