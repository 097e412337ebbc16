// Makes up a computer player's identity, for offline tables and for table servers alike.
#pragma once

#include "foundation/AssetsCollection.h"

namespace Poker {

// A generated name, and any avatar but the last.
AIPlayerProfile RandomComputerProfile();

}  // namespace Poker
