// Asks a friend, through the share sheet, to come and play.
#pragma once

#include <string>

namespace Poker {

// The subject names the player and the game.
void ShareInvitation(const std::string& message);

}  // namespace Poker
