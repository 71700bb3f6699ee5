// JSON everywhere in the game is insertion-ordered, so what is written keeps its key order.
#pragma once
#include <nlohmann/json.hpp>

namespace Corvel::Platform {
using Json = nlohmann::ordered_json;
}
