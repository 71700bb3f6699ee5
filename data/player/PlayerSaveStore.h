// PlayerSaveStore: the save file "player.es3", which holds the player record under the key
// "userData".
//
// Save format. The file is the platform save file (platform/save/SaveFile.h): one JSON object
// whose members are typed entries, here
//   { "userData": { "__type": "UserData", "value": { "userID": "...", "level": 1, ... } } }
// The record is a JSON object of all its fields by name, in declaration order (UserData.h), in
// the typed form of RecordCodec.h: coins as {"bi": "<decimal>", "f": <float>}, date-times as
// {"ticks": ..., "kind": ...}, maps as arrays of [key, value] pairs in insertion order, enums as
// numbers. Writing goes to "player.es3.tmp", which is flushed and renamed over the file.
//
// Reading. No file or no "userData": there is no stored record. A file that is not such JSON
// (truncated, garbage) is moved aside by the save file; a record of the wrong shape (a field of
// the wrong kind, an integer out of range) is moved aside here, the same way: to
// "player.es3.bad" (or ".bad.1", ".bad.2", ... whichever is free), with the reason in the log.
// Either way Load gives no record and the game plays on with a new one; the bad file is never
// overwritten, and the next Save writes a valid file. A field the record lacks keeps its
// new-player value. Main thread only.
#pragma once
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "platform/save/SaveFile.h"

namespace Corvel::Data {

class PlayerSaveStore {
 public:
  static constexpr const char* FileName = "player.es3";
  static constexpr const char* RecordKey = "userData";

  explicit PlayerSaveStore(std::string path);

  // "<engine user dir>/player.es3"; empty when there is no engine or it has no user dir.
  static std::string DefaultPath();

  const std::string& Path() const { return file_.Path(); }

  // The stored record; nothing when there is none or it was unreadable (then moved aside).
  std::optional<UserData> Load();
  // Stores `record` under "userData", keeping any other key of the file; false (logged) when
  // the file could not be written, the previous file then stays as it was.
  bool Save(const UserData& record);

  // Where the last unreadable file went; empty when the last read found nothing bad.
  const std::string& LastBadFilePath() const { return lastBadFilePath_; }

 private:
  // Reads the file on first use, so a save before any load never drops what the file holds.
  void EnsureRead();
  bool SetAsideBadFile(const std::string& reason);

  Platform::SaveFile file_;
  bool read_ = false;
  bool badFileInPlace_ = false;  // an unreadable record that could not be moved aside
  std::string lastBadFilePath_;
};

}  // namespace Corvel::Data
