/*
 * Turns the stored build-info and dictionary texts into a BuildInfo and localization strings; an
 * empty or unreadable text is logged and otherwise passed over.
 */
#include "shell/entry/BuiltinDataComponent.h"

#include "platform/core/Log.h"
#include "platform/framework/Language.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/assets/JsonLocallizationHelper.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Log;

void BuiltinDataComponent::InitBuildInfo() {
  if (m_BuildInfoTextAsset.empty()) {
    Log::Info("Build info can not be found or empty.");
    return;
  }
  // A failed parse also empties an earlier result, so GetBuildInfo returns null again. The
  // override needs a parsed object to go into and is skipped in that case.
  m_BuildInfo = BuildInfo::Parse(m_BuildInfoTextAsset);
  if (!m_BuildInfo) Log::Warning("Parse build info failure.");
  else if (!checkVersionUrlOverride_.empty()) m_BuildInfo->CheckVersionUrl = checkVersionUrlOverride_;
}

void BuiltinDataComponent::InitDefaultDictionary() {
  if (m_DefaultDictionaryTextAsset.empty()) {
    Log::Info("Default dictionary can not be found or empty.");
    return;
  }
  if (GameEntry::Localization == nullptr || !GameEntry::Localization->ParseData(m_DefaultDictionaryTextAsset)) {
    Log::Warning("Parse default dictionary failure.");
    return;
  }
  // Runs after ParseData, so the current language's texts are already in place and English only
  // fills the gaps.
  JsonLocallizationHelper::AddMissingStrings(*GameEntry::Localization, m_DefaultDictionaryTextAsset,
                                             Platform::Framework::LanguageName(Platform::Framework::Language::English));
}

}  // namespace Corvel
