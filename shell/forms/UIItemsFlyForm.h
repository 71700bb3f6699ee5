// UIItemsFlyForm: flies item icons from a point to the item's counter and closes itself.
//   track 0 (burst): every icon bursts to a random spot near the start, then flies to the
//     counter; the callback runs once per arriving icon and the form closes after the last;
//   track 1 (straight): every icon flies straight to the counter; no callback; closes after
//     1.1 s of unscaled time;
//   track 2 (single): the first icon flies to the counter; one callback, then it closes.
// Several may be open at once. A request with nothing to fly (no parameter, count 0 or an
// unknown track) closes at once without callbacks. Closing kills the icons' tweens and pending
// delays, so nothing calls back into a closed (and later reused) form, and gives the open
// parameter back to the reference pool.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"
#include "shell/forms/UIItemsFlyParam.h"

namespace Corvel::Platform {
class Image;
struct Sprite;
}  // namespace Corvel::Platform

namespace Corvel {

class UIBehavior;

class UIItemsFlyForm : public UGuiFormEx {
 public:
  struct FlyItem {
    Platform::GameObjectRef item;
    Platform::ComponentRef<Platform::Image> icon;
  };
  // Per item type: atlas, sprite, sound id and the child the icons fly to.
  struct ItemLook {
    const char* atlas;
    const char* sprite;
    int soundId;
    const char* endPoint;
  };
  static constexpr float IconSize = 90;
  static constexpr float BurstRange = 170;
  // The look of an item type; null outside the table.
  static const ItemLook* LookOf(ItemType type);

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  UIItemsFlyParam* uIItemsFlyParam = nullptr;
  std::vector<FlyItem> flyItems;
  int arrivals() const { return arrivals_; }
  Platform::GameObject* itemRoot() const { return itemRoot_.Get(); }
  // The world point the icons of this type fly to; the card spot for card and unknown types.
  Platform::Vector3 EndPointOf(ItemType type) const;

 private:
  void PrepareIcons(const std::shared_ptr<Platform::Sprite>& sprite);
  FlyItem CloneItem();
  Platform::Vector3 StartLocal() const;
  void PlayBurst();
  void PlayStraight();
  void PlaySingle();
  void Arrive();
  void CloseSelf();

  UIBehavior* _uiBehavior = nullptr;
  Platform::GameObjectRef itemRoot_;
  Platform::GameObjectRef item_;
  Platform::GameObjectRef topPoint_, bottomPoint_;
  Platform::GameObjectRef coinEndPoint, gemEndPoint, cardPoint, battlesCoinEndPoint, greenKeyEndPoint,
      adTicketEndPoint, battlingGemEndPoint;
  int arrivals_ = 0;
  bool closing_ = false;
};

}  // namespace Corvel
