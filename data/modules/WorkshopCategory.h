// WorkshopCategory: the three tabs of the workshop; every workshop group belongs to one.
#pragma once

namespace Corvel::Data {

enum class WorkshopCategory : int {
  Attack = 1,
  Defense = 2,
  Income = 3,
};

}  // namespace Corvel::Data
