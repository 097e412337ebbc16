// Whether something from the network could have come from a table. What passes names only seats and cards that exist,
// and moves no negative amount, so the screens and the wallet can use it without further checks.
#pragma once

#include <vector>

#include "foundation/GameModes.h"
#include "table/GameEvent.h"
#include "table/GameRecords.h"
#include "table/PlayerDetail.h"

namespace Poker {

// The record in a row's text is checked on its own, once it has been read.
bool IsPlausible(const Core::GameEventRow& row);
bool IsPlausible(const Core::PotsHolder& pots);
bool IsPlausible(const Core::BestPossibleHands& hands);
bool IsPlausible(const Core::GameData& snapshot);
bool IsPlausible(const std::vector<Core::PlayerDetail>& seatList, RuleMode rule);

}  // namespace Poker
