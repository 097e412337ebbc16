// Takes the remote advert configuration over into the preferences, where the adverts read it.
#pragma once

#include "foundation/Json.h"

namespace Poker {

// A key that is missing, or of the wrong kind, reads as 0 or false.
void ParseAdsConfig(const Json& data);

}  // namespace Poker
