// The JSON value type, declared only. Key order is part of the game's formats, so objects keep insertion order.
// Code that builds or reads a value includes JSONHelper.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Poker {

using Json = nlohmann::ordered_json;

}  // namespace Poker
