// ProcedureLaunch: the first game phase: build info, the stored language, the resource
// variant and the built-in default dictionary; then the splash.
#pragma once
#include <map>
#include <string>

#include "platform/framework/Language.h"
#include "platform/framework/ProcedureBase.h"

namespace Corvel {

class ProcedureLaunch : public Platform::Framework::ProcedureBase {
 public:
  using Owner = Platform::Framework::ProcedureOwner;
  void OnEnter(Owner& owner) override;
  void OnUpdate(Owner& owner, float elapseSeconds, float realElapseSeconds) override;

  // Culture name -> supported language. Nothing adds entries, so starts fall back to English.
  std::map<std::string, int> cultureNameList;

  // The resource variant of a framework language: "zh-cn", "zh-tw", else "en-us".
  static std::string VariantOf(Platform::Framework::Language language);

 private:
  void InitLanguageSettings();
  void InitCurrentVariant();
};

}  // namespace Corvel
