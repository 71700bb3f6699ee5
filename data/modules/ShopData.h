// ShopData: one shop offer or video offer (a Shop row; the id is an EnumShop value). Name is
// localized on every read; the other texts are as stored. ItemsId and ItemsNum are parallel:
// the items the offer grants and their amounts.
#pragma once
#include <string_view>
#include <span>
#include <string>
#include <vector>

#include "data/modules/LocalizedText.h"
#include "data/modules/RowRecord.h"
#include "data/rows/DRShop.h"

namespace Corvel::Data {

class ShopData : public RowRecord<DRShop> {
 public:
  using RowRecord::RowRecord;

  std::string Name() const { return LocalizedText::Get(row().Name()); }
  std::string_view UITitle() const { return row().UITitle(); }
  std::string_view Desc() const { return row().Desc(); }
  std::string_view Icon() const { return row().Icon(); }
  std::string_view ShopIcon() const { return row().ShopIcon(); }
  std::span<const int> ItemsId() const { return row().ItemsId(); }
  std::span<const int> ItemsNum() const { return row().ItemsNum(); }
  std::string_view ProductId() const { return row().ProductId(); }
  // The offer's rewarded-video placement.
  std::string_view AdId() const { return row().AdId(); }
  // The column BestValue.
  int isBestValue() const { return row().BestValue(); }
  std::string_view BonusShow() const { return row().BonusShow(); }
  std::string_view PriceShow() const { return row().PriceShow(); }
};

}  // namespace Corvel::Data
