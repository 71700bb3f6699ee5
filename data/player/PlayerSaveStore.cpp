#include "data/player/PlayerSaveStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "data/player/RecordCodec.h"
#include "data/player/RecordEventReader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace Corvel::Data {

using Platform::Log;

PlayerSaveStore::PlayerSaveStore(std::string path) : file_(std::move(path)) {}

std::string PlayerSaveStore::DefaultPath() {
  const Platform::Engine* engine = Platform::Engine::Current();
  if (engine == nullptr || engine->options().userDir.empty()) return {};
  return (std::filesystem::path(engine->options().userDir) / FileName).string();
}

void PlayerSaveStore::EnsureRead() {
  if (read_) return;
  read_ = true;
  lastBadFilePath_.clear();
  if (!file_.Load()) lastBadFilePath_ = file_.LastBadFilePath();
}

std::optional<UserData> PlayerSaveStore::Load() {
  read_ = false;
  badFileInPlace_ = false;
  // The record is decoded as the file is parsed; only a save the reader gives up on (an odd or
  // broken one) is read through a JSON tree, which gives the same record or the same error.
  RecordEventReader<UserData> reader;
  file_.ReadWith(RecordKey, &reader);
  EnsureRead();
  file_.ReadWith({}, nullptr);
  if (!file_.HasKey(RecordKey)) return std::nullopt;
  if (file_.TakenByReader(RecordKey)) return reader.Take();
  try {
    UserData record;
    RecordCodec::Read(*file_.FindRaw(RecordKey), record);
    return record;
  } catch (const std::exception& error) {
    // The record is dropped from the store too: the next save writes the new one in its place.
    file_.DeleteKey(RecordKey);
    badFileInPlace_ = !SetAsideBadFile(error.what());
    return std::nullopt;
  }
}

bool PlayerSaveStore::Save(const UserData& record) {
  EnsureRead();
  if (badFileInPlace_) {
    std::error_code error;
    if (std::filesystem::exists(Path(), error)) {
      Log::Error("Save file '{0}' not written: the unreadable player record there could not be moved aside.", Path());
      return false;
    }
    badFileInPlace_ = false;
  }
  // Written straight from the record: no JSON tree of it is built.
  return file_.SaveWritten(RecordKey, UserData::SaveTypeName,
                           [&record](Platform::JsonWriter& out) { RecordCodec::Write(out, record); });
}

bool PlayerSaveStore::SetAsideBadFile(const std::string& reason) {
  std::error_code error;
  std::string target = Path() + ".bad";
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(target, error)); ++n)
    target = Path() + ".bad." + std::to_string(n);
  if (std::rename(Path().c_str(), target.c_str()) != 0) {
    Log::Error("Save file '{0}': the player record cannot be read ({1}) and the file could not be moved to '{2}': "
               "{3}. Playing with a new player record; the file will not be overwritten.",
               Path(), reason, target, std::strerror(errno));
    return false;
  }
  lastBadFilePath_ = target;
  Log::Error("Save file '{0}': the player record cannot be read ({1}); moved the file to '{2}' and playing with a new "
             "player record.",
             Path(), reason, target);
  return true;
}

}  // namespace Corvel::Data
