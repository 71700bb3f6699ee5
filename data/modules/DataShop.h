// DataShop: the shop offers and video offers (Shop table), by row id.
#pragma once
#include "data/modules/DataBase.h"
#include "data/modules/EnumShop.h"
#include "data/modules/RowRecordMap.h"
#include "data/modules/ShopData.h"

namespace Corvel::Data {

class DataShop : public DataBase {
 public:
  // Null when absent.
  const ShopData* GetShopData(int id) const { return FindRecord(dicShopData, id); }
  const ShopData* GetShopData(EnumShop id) const { return GetShopData(static_cast<int>(id)); }
  const RowRecordMap<ShopData>& GetAllData() const { return dicShopData; }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RowRecordMap<ShopData> dicShopData;
};

}  // namespace Corvel::Data
