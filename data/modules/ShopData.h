// ShopData: one shop offer or video offer (a Shop row; the id is an EnumShop value). Name is
// localized on every read; the other texts are as stored. ItemsId and ItemsNum are parallel:
// the items the offer grants and their amounts.
#pragma once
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
  const std::string& UITitle() const { return row().UITitle(); }
  const std::string& Desc() const { return row().Desc(); }
  const std::string& Icon() const { return row().Icon(); }
  const std::string& ShopIcon() const { return row().ShopIcon(); }
  const std::vector<int>& ItemsId() const { return row().ItemsId(); }
  const std::vector<int>& ItemsNum() const { return row().ItemsNum(); }
  const std::string& ProductId() const { return row().ProductId(); }
  // The offer's rewarded-video placement.
  const std::string& AdId() const { return row().AdId(); }
  // The column BestValue.
  int isBestValue() const { return row().BestValue(); }
  const std::string& BonusShow() const { return row().BonusShow(); }
  const std::string& PriceShow() const { return row().PriceShow(); }
};

}  // namespace Corvel::Data
