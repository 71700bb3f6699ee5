// DataFunction: the feature unlock rules (Function table), by EnumFunction value.
#pragma once
#include "data/modules/DataBase.h"
#include "data/modules/EnumFunction.h"
#include "data/modules/FunctionData.h"
#include "data/modules/RowRecordMap.h"

namespace Corvel::Data {

class DataFunction : public DataBase {
 public:
  // Null when absent.
  const FunctionData* GetFunctionData(int id) const { return FindRecord(dicFunctionData, id); }
  const FunctionData* GetFunctionData(EnumFunction id) const { return GetFunctionData(static_cast<int>(id)); }
  const RowRecordMap<FunctionData>& GetAllData() const { return dicFunctionData; }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RowRecordMap<FunctionData> dicFunctionData;
};

}  // namespace Corvel::Data
