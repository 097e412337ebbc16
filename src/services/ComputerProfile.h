// Makes up a computer player's identity, for offline tables and for table servers alike.
#pragma once

#include <span>
#include <string>

#include "foundation/AssetsCollection.h"

namespace Poker {

// Any avatar but the last. A new player is given one too.
int RandomAvatarIndex();

// A generated name that no seat of the table bears yet, and a random avatar.
AIPlayerProfile RandomComputerProfile(std::span<const std::string> namesAtTable);

}  // namespace Poker
