// DRShop: one row of the Shop table (loaded by DataShop).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

// The string_view and span columns own no data: they look into the store the row was parsed with,
// so they stay valid only while that store lives. ItemsId and ItemsNum are two separate lists.
#define CORVEL_DRSHOP_COLUMNS(X) \
  X(3, std::string_view, EnumKey) \
  X(4, std::string_view, Name) \
  X(5, std::string_view, UITitle) \
  X(6, std::string_view, Desc) \
  X(7, std::string_view, Icon) \
  X(8, std::string_view, ShopIcon) \
  X(9, std::span<const int>, ItemsId) \
  X(10, std::span<const int>, ItemsNum) \
  X(11, std::string_view, ProductId) \
  X(12, std::string_view, AdId) \
  X(13, int, BestValue) \
  X(14, std::string_view, BonusShow) \
  X(15, std::string_view, PriceShow)

class DRShop : public DataRow {
  CORVEL_DATA_ROW(DRShop, CORVEL_DRSHOP_COLUMNS)
};

}  // namespace Corvel
