/*
 * Plays one fly request from opening to closing. OnOpen stores the record, gathers the icon
 * objects already under the item root, has PrepareIcons fill the list up to the requested count,
 * and starts one of three Play methods. Burst icons each end in Arrive, which counts landings; the
 * other two tracks close from a delay or a completion callback. These endings go through
 * CloseSelf, and OnClose then kills the tweens, resets the icons and releases the record. Tweens
 * and delays are tagged with the form so that this kill reaches them.
 */
#include "shell/forms/UIItemsFlyForm.h"

#include <array>
#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/RectTransform.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/SoundComponent.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/SoundExtension.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIBehavior.h"
#include "shell/util/RandomUtility.h"
#include "shell/util/UISefaAreaAdapt.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIItemsFlyForm)

using Platform::Log;
using Platform::Tweens;
using Platform::Vector3;
using FlyTrackType = UIItemsFlyParam::FlyTrackType;

namespace {

constexpr int kGetCoin = static_cast<int>(EnumSound::GetCoin);
constexpr int kGetCard = static_cast<int>(EnumSound::GetCard);

// Red bottles and food fly to the coin counter's spot.
constexpr std::array<UIItemsFlyForm::ItemLook, 10> kLooks = {{
    {"Icons", "icon_jinbi", kGetCoin, "coinEndPoint"},
    {"Icons", "icon_zuanshi", kGetCoin, "gemEndPoint"},
    {"Icons", "icon_yaoshi", kGetCoin, "greenKeyEndPoint"},
    {"Icons", "icon_jinbi", kGetCoin, "battleCoinEndPoint"},
    {"Icons", "icon_quan", kGetCoin, "adTicketEndPoint"},
    {"Icons", "icon_yaoshui", kGetCoin, "coinEndPoint"},
    {"Icons", "icon_darou", kGetCoin, "coinEndPoint"},
    {"Icons", "icon_zuanshi", kGetCoin, "battlingform_gemEndPoint"},
    {"CardSkillIcon", "skill_11", kGetCard, "cardPoint"},
    {"CardSkillIcon", "skill_19", kGetCard, "cardPoint"},
}};

}  // namespace

// The enum value is the row number in kLooks, so the rows must keep the order of ItemType. With
// ten rows, 0 to 9 give a look and -1 or 10 gives null.
const UIItemsFlyForm::ItemLook* UIItemsFlyForm::LookOf(ItemType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < static_cast<int>(kLooks.size()) ? &kLooks[static_cast<size_t>(index)] : nullptr;
}

void UIItemsFlyForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  _uiBehavior->Build();
  const std::pair<const char*, Platform::GameObjectRef*> children[] = {
      {"ItemRoot", &itemRoot_},
      {"Item", &item_},
      {"topPoint", &topPoint_},
      {"bottomPoint", &bottomPoint_},
      {"coinEndPoint", &coinEndPoint},
      {"gemEndPoint", &gemEndPoint},
      {"cardPoint", &cardPoint},
      {"battleCoinEndPoint", &battlesCoinEndPoint},
      {"greenKeyEndPoint", &greenKeyEndPoint},
      {"adTicketEndPoint", &adTicketEndPoint},
      {"battlingform_gemEndPoint", &battlingGemEndPoint},
  };
  for (auto& [childName, slot] : children) {
    *slot = _uiBehavior->FindGameObject(childName);
    if (!*slot) Log::Error("UIItemsFlyForm '{0}' has no \"{1}\".", name(), childName);
  }
  if (Platform::GameObject* templateItem = item_.Get()) templateItem->SetActive(false);
}

Vector3 UIItemsFlyForm::EndPointOf(ItemType type) const {
  const ItemLook* look = LookOf(type);
  // Types after BattleGem, and those without a look, go to the card spot, whatever end point their
  // row names.
  const bool card = look == nullptr || static_cast<int>(type) > static_cast<int>(ItemType::BattleGem);
  if (card) Log::Debug("xxxx");
  const std::pair<const char*, const Platform::GameObjectRef*> points[] = {
      {"coinEndPoint", &coinEndPoint},
      {"gemEndPoint", &gemEndPoint},
      {"greenKeyEndPoint", &greenKeyEndPoint},
      {"battleCoinEndPoint", &battlesCoinEndPoint},
      {"adTicketEndPoint", &adTicketEndPoint},
      {"battlingform_gemEndPoint", &battlingGemEndPoint},
  };
  const Platform::GameObjectRef* target = &cardPoint;
  if (!card)
    for (const auto& [pointName, ref] : points)
      if (std::string_view(pointName) == look->endPoint) target = ref;
  Platform::GameObject* object = target->Get();
  return object != nullptr ? object->transform().position() : Vector3{};
}

void UIItemsFlyForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // The instance is reused, so the count and flag of an earlier run are reset before anything can
  // call CloseSelf, which does nothing while closing_ is set.
  closing_ = false;
  arrivals_ = 0;
  uIItemsFlyParam = Platform::UserDataAs<UIItemsFlyParam>(userData);
  if (uIItemsFlyParam == nullptr) {
    CloseSelf();
    return;
  }
  if (auto* adapt = gameObject().GetComponentInChildren<UISefaAreaAdapt>(true)) adapt->Adapt();

  // The list is rebuilt from the objects under the item root, where clones from earlier runs
  // remain. If the root starts with only the template, a run of 5 makes 5 clones and a later run
  // of 8 adds just 3.
  flyItems.clear();
  if (Platform::GameObject* root = itemRoot())
    for (Platform::Transform* child : root->transform().children()) {
      if (&child->gameObject() == item_.Get()) continue;
      Platform::GameObject& icon = child->gameObject();
      Platform::Image* image = icon.transform().children().empty()
                                   ? nullptr
                                   : icon.transform().children().front()->gameObject().GetComponent<Platform::Image>();
      flyItems.push_back({&icon, image});
    }

  const int track = static_cast<int>(uIItemsFlyParam->FlyType);
  // Nothing to fly: close at once, so a caller waiting for landings is not left with an open form
  // (and hears no sound for nothing).
  if (uIItemsFlyParam->ItemCount <= 0 || track < 0 || track > 2) {
    CloseSelf();
    return;
  }

  const ItemType type = uIItemsFlyParam->FlyItemType;
  std::shared_ptr<Platform::Sprite> sprite;
  // An unknown type is logged but still flies, with an empty sprite, so its landings and closing
  // work as for the others.
  if (const ItemLook* look = LookOf(type)) {
    sprite = SpriteLoadManage::Sprite(look->atlas, look->sprite);
    if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, look->soundId);
  } else {
    Log::Error("UIItemsFlyForm: no icon or sound for item type = {0}", static_cast<int>(type));
  }
  // Must come before the Play methods, which index flyItems without checking its size.
  PrepareIcons(sprite);
  switch (uIItemsFlyParam->FlyType) {
    case FlyTrackType::PointExplosion_PointBack: PlayBurst(); break;
    case FlyTrackType::PointToPoint: PlayStraight(); break;
    case FlyTrackType::SceneDropCoin: PlaySingle(); break;
  }
}

// Builds an item with an "icon" child that holds the Image, the layout OnOpen expects when it
// gathers the children. Only the template's name and rect settings are copied, and the item stays
// inactive until a Play method shows it.
UIItemsFlyForm::FlyItem UIItemsFlyForm::CloneItem() {
  Platform::GameObject* root = itemRoot();
  Platform::GameObject* source = item_.Get();
  Platform::World& world = gameObject().world();
  Platform::GameObject* copy = world.CreateGameObject(source ? source->name() : "Item", root ? &root->transform() : nullptr, true);
  Platform::GameObject* iconObject = world.CreateGameObject("icon", &copy->transform(), true);
  if (source != nullptr && source->rectTransform() != nullptr) {
    const Platform::RectTransform& from = *source->rectTransform();
    Platform::RectTransform& to = *copy->rectTransform();
    to.SetAnchorMin(from.anchorMin());
    to.SetAnchorMax(from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetSizeDelta(from.sizeDelta());
    to.SetAnchoredPosition(from.anchoredPosition());
  }
  auto* image = iconObject->AddComponent<Platform::Image>();
  image->SetPreserveAspect(true);
  copy->SetActive(false);
  return {copy, image};
}

void UIItemsFlyForm::PrepareIcons(const std::shared_ptr<Platform::Sprite>& sprite) {
  for (int i = 0; i < uIItemsFlyParam->ItemCount; ++i) {
    if (i >= static_cast<int>(flyItems.size())) flyItems.push_back(CloneItem());
    Platform::Image* icon = flyItems[static_cast<size_t>(i)].icon.Get();
    if (icon == nullptr) continue;
    icon->SetSprite(sprite);
    // With both anchors on the centre point the size delta is the full size, so the picture is 90
    // by 90 whatever its parent's size.
    if (Platform::RectTransform* rect = icon->rectTransform()) {
      rect->SetAnchorMin({0.5f, 0.5f});
      rect->SetAnchorMax({0.5f, 0.5f});
      rect->SetSizeDelta({IconSize, IconSize});
    }
    icon->SetRaycastTarget(false);
  }
}

// Turns the path's first point from world units into canvas units for SetLocalPosition: (1.2, -3,
// 0) becomes (120, -300, 0). An empty path starts at the root's origin.
Vector3 UIItemsFlyForm::StartLocal() const {
  const auto& points = uIItemsFlyParam->PassPointsInPath;
  return points.empty() ? Vector3{} : points.front() * 100.0f;
}

// Icon i waits i * 0.05 s, bursts for 0.7 s and flies for 0.5 s, so it lands at i * 0.05 + 1.2 s:
// icon 0 at 1.2 s, icon 4 at 1.4 s. Each icon must end in one Arrive, or the count falls short and
// the form stays open.
void UIItemsFlyForm::PlayBurst() {
  const int count = uIItemsFlyParam->ItemCount;
  const Vector3 end = EndPointOf(uIItemsFlyParam->FlyItemType);
  const Vector3 start = StartLocal();
  for (int i = 0; i < count; ++i) {
    Platform::GameObject* icon = flyItems[static_cast<size_t>(i)].item.Get();
    // An icon that is gone still lands, so the screen's count reaches its end.
    if (icon == nullptr) {
      Tweens::DelayedCall(static_cast<float>(i) * 0.05f + 1.2f, [this] { Arrive(); }, true)->SetTarget(this);
      continue;
    }
    icon->SetActive(true);
    icon->transform().SetSiblingIndex(count - 1 - i);
    // Zero scale keeps the active icon unseen until its delay ends and the scale tween begins.
    icon->transform().SetLocalScale({0, 0, 0});
    icon->transform().SetLocalPosition(start);
    const float dx = static_cast<float>(RandomUtility::RandomInt(-170, 170));
    const float dy = static_cast<float>(RandomUtility::RandomInt(-170, 170));
    const Vector3 mid = start + Vector3(dx, dy, 0);
    // The callbacks hold a reference, not the raw pointer, since the object may be gone before
    // they run; the icon then lands at once through Arrive.
    Platform::GameObjectRef ref(icon);
    Tweens::DelayedCall(static_cast<float>(i) * 0.05f, [this, ref, mid, end] {
      Platform::GameObject* shown = ref.Get();
      if (shown == nullptr) {
        Arrive();
        return;
      }
      Platform::Transform& t = shown->transform();
      Tweens::Scale(t, 1.2f, 0.7f)->SetEase(Platform::Ease::OutBack).SetUpdate(true).SetTarget(this);
      Tweens::LocalMove(t, mid, 0.7f)
          ->SetEase(Platform::Ease::OutBack)
          .SetUpdate(true)
          .SetTarget(this)
          .OnComplete([this, ref, end] {
            Platform::GameObject* flying = ref.Get();
            if (flying == nullptr) {
              Arrive();
              return;
            }
            Tweens::Scale(flying->transform(), 0.6f, 0.5f)->SetEase(Platform::Ease::InBack).SetUpdate(true).SetTarget(this);
            // The burst moved in local space around the start; this leg uses Move because the end
            // point is a world position.
            Tweens::Move(flying->transform(), end, 0.5f)
                ->SetEase(Platform::Ease::InBack)
                .SetUpdate(true)
                .SetTarget(this)
                .OnComplete([this] { Arrive(); });
          });
    })->SetTarget(this);
  }
}

// Catching the callback's error lets the landing still count, so the form can close. The record is
// tested again afterwards because the callback may have closed the form, which clears it.
void UIItemsFlyForm::Arrive() {
  if (uIItemsFlyParam != nullptr && uIItemsFlyParam->competedCallback) {
    try {
      uIItemsFlyParam->competedCallback();
    } catch (const std::exception& error) {
      Log::Error("UIItemsFlyForm: an arrival callback failed: {0}", error.what());
    }
  }
  ++arrivals_;
  if (uIItemsFlyParam != nullptr && arrivals_ >= uIItemsFlyParam->ItemCount) CloseSelf();
}

void UIItemsFlyForm::PlayStraight() {
  const Vector3 end = EndPointOf(uIItemsFlyParam->FlyItemType);
  const Vector3 start = StartLocal();
  auto sequence = Tweens::Sequence();
  sequence->SetUpdate(true).SetTarget(this);
  // The flights start together and last 0.9 to 1.1 s, so the close delay of 1.1 s below matches
  // the longest. Nothing counts landings on this track, so an icon that is gone is just skipped.
  for (int i = 0; i < uIItemsFlyParam->ItemCount; ++i) {
    Platform::GameObject* icon = flyItems[static_cast<size_t>(i)].item.Get();
    if (icon == nullptr) continue;
    icon->SetActive(true);
    icon->transform().SetLocalScale({1, 1, 1});
    icon->transform().SetLocalPosition(start);
    sequence->Join(Tweens::Move(icon->transform(), end, RandomUtility::RandomFloat(0.9f, 1.1f))
                       ->SetEase(Platform::Ease::OutQuad));
  }
  Tweens::DelayedCall(1.1f, [this] { CloseSelf(); }, true)->SetTarget(this);
}

// Uses one icon even if ItemCount is larger. The list has a first element because OnOpen turned
// away counts below 1 and PrepareIcons filled it; if its object is gone, the form closes without a
// callback.
void UIItemsFlyForm::PlaySingle() {
  Platform::GameObject* icon = flyItems.front().item.Get();
  if (icon == nullptr) {
    CloseSelf();
    return;
  }
  icon->SetActive(true);
  icon->transform().SetLocalPosition(StartLocal());
  auto sequence = Tweens::Sequence();
  sequence->SetUpdate(true).SetTarget(this);
  sequence->Append(Tweens::Move(icon->transform(), EndPointOf(uIItemsFlyParam->FlyItemType),
                                RandomUtility::RandomFloat(0.5f, 0.6f))
                       ->SetEase(Platform::Ease::OutQuad));
  sequence->OnComplete([this] {
    // The callback goes first, since closing gives the record that holds it back to the pool.
    if (uIItemsFlyParam != nullptr && uIItemsFlyParam->competedCallback) uIItemsFlyParam->competedCallback();
    CloseSelf();
  });
}

// Several paths can ask to close; the flag lets only the first through until OnClose or OnOpen
// clears it.
void UIItemsFlyForm::CloseSelf() {
  if (closing_) return;
  closing_ = true;
  Close();
}

void UIItemsFlyForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UGuiFormEx::OnClose(isShutdown, userData);
  // Tweens and delays still pending would call back into this (reused) instance.
  Tweens::Kill(Platform::TweenKey(static_cast<const void*>(this)));
  // The objects stay under the root for the next run, so they are put back to rest. PlaySingle
  // sets no scale and relies on this: a burst would otherwise leave 0.6 behind.
  for (FlyItem& fly : flyItems) {
    Platform::GameObject* icon = fly.item.Get();
    if (icon == nullptr) continue;
    icon->transform().SetLocalPosition({0, 0, 0});
    icon->transform().SetLocalScale({1, 1, 1});
    icon->SetActive(false);
  }
  flyItems.clear();
  closing_ = false;
  // The overlay is the record's last user: it goes back to the pool with the form.
  Platform::Framework::ReferencePool::Release(std::exchange(uIItemsFlyParam, nullptr));
}

}  // namespace Corvel
