// LOGIN_TYPE: the login kind. The bridge sends it as the text of its name; a number outside
// the four goes as its decimal digits.
#pragma once

namespace VantorSDKNS {

enum class LOGIN_TYPE { DEVICE = 0, FACEBOOK = 1, GOOGLE_PLAY = 2, GAME_CENTER = 3 };

}  // namespace VantorSDKNS
