// SaveFile: a typed key-value store kept in one JSON file, the player's save.
//
// On disk the file is one JSON object; each member is a key whose value is an entry naming the
// stored type (see SaveTypeName.h) beside the value in its JSON form:
//
//   {
//     "coins":    { "__type": "BigInteger", "value": "12345678901234567890" },
//     "level":    { "__type": "int32", "value": 12 },
//     "userData": { "__type": "UserData", "value": { ...record fields... } }
//   }
//
// Keys keep the order in which they were first set (if a file repeats a key, the last one counts).
// Values are written with nlohmann's to_json and read with from_json (JsonConverters.h covers
// BigInteger, DateTime and TimeSpan), or written straight as JSON text (SetWritten) by a record's
// own writer; reads check the value itself, the tag is for people and tools. The file is laid out
// as nlohmann's dump(2) of the whole document would be. A text that is not valid UTF-8 inside
// a to_json value is written with U+FFFD in place of the bad bytes (JSON cannot hold them); a
// record writer may keep them in a form of its own.
//
// Load: a missing file is an empty store. A file that cannot be read, is empty or truncated, is not
// JSON, nests arrays or objects deeper than JsonText::MaxDepth, or is not of the shape above is
// moved aside to "<path>.bad" (or "<path>.bad.1", ".bad.2",
// ... whichever is free first, so earlier bad files are never overwritten), the reason is logged,
// and the store starts empty. If the bad file cannot be moved aside, Save refuses to replace it.
// Save: writes "<path>.tmp", flushes and fsyncs it, then renames it over the path, so the file on
// disk is always either the old save or the new one (WholeFile::Replace); a failed write removes
// the temporary file and logs the system's reason. Missing parent folders are created.
// A large value can skip the JSON tree both ways: read by a reader of its own as the file is
// parsed (ReadWith), written by a writer of its own while the file is written (SaveWritten).
// Errors never throw; values are never logged (they may be secrets), only keys and reasons.
// Not thread-safe: used from the main thread.
#pragma once
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/JsonConverters.h"
#include "platform/core/OrderedMap.h"
#include "platform/save/SaveTypeName.h"

namespace Corvel::Platform {

class JsonWriter;
class SaveValueReader;

class SaveFile {
 public:
  explicit SaveFile(std::string path);

  const std::string& Path() const { return path_; }

  // True when the file was read or is missing; false when it was bad and has been moved aside.
  bool Load();
  bool LastLoadFailed() const { return lastLoadFailed_; }
  // Where the last bad file was moved to; empty when the last Load found nothing bad.
  const std::string& LastBadFilePath() const { return lastBadFilePath_; }

  // True when the whole store is on disk; false (logged) with the previous file left in place.
  bool Save();

  bool HasKey(std::string_view key) const { return entries_.find(std::string(key)) != entries_.end(); }
  // The stored JSON value (without its entry), or null when absent.
  Json GetRaw(std::string_view key) const;
  // The same without a copy; null when absent. Valid until the store changes.
  const Json* FindRaw(std::string_view key) const { return FindValue(key); }
  std::vector<std::string> Keys() const;

  // The stored value, or `defaultValue` when the key is absent; a stored value that does not
  // convert to T (wrong kind, integer out of T's range, a broken record) logs an error and also
  // gives `defaultValue`.
  template <typename T>
  T Get(std::string_view key, T defaultValue) const {
    const Json* value = FindValue(key);
    if (value == nullptr) return defaultValue;
    std::string problem = ProblemReading<T>(*value);
    if (problem.empty()) {
      try {
        return value->get<T>();
      } catch (const std::exception& error) {
        problem = error.what();
      }
    }
    ReportUnreadable(key, SaveTypeNameOf<T>(*value), problem);
    return defaultValue;
  }
  std::string Get(std::string_view key, const char* defaultValue) const { return Get<std::string>(key, defaultValue); }

  // Replaces the value under `key` (keeping the key's place). A non-finite float or double, or a
  // value whose to_json throws, is logged and leaves the stored value unchanged.
  template <typename T>
  void Set(std::string_view key, const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(value)) {
        ReportUnwritable(key, "the number is not finite");
        return;
      }
    }
    Json json;
    try {
      json = value;
    } catch (const std::exception& error) {
      ReportUnwritable(key, error.what());
      return;
    }
    std::string typeName = SaveTypeNameOf<T>(json);
    SetEntry(key, std::move(typeName), std::move(json));
  }
  void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }

  // SetWritten and Save in one pass, the file written while `write` makes the text (a large
  // value's disk time then overlaps its writing). The same file, the same failures; when the
  // save is refused or fails, the store still holds the new value.
  bool SaveWritten(std::string_view key, std::string typeName, const std::function<void(JsonWriter&)>& write);

  // Replaces the value under `key` with what `write` writes (one JSON value), tagged `typeName`.
  // The text is kept as written and copied into the file on Save; reading the key back parses
  // it on first use. For large records saved often: no JSON tree of them is ever built.
  void SetWritten(std::string_view key, std::string typeName, const std::function<void(JsonWriter&)>& write);

  // On the next loads the value of `key` goes to `reader` as it is parsed instead of being kept
  // as JSON (null: none). A value the reader took stays the reader's: the key keeps its place
  // but holds no value here (FindRaw gives null), and Save refuses until the key is set again,
  // so the file is never written without it. When the reader gives up, the file is read again
  // without it and the value is kept as JSON as usual.
  void ReadWith(std::string key, SaveValueReader* reader);
  // True when the last load handed the value of `key` to the reader and it took it.
  bool TakenByReader(std::string_view key) const;

  // True when the key was there.
  bool DeleteKey(std::string_view key);
  void Clear();

  // Makes the next saves stop after writing the temporary file, as if the process died before
  // the rename. Tests only.
  static void SetFailBeforeRenameForTests(bool fail);

 private:
  // Why `value` cannot be read as T before from_json is tried; empty when nothing stands against it.
  // Catches what nlohmann would let through silently: floats read as integers, integers that do not
  // fit T, doubles beyond float's range.
  template <typename T>
  static std::string ProblemReading(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!value.is_boolean()) return std::string("expected a boolean, found ") + value.type_name();
    } else if constexpr (std::is_integral_v<T>) {
      if (!value.is_number_integer()) return std::string("expected an integer, found ") + value.type_name();
      const bool fits = value.is_number_unsigned()
                            ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                            : value.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                  (value.get<int64_t>() < 0 ||
                                   static_cast<uint64_t>(value.get<int64_t>()) <=
                                       static_cast<uint64_t>(std::numeric_limits<T>::max()));
      if (!fits) return "the integer does not fit " + SaveTypeNameOf<T>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!value.is_number()) return std::string("expected a number, found ") + value.type_name();
      if (std::fabs(value.get<double>()) > std::numeric_limits<T>::max()) return "the number does not fit a float";
    }
    return {};
  }

  struct Entry {
    std::string typeName;
    // The value, or (when `text` is set) its parse, made on first read.
    mutable Json value;
    // The value as a writer wrote it, at the nesting depth of an entry's value; empty for values
    // set as JSON.
    std::string text;
    mutable bool parsed = false;
    // The value went to the reader (ReadWith) and is not held here.
    bool taken = false;
  };
  class EntryEvents;
  // The entry of `key`, emptied for a new value of `typeName` (its text buffer kept).
  Entry& ClearedEntry(std::string_view key, std::string typeName);

  const Json* FindValue(std::string_view key) const;
  void SetEntry(std::string_view key, std::string typeName, Json value);
  // Reads the file into `entries_`; false with a reason when it is bad.
  bool ReadFile(std::string& reason);
  // Reads the text's entries into `entries_`, the reader's value to the reader when `reader` is
  // set; false with a reason when the file is bad, false with no reason when the reader gave up.
  bool ReadEntries(const std::string& text, SaveValueReader* reader, std::string& reason);
  // The file's text into `text` (its capacity is kept from save to save), leaving out the values
  // kept as written text: `written` says where each of those goes.
  // `beingWritten` counts as written text though it has none yet.
  void Serialize(std::string& text, std::vector<std::pair<std::size_t, const std::string*>>& written,
                 const Entry* beingWritten) const;
  // False (logged) when the file must not be replaced; `settingKey` is the key about to be set.
  bool SaveAllowed(std::string_view settingKey);
  void ReportUnreadable(std::string_view key, const std::string& typeName, const std::string& problem) const;
  void ReportUnwritable(std::string_view key, const std::string& problem) const;
  // Moves the bad file aside; false when it could not be moved.
  bool SetAsideBadFile(const std::string& reason);

  std::string path_;
  // A hash map in insertion order: lookups stay constant-time however many keys the save holds.
  OrderedMap<std::string, Entry> entries_;
  bool lastLoadFailed_ = false;
  bool badFileInPlace_ = false;  // a bad file that could not be moved aside: never overwrite it
  std::string lastBadFilePath_;
  std::string document_;  // the last file written, kept for its capacity
  std::string readerKey_;
  SaveValueReader* reader_ = nullptr;
};

}  // namespace Corvel::Platform
