/*
 * Instantiates the five value tweens once, matching the extern declarations in the header.
 */
#include "platform/tween/Tweener.h"

namespace Corvel::Platform {

template class Tweener<float>;
template class Tweener<int>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Color>;

}  // namespace Corvel::Platform
