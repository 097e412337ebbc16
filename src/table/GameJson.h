// The texts in which a table's records travel. The readers take bytes from the network and never throw: a text that is
// not the record asked for (the empty text included) gives nothing, and a missing member keeps its default. They check
// shapes only, so a seat or card number in the result may still be out of range.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/GameRecords.h"
#include "table/PlayerDetail.h"

namespace Poker::Core {

// Carried by FinishedRound.
std::string WritePots(const PotsHolder& pots);
// The same for those of `pots` that hold chips, as a table reports them, without copying them into a holder first.
std::string WritePotsInPlay(std::span<const Pot> pots);
std::optional<PotsHolder> ReadPots(std::string_view text);

// Carried by OpenCommunityCard.
std::string WriteBestHands(const BestPossibleHands& hands);
std::optional<BestPossibleHands> ReadBestHands(std::string_view text);

// Carried by GameOver.
std::string WriteFinalStacks(std::span<const FinalStack> stacks);
std::optional<std::vector<FinalStack>> ReadFinalStacks(std::string_view text);

// Sent by a table server before each hand.
std::string WriteSeatList(const std::vector<PlayerDetail>& seats);
std::optional<std::vector<PlayerDetail>> ReadSeatList(std::string_view text);

// Sent by a table server to a client that joins late or comes back.
std::string WriteGameData(const GameData& data);
std::optional<GameData> ReadGameData(std::string_view text);

}  // namespace Poker::Core
