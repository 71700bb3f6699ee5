// EnumShop: the shop offers and video offers; Shop row ids are these values.
#pragma once

namespace Corvel::Data {

enum class EnumShop : int {
  None = 0,
  GameSpeedForever = 1,
  StarterPack = 2,
  EpicPack = 3,
  Ticket10 = 4,
  Ticket30 = 5,
  Ticket100 = 6,
  Ticket250 = 7,
  Gems100 = 8,
  Gems225 = 9,
  Gems500 = 10,
  Gems800 = 11,
  Gems1400 = 12,
  Gems3000 = 13,
  Gems20 = 14,
  AdTicket1 = 15,
  AdTicket10 = 16,
  AdTicket30 = 17,
  AdTicket100 = 18,
  CoinPocket = 19,
  DoubleCoin = 20,
  DoubleRedBottle = 21,
  DungeonTicket = 22,
  AdGameSpeed = 23,
  AdUpgrade = 24,
  AdSevenDays = 25,
  AdPass = 26,
  AdCard = 27,
  AdPassExp = 28,
  AdBlessAtk = 29,
  AdBlessHp = 30,
  AdBlessCoin = 31,
};

}  // namespace Corvel::Data
