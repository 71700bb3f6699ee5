// UIShopForm (form 115): the shop page of the main form, one scroll list in four sections:
// offers (the permanent speed-up, the starter and the epic pack, each until taken), dungeon
// keys (rows 4-7), gems (8-14) and ad tickets (15-18). Each opening builds the list anew from
// the three cell templates of its layout; closing destroys it. While DataPlayer::isGem is set
// the list jumps so that the gem section starts at the top.
#pragma once
#include <memory>

#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Routine.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataPlayer;
class DataShop;
}  // namespace Corvel::Data

namespace Corvel {

class UIShopForm : public UGuiFormEx {
 public:
  // Word ids of the five section titles, in field order.
  static constexpr int OfferTitleWord = 119, OfferStringWord = 120, DungeonKeyTitleWord = 121, GemTitleWord = 122,
                       AdTicketTitleWord = 123;
  // Safe areas at least this tall for their width show the page unscaled.
  static constexpr float TallScreenRatio = 2.08f;

  // Layout fields "packTemplate", "speedGiftTemplate", "itemCellTemplate": node trees of the cells.
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // Scale of the `adapt` panel for a safe area of that size: 1 on tall screens.
  static float AdaptScale(float safeWidth, float safeHeight);
  // Where the list stands once the gem section is at its top (vertical normalized position).
  float GemSectionPosition() const;

  Platform::RectTransform* offerContentRect() const { return RectOf(offerContent); }
  Platform::RectTransform* ticketContentRect() const { return RectOf(ticketContent); }
  Platform::RectTransform* gemContentRect() const { return RectOf(gemContent); }
  Platform::RectTransform* adTicketContentRect() const { return RectOf(adTicketContent); }
  Platform::GameObject* offerTitleObject() const { return offerTitle.Get(); }
  Platform::ScrollRect* scrollView() const { return scrollRect.Get(); }

  std::shared_ptr<Platform::ObjectTemplate> packTemplate, speedGiftTemplate, itemCellTemplate;

 private:
  void AdaptPanel();
  void BuildList();
  // A new cell of the template under `content`, configured with the row; null (logged) when the
  // made object lacks the cell component.
  template <typename Cell>
  Cell* MakeCell(const std::shared_ptr<Platform::ObjectTemplate>& cellTemplate, Platform::RectTransform* content,
                 int rowId);
  void RefreshTitles();
  void ClearContents();
  Platform::Routine JumpToGemSection();
  void OnMainFormToggles(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnTicketChange(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnPlayerPacksChange(const void* sender, Platform::Framework::GameEventArgs& e);

  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataShop* dataShop = nullptr;
  Platform::ComponentRef<Platform::ScrollRect> scrollRect;
  static Platform::RectTransform* RectOf(const Platform::GameObjectRef& object);

  Platform::GameObjectRef adapt, offerTitle, offerContent, ticketTitle, ticketContent, gemContent,
      adTicketContent;
  Platform::ComponentRef<Platform::Text> offerTltleText, stringText, dungeonKeyTltleText, gemTltleText, adTicketTltleText;
};

}  // namespace Corvel
