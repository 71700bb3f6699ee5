/*
 * Converts the initialisation result to and from JSON text, starting from isSuccess false so that
 * unusable text does not count as success.
 */
#include "services/sdk/InitSuccessResult.h"

namespace VantorSDKNS {

InitSuccessResult InitSuccessResult::FromJson(std::string_view text) {
  InitSuccessResult result;
  Corvel::Platform::JsonRecord::FromJson(text, result);
  return result;
}

std::string InitSuccessResult::ToJson() const { return Corvel::Platform::JsonRecord::ToJson(*this); }

}  // namespace VantorSDKNS
