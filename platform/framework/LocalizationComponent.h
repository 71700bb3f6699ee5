// LocalizationComponent: the current language and the localized strings by key. Dictionaries
// are parsed by the game's IDictionaryParser (ParseData for built-in text, ReadData for an
// asset, which fires LoadDictionarySuccessEventArgs or LoadDictionaryFailureEventArgs).
// GetString fills "{0}", "{1}" ... with its arguments; a missing key gives "<NoKey>key" and
// a warning the first time that key is asked for.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/UserData.h"
#include "platform/framework/FrameworkAssetReader.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/IDictionaryParser.h"
#include "platform/framework/Language.h"

namespace Corvel::Platform::Framework {

class LocalizationComponent : public FrameworkComponent {
 public:
  // Defaults: the components registered on FrameworkHost.
  void SetResourceComponent(ResourceComponent* resource) { reader_.SetResourceComponent(resource); }
  void SetEventComponent(EventComponent* events) { reader_.SetEventComponent(events); }
  void SetDictionaryParser(std::shared_ptr<IDictionaryParser> parser) { parser_ = std::move(parser); }
  IDictionaryParser* dictionaryParser() const { return parser_.get(); }

  Language language() const { return language_; }
  void SetLanguage(Language language) { language_ = language; }
  // The device's language; English unless the application sets another.
  Language systemLanguage() const { return systemLanguage_; }
  void SetSystemLanguage(Language language) { systemLanguage_ = language; }

  void ReadData(const std::string& dictionaryAssetName, UserData userData = {}, int priority = 0);
  // False (and logged) without a parser, or when the parser refuses the text or throws.
  bool ParseData(std::string_view dictionaryString, const UserData& userData = {});

  // False when the key is empty or already present.
  bool AddRawString(std::string key, std::string value);
  bool HasRawString(std::string_view key) const { return strings_.find(key) != strings_.end(); }
  // Empty when absent.
  std::string GetRawString(std::string_view key) const;
  bool RemoveRawString(std::string_view key);
  void RemoveAllRawStrings() { strings_.clear(); }
  int dictionaryCount() const { return static_cast<int>(strings_.size()); }

  template <typename... Args>
  std::string GetString(std::string_view key, const Args&... args) const {
    auto it = strings_.find(key);
    if (it == strings_.end()) return MissingKey(key);
    if constexpr (sizeof...(Args) == 0) {
      return it->second;
    } else {
      try {
        return fmt::vformat(it->second, fmt::make_format_args(args...));
      } catch (const fmt::format_error& e) {
        return FormatFailed(key, it->second, e.what());
      }
    }
  }

 private:
  std::string MissingKey(std::string_view key) const;
  std::string FormatFailed(std::string_view key, const std::string& value, const char* why) const;

  Language language_ = Language::English;
  Language systemLanguage_ = Language::English;
  std::shared_ptr<IDictionaryParser> parser_;
  std::map<std::string, std::string, std::less<>> strings_;
  mutable std::set<std::string, std::less<>> warnedKeys_;
  FrameworkAssetReader reader_;
};

}  // namespace Corvel::Platform::Framework
