// The last step of every way from the menu to a random online table.
#pragma once

#include "foundation/GameModes.h"

namespace Poker {

// Starts the search under a loading overlay. Its outcome goes to the shell.
void JoinRandomTable(int smallBlind, int buyIn, RuleMode ruleMode);

}  // namespace Poker
