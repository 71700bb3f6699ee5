/*
 * Fills one result cell in a single call: the badge first, then frame and icon from the card
 * table, then the level from the player's record. A lookup that fails ends the work there, and
 * what was set before it stays.
 */
#include "screens/meta/cards/UICardSkillGachaCell.h"

#include "data/modules/DataCard.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "screens/meta/cards/CardSkillScreenKit.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UICardSkillGachaCell)

using Kit = CardSkillScreenKit;

void UICardSkillGachaCell::ConfigureCell(int id, bool newCard) {
  cardSkillId = id;
  isNew = newCard;
  auto* ui = gameObject().GetOrAddComponent<UIBehavior>();
  ui->Build();
  if (Platform::GameObject* badge = ui->FindGameObject("newIcon")) badge->SetActive(newCard);
  const Data::DataCard* cards = Kit::Cards();
  const Data::CardData* card = cards != nullptr ? cards->GetCardData(id) : nullptr;
  if (card == nullptr) {
    Platform::Log::Error("UICardSkillGachaCell: card {0} has no Card row.", id);
    return;
  }
  Kit::SetCardFrame(ui->FindImage("contentBg"), ui->FindImage("textBg"), *card);
  Kit::SetCardIcon(ui->FindImage("icon"), *card);
  const Data::DataPlayer* player = Kit::Player();
  if (player == nullptr) return;
  // Item2 is read as the record stands now, so the draw must be granted before this call for the
  // new level to show. A card without a record leaves the level text as it was.
  auto collected = player->userData.CollectedCardSkills.find(id);
  if (collected != player->userData.CollectedCardSkills.end())
    Kit::SetText(ui->FindTextMeshProUGUI("levelText"), Kit::LevelText(collected->second.Item2));
}

}  // namespace Corvel
