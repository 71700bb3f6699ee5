// GameFrameworkSetup: builds the first scene: the framework's components on one object, the
// game's own components, the scene object carrying GameEntry and the start-up camera, and the
// procedure list with ProcedureLaunch as the entrance.
#pragma once
#include <string>
#include <vector>

namespace Corvel::Platform {
class GameObject;
class World;
}  // namespace Corvel::Platform

namespace Corvel {

struct GameFrameworkOptions {
  // Folders holding "GameMain/", searched in order (compiled tables first, then sources).
  std::vector<std::string> packageRoots;
  bool realAudio = false;
};

class GameFrameworkSetup {
 public:
  // Every procedure of the game that this build holds, by registered name.
  static std::vector<std::string> ProcedureNames();
  static constexpr const char* EntranceProcedure = "Corvel.ProcedureLaunch";

  // Builds the first scene into the world and returns its framework object. GameEntry is
  // filled at once, so game code can run before the first frame.
  static Platform::GameObject* Build(Platform::World& world, const GameFrameworkOptions& options);
  // The package roots of this build: the compiled package, then the source assets.
  static std::vector<std::string> DefaultPackageRoots();
};

}  // namespace Corvel
