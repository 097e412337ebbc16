// Makes up a computer player's identity, for offline tables and for table servers alike.
#pragma once

#include "foundation/AssetsCollection.h"

namespace Poker {

// Any avatar but the last. A new player is given one too.
int RandomAvatarIndex();

// A generated name and a random avatar.
AIPlayerProfile RandomComputerProfile();

}  // namespace Poker
