// SaveValueReader: takes one save file entry's value straight from the parse events, so a large
// record is decoded with no JSON tree of it built first (see SaveFile::ReadWith). It gives up
// on anything it does not take exactly (by returning false from an event); the store then reads
// the file again the ordinary way, so odd and broken files keep their usual handling.
#pragma once
#include "platform/core/JsonText.h"

namespace Corvel::Platform {

class SaveValueReader {
 public:
  virtual ~SaveValueReader() = default;
  // The value begins: its events (and only its) go to the handler returned. Called again when
  // the file repeats the key or the value, the last one counting.
  virtual JsonEvents& Start() = 0;
};

}  // namespace Corvel::Platform
