// PlayerPrefs: small typed key-value preferences (int, float, string), kept in
// "<userDir>/playerprefs.json", or only in memory when no directory is given. A corrupt file is
// reported, moved aside to "playerprefs.json.bad", and the preferences start empty.
// Getting a key as another type than it was set with gives the default.
#pragma once
#include <map>
#include <string>
#include <variant>

namespace Corvel::Platform {

class PlayerPrefs {
 public:
  // Loads the file at once when `directory` is not empty.
  explicit PlayerPrefs(std::string directory = {});

  // The current engine's preferences; an in-memory store when no engine exists.
  static PlayerPrefs& Current();
  static void SetCurrent(PlayerPrefs* prefs);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the file (temporary file, then rename); true when written or when in memory only.
  bool Save();
  bool dirty() const { return dirty_; }
  // Empty when in memory only.
  const std::string& filePath() const { return filePath_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  std::string filePath_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace Corvel::Platform
