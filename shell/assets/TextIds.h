// TextIds: the text-id table of the localization package: each id the game shows names a key
// of the dictionaries. The table grows as forms are added; RegisterAll puts it in the package.
#pragma once
#include <string_view>
#include <vector>

namespace Corvel {

class TextIds {
 public:
  struct Entry {
    int id;
    std::string_view key;
  };

  // In id order.
  static const std::vector<Entry>& Entries();
  // Registers every entry with the localization package (again is harmless).
  static void RegisterAll();
};

}  // namespace Corvel
