// The showdown's most common question, asked for every Hold'em seat: the hand of two hole cards and a board of five,
// given by identifier, with its cards.
#pragma once

#include <span>

#include "table/Hand.h"

namespace Poker::Core {

// Lays out the hand of seven identifiers into `hand`, as CalculateHand would, when it is laid out by its ranks, or by
// those of a flush: every hand but a run of one suit and the Ace-low run. Returns false, leaving `hand` as it was, for
// those and for an identifier that is not of the deck.
bool LayOutByRank(std::span<const int, 2> holeCardIds, std::span<const int, kBoardSize> boardIds, Hand& hand);

}  // namespace Poker::Core
