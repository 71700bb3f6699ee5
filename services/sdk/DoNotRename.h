// DoNotRename: a marker for types whose names the platform side relies on. Names are never
// changed by a build here, so it only documents the promise.
#pragma once

namespace VantorSDKNS {

struct DoNotRename {};

}  // namespace VantorSDKNS
