// LevelManager: the scene component on the game scene's "LevelManager" object that holds the
// battlefield's fixed points: the background holder, the edge that keeps units inside the battle
// area, our base, the enemy base and the default target point.
#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace Corvel::Platform {
class Transform;
}

namespace Corvel::Data {
class DataPlayer;
class DataLevel;
}  // namespace Corvel::Data

namespace Corvel {

class LevelManager : public Platform::Component {
 public:
  Platform::Transform* GetOurBase() const { return ourBase; }
  Platform::Transform* GetEnemyBase() const { return enemyBase; }
  Platform::Transform* GetDefaultTargetPoint() const { return defaultTargetPoint; }

  // Replaces the background with the template of that name from the template cache and sizes its
  // "bg" sprite to the camera's whole view. An unknown name logs an error and leaves no background.
  void ChangeLevelBg(const std::string& levelMapName);
  // The edge becomes the closed rectangle (left, top), (right, top), (right, bottom),
  // (left, bottom), (left, top).
  void ChangeLevelEdge(float left, float right, float top, float bottom);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataLevel* dataLevel = nullptr;
  Platform::Transform* levelBg = nullptr;
  Platform::Transform* levelEdge = nullptr;
  Platform::Transform* ourBase = nullptr;
  Platform::Transform* enemyBase = nullptr;
  Platform::Transform* defaultTargetPoint = nullptr;
};

}  // namespace Corvel
