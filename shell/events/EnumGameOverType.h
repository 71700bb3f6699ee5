// EnumGameOverType: how a game ended; stored in one byte.
#pragma once
#include <cstdint>

namespace Corvel {

enum class EnumGameOverType : std::uint8_t {
  Success = 0,
  Fail = 1,
};

}  // namespace Corvel
