/*
 * Builds the event's JSON text in two steps: ToDictionary leaves out blank texts and absent maps,
 * then Serialize writes what remains.
 */
#include "services/sdk/CustomEvent.h"

#include <algorithm>
#include <cctype>

namespace VantorSDKNS {
namespace {

bool IsBlank(const std::string& text) {
  // An empty text counts as blank, since all_of is true for no characters. The unsigned char
  // matters: isspace is undefined for most negative values.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

ValueMap CustomEvent::ToDictionary() const {
  ValueMap map = ValueMap::object();
  for (const auto& [key, text] : {std::pair{"eventName", &eventName}, std::pair{"eventTag", &eventTag},
                                  std::pair{"callbackId", &callbackId}})
    if (!IsBlank(*text)) map[key] = *text;
  // A map that is set but empty is still written.
  for (const auto& [key, value] : {std::pair{"partnerParameter", &partnerParameter},
                                   std::pair{"callbackParameter", &callbackParameter}, std::pair{"revenue", &revenue},
                                   std::pair{"logs", &logs}})
    if (*value) map[key] = **value;
  return map;
}

std::string CustomEvent::ToJson() const { return SDKJson::Serialize(ToDictionary()); }

}  // namespace VantorSDKNS
