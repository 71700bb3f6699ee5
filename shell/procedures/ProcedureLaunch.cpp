/*
 * Settles the language and what depends on it on entry, then leaves for the splash on the first
 * update. The steps of OnEnter build on each other: the language step hands its result to the
 * localization component, and the variant step reads it back from there to choose the resource
 * variant. The default dictionary comes last, when the language is already set.
 */
#include "shell/procedures/ProcedureLaunch.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ProcedureRegistry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/procedures/ProcedureSplash.h"

namespace Corvel {

CORVEL_REGISTER_PROCEDURE(ProcedureLaunch, "Corvel.ProcedureLaunch")

using Platform::Log;
using Platform::LocalizationPackage;
using Platform::Framework::Language;

namespace {

// The device's culture name ("en-US"), as the environment gives it.
std::string CurrentCultureName() {
  const char* lang = std::getenv("LANG");
  std::string name = lang ? lang : "";
  // "en_US.UTF-8" is cut to "en_US" here and becomes "en-US" below; an unset variable stays an
  // empty name.
  if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  for (char& c : name)
    if (c == '_') c = '-';
  return name;
}

}  // namespace

void ProcedureLaunch::OnEnter(Owner& owner) {
  ProcedureBase::OnEnter(owner);
  if (GameEntry::BuiltinData) GameEntry::BuiltinData->InitBuildInfo();
  InitLanguageSettings();
  InitCurrentVariant();
  if (GameEntry::BuiltinData) GameEntry::BuiltinData->InitDefaultDictionary();
}

void ProcedureLaunch::InitLanguageSettings() {
  auto& package = LocalizationPackage::Instance();
  // 0 is also the default for a missing setting, so it means that no choice has been stored yet.
  int language = GameEntry::Setting->GetInt("Setting.Language", 0);
  if (language != 0) {
    // A stored choice stands (Chinese too, now that the settings can choose it); anything the
    // package does not support falls back to English.
    package.SetCurrentLanguage(language);
  } else {
    auto found = cultureNameList.find(CurrentCultureName());
    int chosen = found != cultureNameList.end() ? found->second : LocalizationPackage::English;
    package.SetCurrentLanguage(chosen);
    // Saves what the package reports as current, not the value asked for, so the setting matches
    // the language in effect.
    GameEntry::Setting->SetInt("Setting.Language", package.currentLanguage());
    GameEntry::Setting->Save();
  }
  GameEntry::Localization->SetLanguage(LocalizationPackage::ToFrameworkLanguage(package.currentLanguage()));
  Log::Info("Init language settings complete, current language : {0}.", language);
}

void ProcedureLaunch::InitCurrentVariant() {
  // Editor resource mode gets no variant; a missing base component counts as not being in that
  // mode.
  if (GameEntry::Base && GameEntry::Base->editorResourceMode()) return;
  std::string variant = VariantOf(GameEntry::Localization->language());
  GameEntry::Resource->SetCurrentVariant(variant);
  Log::Info("Init current variant complete.current variant :{0}.", variant);
}

std::string ProcedureLaunch::VariantOf(Language language) {
  switch (language) {
    case Language::ChineseSimplified: return "zh-cn";
    case Language::ChineseTraditional: return "zh-tw";
    default: return "en-us";
  }
}

void ProcedureLaunch::OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  ChangeProcedure<ProcedureSplash>(owner);
}

}  // namespace Corvel
