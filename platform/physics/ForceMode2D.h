// ForceMode2D: Force acts over the next fixed step (newtons); Impulse changes the velocity at once.
#pragma once

namespace Corvel::Platform {

enum class ForceMode2D { Force, Impulse };

}  // namespace Corvel::Platform
