// ItemLogic: base of item logics. It is a component on the item's instance object; the item
// component calls its hooks (OnInit once per logic, OnShow / OnUpdate / OnHide / OnRecycle per
// use, InternalSetVisible), as InstanceLogic describes. Items shown without a logic class get
// this base logic, or the item logic their template carries.
#pragma once
#include "platform/framework/InstanceLogic.h"
#include "platform/framework/LogicRegistry.h"

namespace Corvel::Platform::Framework {

class Item;

class ItemLogic : public InstanceLogic {
 public:
  // Null before the first show.
  Framework::Item* Item() const;
};

// Item logic classes by name and by type.
using ItemLogicRegistry = LogicRegistry<ItemLogic>;

}  // namespace Corvel::Platform::Framework

#define CORVEL_REGISTER_ITEM_LOGIC(Type) CORVEL_REGISTER_LOGIC(::Corvel::Platform::Framework::ItemLogic, Type)
