// DataDailyLogin: the seven login days and their rewards (DailyLogin table), by day.
#pragma once
#include <vector>

#include "data/modules/DailyLoginData.h"
#include "data/modules/DataBase.h"
#include "data/modules/RowRecordMap.h"

namespace Corvel::Data {

class DataDailyLogin : public DataBase {
 public:
  // Null when absent.
  const DailyLoginData* GetDailyLoginData(int id) const { return FindRecord(dicDailyLoginData, id); }
  // A new list of the row ids (the days), in row order.
  std::vector<int> GetAllData() const { return RecordIds(dicDailyLoginData); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RowRecordMap<DailyLoginData> dicDailyLoginData;
};

}  // namespace Corvel::Data
