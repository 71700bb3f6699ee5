// UIItemsFlyParam: what an items-fly animation opens with: the item (its icon, sound and
// counter), the track, how many icons fly, a callback per arriving icon and the start point
// (element 0, in world units of the UI: canvas units / 100). A pooled record; the form gives it
// back to the pool when it closes.
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/framework/IReference.h"
#include "platform/framework/ReferencePool.h"
#include "shell/forms/ItemType.h"

namespace Corvel {

class UIItemsFlyParam : public Platform::Framework::IReference {
 public:
  using ItemType = Corvel::ItemType;
  enum class FlyTrackType : int { PointExplosion_PointBack = 0, PointToPoint = 1, SceneDropCoin = 2 };
  using Callback = std::function<void()>;

  std::vector<Platform::Vector3> PassPointsInPath;
  ItemType FlyItemType = ItemType::COIN;
  FlyTrackType FlyType = FlyTrackType::PointExplosion_PointBack;
  int ItemCount = 0;
  Callback competedCallback;

  static UIItemsFlyParam* Create(ItemType itemType, FlyTrackType flyType, int count, Callback completedCallback,
                                 std::vector<Platform::Vector3> passPointsInPath) {
    auto* record = Platform::Framework::ReferencePool::Acquire<UIItemsFlyParam>();
    record->FlyItemType = itemType;
    record->FlyType = flyType;
    record->ItemCount = count;
    record->competedCallback = std::move(completedCallback);
    record->PassPointsInPath = std::move(passPointsInPath);
    return record;
  }
  void Clear() override {
    PassPointsInPath.clear();
    FlyItemType = ItemType::COIN;
    FlyType = FlyTrackType::PointExplosion_PointBack;
    ItemCount = 0;
    competedCallback = nullptr;
  }
};

}  // namespace Corvel
