// RectMask2D: clips everything below its object to its rect, for drawing and for pointer hits.
#pragma once
#include "platform/engine/Component.h"

namespace Corvel::Platform {

class RectMask2D : public Component {};

}  // namespace Corvel::Platform
