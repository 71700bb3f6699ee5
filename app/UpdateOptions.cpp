/*
 * Registers the resource options and carries the parsed values over to the resource and built-in
 * data components, which must exist by the time Apply runs.
 */
#include "app/UpdateOptions.h"

#include <CLI/CLI.hpp>

#include "platform/core/Log.h"
#include "platform/framework/ResourceComponent.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Framework::ResourceMode;

void UpdateOptions::AddTo(CLI::App& cli) {
  // Any other word is a parse error, so Apply can treat whatever is not "updatable" as package
  // mode.
  cli.add_option("--resource-mode", resourceMode, "package (default) or updatable (resources from the update server)")
      ->check(CLI::IsMember({"package", "updatable"}));
  cli.add_option("--check-version-url", checkVersionUrl,
                 "Version address for updatable mode; {0} receives the platform name");
}

void UpdateOptions::Apply() const {
  if (GameEntry::Resource == nullptr) return;
  bool updatable = resourceMode == "updatable";
  GameEntry::Resource->SetResourceMode(updatable ? ResourceMode::Updatable : ResourceMode::Package);
  // An empty address leaves the built-in one in force. The override is handed over in package mode
  // too.
  if (!checkVersionUrl.empty() && GameEntry::BuiltinData) GameEntry::BuiltinData->SetCheckVersionUrlOverride(checkVersionUrl);
  if (updatable) Platform::Log::Info("Resources are updated from the server into '{0}'.", GameEntry::Resource->readWritePath());
}

}  // namespace Corvel
