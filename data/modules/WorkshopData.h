// WorkshopData: the record of one workshop upgrade, read through its Workshop row.
#pragma once
#include <memory>
#include <string>

#include "data/rows/DRWorkshop.h"

namespace Corvel::Data {

class WorkshopData {
 public:
  explicit WorkshopData(std::shared_ptr<const DRWorkshop> row) : row_(std::move(row)) {}

  int Id() const { return row_->Id(); }
  int CalcuType() const { return row_->CalcuType(); }
  int ValueFraction() const { return row_->ValueFraction(); }
  int CostBase() const { return row_->CostBase(); }
  float ValueBase() const { return row_->ValueBase(); }
  float ValueGrowthRate() const { return row_->ValueGrowthRate(); }
  int ValueIsInteger() const { return row_->ValueIsInteger(); }
  int ValueMaxLevel() const { return row_->ValueMaxLevel(); }
  float Lv0() const { return row_->Lv0(); }
  float A1() const { return row_->A1(); }
  float B1() const { return row_->B1(); }
  float N1() const { return row_->N1(); }
  float A2() const { return row_->A2(); }
  float B2() const { return row_->B2(); }
  float N2() const { return row_->N2(); }
  const DRWorkshop& Row() const { return *row_; }

 private:
  std::shared_ptr<const DRWorkshop> row_;
};

}  // namespace Corvel::Data
