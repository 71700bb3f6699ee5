// UpdateOptions: the command-line choice of resource mode for the corvel executable.
//   --resource-mode package|updatable   package (the default) reads the installed package only;
//                                       updatable checks the version server and downloads
//                                       changed resources into "<user dir>/UpdatedResources"
//   --check-version-url URL             version address ("{0}" receives the platform name,
//                                       "Linux" here) in place of the build info's
#pragma once
#include <string>

namespace CLI {
class App;
}

namespace Corvel {

class UpdateOptions {
 public:
  void AddTo(CLI::App& cli);
  // After the first scene is built, before the first frame.
  void Apply() const;

  std::string resourceMode = "package";
  std::string checkVersionUrl;
};

}  // namespace Corvel
