#include "battle/control/LevelManager.h"

#include "data/modules/DataLevel.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/assets/PrefabLoadManage.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(LevelManager)

using namespace Platform;

namespace {

// Each side of the edge is a wall this thick, standing just outside the rectangle.
constexpr float kWallThickness = 1.0f;
// The walls meet units only: projectiles and other sensors pass them by.
constexpr std::uint16_t kEdgeCategory = 0x8000;
constexpr int kBackgroundOrder = -1000000000;

Transform* FindChild(Transform& root, const char* name) {
  Transform* child = root.Find(name);
  if (child == nullptr) Log::Error("LevelManager has no child '{0}'.", name);
  return child;
}

}  // namespace

void LevelManager::Awake() {
  levelBg = FindChild(transform(), "level_bg");
  levelEdge = FindChild(transform(), "level_edge");
  ourBase = FindChild(transform(), "our_born_point");
  enemyBase = FindChild(transform(), "enemy_born_point");
  defaultTargetPoint = FindChild(transform(), "default_target_point");
}

void LevelManager::Start() {
  if (GameEntry::Data == nullptr) return;
  dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>();
  dataLevel = GameEntry::Data->GetData<Data::DataLevel>();
}

void LevelManager::OnDestroy() {
  // No timed calls of its own are left pending: it schedules none.
  dataPlayer = nullptr;
  dataLevel = nullptr;
}

void LevelManager::ChangeLevelBg(const std::string& levelMapName) {
  if (levelBg == nullptr) return;
  for (int i = levelBg->childCount() - 1; i >= 0; --i) {
    GameObject& child = levelBg->GetChild(i)->gameObject();
    child.SetActive(false);
    child.world().Destroy(&child);
  }
  auto map = PrefabLoadManage::Prefab(levelMapName);
  if (!map) {
    Log::Error("Can not find level map '{0}' in the template cache.", levelMapName);
    return;
  }
  GameObject* instance = map->Instantiate(gameObject().world(), levelBg);
  if (instance == nullptr) return;
  Transform* bg = instance->transform().Find("bg");
  Camera* camera = Camera::main();
  SpriteRenderer* sprite = bg ? bg->gameObject().GetComponent<SpriteRenderer>() : nullptr;
  if (sprite == nullptr || camera == nullptr) return;
  // Units sort by their height (-1000 per world unit), far below 0: the map stays under all of them.
  sprite->SetSortingOrder(kBackgroundOrder);
  // The sprite is stretched (through its scale) to the camera's whole view.
  const Screen& screen = Screen::Current();
  float o = camera->orthographicSize();
  Vector2 wanted{2 * o * static_cast<float>(screen.width()) / static_cast<float>(screen.height()), 2 * o};
  bg->SetLocalScale({1, 1, 1});
  Vector2 natural = sprite->worldSize();
  Vector3 parentScale = bg->parent() ? bg->parent()->lossyScale() : Vector3::One();
  if (natural.x > 0 && natural.y > 0)
    bg->SetLocalScale({wanted.x / natural.x / parentScale.x, wanted.y / natural.y / parentScale.y, 1});
}

void LevelManager::ChangeLevelEdge(float left, float right, float top, float bottom) {
  if (levelEdge == nullptr) return;
  if (levelEdge->gameObject().GetComponent<Rigidbody2D>() == nullptr) {
    auto* body = levelEdge->gameObject().AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Static);
  }
  // The closed rectangle (left, top) -> (right, top) -> (right, bottom) -> (left, bottom) as four
  // walls outside it.
  struct Wall {
    const char* name;
    Vector2 centre;
    Vector2 size;
  };
  const float width = right - left;
  const float height = top - bottom;
  const float t = kWallThickness;
  const Wall walls[] = {
      {"top", {(left + right) / 2, top + t / 2}, {width + 2 * t, t}},
      {"right", {right + t / 2, (top + bottom) / 2}, {t, height + 2 * t}},
      {"bottom", {(left + right) / 2, bottom - t / 2}, {width + 2 * t, t}},
      {"left", {left - t / 2, (top + bottom) / 2}, {t, height + 2 * t}},
  };
  Vector3 origin = levelEdge->position();
  for (const Wall& wall : walls) {
    Transform* child = levelEdge->Find(wall.name);
    if (child == nullptr)
      child = &levelEdge->gameObject().world().CreateGameObject(wall.name, levelEdge)->transform();
    auto* box = child->gameObject().GetOrAddComponent<BoxCollider2D>();
    box->SetCategory(kEdgeCategory);
    child->SetLocalPosition({wall.centre.x - origin.x, wall.centre.y - origin.y, 0});
    box->SetSize(wall.size);
  }
}

}  // namespace Corvel
