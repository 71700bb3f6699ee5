// UIPlaceholderFormStandIn: an empty form standing in for the standing forms the battle
// controller opens (mask, guide, tips, screen-adapt mask) until their real forms exist, so the
// battle runs without them and the log stays clean.
#pragma once
#include "shell/forms/UGuiFormEx.h"

namespace Corvel {

class UIPlaceholderFormStandIn : public UGuiFormEx {};

}  // namespace Corvel
