// BannerPos: where a banner sits; the bridge sends it as its number.
#pragma once

namespace VantorSDKNS {

enum class BannerPos { TOP = 0, BOTTOM = 1, SAFE_TOP = 2, SAFE_BOTTOM = 3 };

}  // namespace VantorSDKNS
