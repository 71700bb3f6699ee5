// DRShop: one row of the Shop table (loaded by DataShop).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRSHOP_COLUMNS(X) \
  X(3, std::string, EnumKey) \
  X(4, std::string, Name) \
  X(5, std::string, UITitle) \
  X(6, std::string, Desc) \
  X(7, std::string, Icon) \
  X(8, std::string, ShopIcon) \
  X(9, std::vector<int>, ItemsId) \
  X(10, std::vector<int>, ItemsNum) \
  X(11, std::string, ProductId) \
  X(12, std::string, AdId) \
  X(13, int, BestValue) \
  X(14, std::string, BonusShow) \
  X(15, std::string, PriceShow)

class DRShop : public DataRow {
  CORVEL_DATA_ROW(DRShop, CORVEL_DRSHOP_COLUMNS)
};

}  // namespace Corvel
