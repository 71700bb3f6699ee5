// UIBlindboxCardSkillForm: the draw result popup (form 113, UIBlindboxStierCardSkillForm in the
// form table). It opens with the drawn cards (DrawnCardSkills): the blind box plays its opening
// ("chu_xian", with a reveal sound at its "playSound" event when a card is new or epic, then the
// idle loop "xun_huan"), and the cards fly out of it one after the other into a grid of four
// columns, every row centred. It can be closed once the box has opened and the last card has
// landed; closing tells the card page to rebuild its lists.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/GameObjectRef.h"
#include "screens/meta/cards/DrawnCardSkill.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Text;
class TrackEntry;
struct SkeletonEventData;
}  // namespace Corvel::Platform

namespace Corvel {

class UISkeletonGraphic;

class UIBlindboxCardSkillForm : public UGuiFormEx {
 public:
  static constexpr int ClaimWord = 64;
  static constexpr const char* OpenAnimation = "chu_xian";
  static constexpr const char* IdleAnimation = "xun_huan";
  static constexpr const char* RevealEvent = "playSound";
  // Seconds before the first card leaves the box, and between two cards.
  static constexpr float FirstCardDelay = 1.05f;
  static constexpr float CardInterval = 0.05f;
  // Canvas units above the box where the cards appear.
  static constexpr float BoxMouthHeight = 155;

  // Where each of `count` cards lands: rows of `column` centred on `centre` (every row, the last
  // too, and the rows together), with `itemWidth` between columns and `lineHeight` between rows.
  static std::vector<Platform::Vector3> GridPositions(int count, int column, float itemWidth, float lineHeight,
                                                      Platform::Vector3 centre);

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  DrawnCardSkills cardIdWithNewCheck;
  int column = 4;
  float line_height = 140;
  float item_width = 140;
  bool isPlayNewSSRSsound = false;
  int cardIndex = 0;
  // Template asset of the card cell, set on the layout.
  std::string gachaCardSkillCell;

  bool closeHandlerAttached() const { return closeHandlerAttached_; }
  const std::vector<Platform::GameObjectRef>& cards() const { return cards_; }

 private:
  void InstantiateCard(int index, Platform::Vector3 target, float delay);
  void OnAnimationEvent(Platform::TrackEntry& entry, const Platform::SkeletonEventData& event);
  void OpenComplete();
  void StopListening();
  void OnCloseBtn();

  Platform::Button* closeBtn_ = nullptr;
  UISkeletonGraphic* box_ = nullptr;
  Platform::GameObject* itemPos_ = nullptr;
  Platform::Text* claimText_ = nullptr;
  std::vector<Platform::GameObjectRef> cards_;
  int eventHandlerId_ = 0;
  int completeHandlerId_ = 0;
  bool closeHandlerAttached_ = false;
};

}  // namespace Corvel
