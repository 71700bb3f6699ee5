/*
 * Announces the main form's layout and its opening to the rest of the game through events. OnInit
 * sends the top and bottom blocks, and each OnOpen takes the level control from the parameter,
 * counts a play and then reports success.
 */
#include "screens/battle/standins/UIMainFormStandIn.h"

#include "data/player/DataPlayer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleFormBlankPositionEventArgs.h"
#include "shell/events/OpenMainFormSuccessEventArgs.h"
#include "shell/forms/UIMainParam.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIMainFormStandIn)

void UIMainFormStandIn::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  topInfo = transform().Find("TopInfo");
  bottomInfo = transform().Find("BottomInfo");
  if (GameEntry::Event) GameEntry::Event->Fire(this, BattleFormBlankPositionEventArgs::Create(topInfo, bottomInfo));
}

void UIMainFormStandIn::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  auto* param = Platform::UserDataAs<UIMainParam>(userData);
  // Null when the form is opened without a UIMainParam, so users of levelControl must check it.
  levelControl = param ? param->LevelControl : nullptr;
  if (GameEntry::Data)
    if (auto* dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>()) ++dataPlayer->userData.totalPlayNum;
  // Fired last, so the level control and play count are already set.
  if (GameEntry::Event) GameEntry::Event->Fire(this, OpenMainFormSuccessEventArgs::Create());
}

}  // namespace Corvel
