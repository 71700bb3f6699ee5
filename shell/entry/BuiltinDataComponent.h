// BuiltinDataComponent: data built into the first scene: the build info, the default
// dictionary, and the templates of the progress-bar and consent forms shown before any
// package asset loads.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/ObjectTemplate.h"
#include "platform/framework/FrameworkComponent.h"
#include "shell/entry/BuildInfo.h"

namespace Corvel {

class BuiltinDataComponent : public Platform::Framework::FrameworkComponent {
 public:
  void SetBuildInfoText(std::string text) { m_BuildInfoTextAsset = std::move(text); }
  void SetDefaultDictionaryText(std::string text) { m_DefaultDictionaryTextAsset = std::move(text); }
  void SetUpdateResourceFormTemplate(std::shared_ptr<Platform::ObjectTemplate> t) { m_UpdateResourceFormTemplate = std::move(t); }
  void SetAgreementFormTemplate(std::shared_ptr<Platform::ObjectTemplate> t) { m_AgreementFormTemplate = std::move(t); }
  // A version address given at start (an option), put in place of the build info's own when
  // the build info is read; empty keeps the build info's.
  void SetCheckVersionUrlOverride(std::string url) { checkVersionUrlOverride_ = std::move(url); }

  const std::string& DefaultDictionaryText() const { return m_DefaultDictionaryTextAsset; }
  const std::shared_ptr<Platform::ObjectTemplate>& UpdateResourceFormTemplate() const { return m_UpdateResourceFormTemplate; }
  const std::shared_ptr<Platform::ObjectTemplate>& AgreementFormTemplate() const { return m_AgreementFormTemplate; }
  // Null until InitBuildInfo succeeds.
  const BuildInfo* GetBuildInfo() const { return m_BuildInfo ? &*m_BuildInfo : nullptr; }

  void InitBuildInfo();
  // The default dictionary's texts of the current language, then its English texts for any key
  // that language lacks (a language without built-in texts still shows words, not key names).
  void InitDefaultDictionary();

 private:
  std::string m_BuildInfoTextAsset;
  std::string m_DefaultDictionaryTextAsset;
  std::shared_ptr<Platform::ObjectTemplate> m_UpdateResourceFormTemplate;
  std::shared_ptr<Platform::ObjectTemplate> m_AgreementFormTemplate;
  std::optional<BuildInfo> m_BuildInfo;
  std::string checkVersionUrlOverride_;
};

}  // namespace Corvel
