// corvel-pack: builds an update package from the game package, laid out for any static HTTP
// server (see UpdatePackageBuilder for the layout).
//   corvel-pack --out DIR --prefix-uri http://host:port/ [--resource-version N]
//               [--package-root DIR]... [--platform NAME]...
// Without --package-root it packs this build's package (compiled tables, then the sources).
#include <CLI/CLI.hpp>

#include <iostream>

#include "shell/entry/GameFrameworkSetup.h"
#include "tools/pack/UpdatePackageBuilder.h"

int main(int argc, char** argv) {
  using Corvel::Tools::UpdatePackageBuilder;
  using Corvel::Tools::UpdatePackageOptions;
  CLI::App app{"Builds an update package (version info, version list, resources) from the game package."};
  UpdatePackageOptions options;
  std::vector<std::string> platforms;
  app.add_option("--out", options.outputDir, "Folder to write the package into (served as the prefix address)")
      ->required();
  app.add_option("--prefix-uri", options.updatePrefixUri,
                 "Address the folder is served at; the game fetches the list and resources from there")
      ->required();
  app.add_option("--resource-version", options.internalResourceVersion,
                 "Internal resource version; raise it for every package whose resources changed")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--package-root", options.packageRoots, "Folder holding GameMain/ (repeatable, first wins)");
  app.add_option("--platform", platforms, "Platform name to write version info for (repeatable)");
  CLI11_PARSE(app, argc, argv);
  if (options.packageRoots.empty()) options.packageRoots = Corvel::GameFrameworkSetup::DefaultPackageRoots();
  if (!platforms.empty()) options.platforms = platforms;

  auto result = UpdatePackageBuilder::Build(options);
  for (const auto& name : result.skipped) std::cerr << "corvel-pack: skipped '" << name << "': not a safe name\n";
  if (!result.ok) {
    std::cerr << "corvel-pack: " << result.error << '\n';
    return 1;
  }
  std::cout << "Packed " << result.resourceCount << " resources (" << result.totalLength << " bytes, "
            << result.totalZipLength << " compressed), resource version " << options.internalResourceVersion
            << ", into " << options.outputDir << "\n";
  for (const auto& platform : options.platforms)
    std::cout << "  version info: " << options.outputDir << "/version/" << platform << ".json\n";
  return 0;
}
