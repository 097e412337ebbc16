// The hand in play as one record, for a client that has missed its events.
#include <utility>

#include "table/Game.h"
#include "table/GameJson.h"

namespace Poker::Core {

// Copies the table's state into one record and delivers it as JSON. GetLatestGameData answers at
// once when the seats exist; otherwise it keeps the callback, and SeatPlayers has it answered once
// the new seats are in place. There is room for one waiting callback, so a later request replaces
// an earlier one.
GameData Game::Snapshot() const {
  const std::span<const int> board = BoardAt(_round);
  GameData data{.cCards = {board.begin(), board.end()},
                .currentBid = _levels.currentHighestBet,
                .potAmount = _previousPotAmount,
                .dealerId = _dealerId,
                .smallBlindId = _smallBlindId,
                .bigBlindId = _bigBlindId,
                .currentPlayerId = _currentTurnId,
                .canCall = _turn.canCall,
                .canRaise = _turn.canRaise,
                .canCheck = _turn.canCheck,
                .canAllIn = _turn.canAllIn,
                .maxHandRaise = _turn.maxBet,
                .minHandRaise = _turn.minBet,
                .gameplayState = _currentGameplayState,
                .potsHolder = PotsInPlay()};

  for (const Player& seat : _players) {
    // Skipping seats leaves gaps, so a state's place in the list may differ from its `seatId`:
    // with seat 1 gone, seat 2 comes second.
    if (seat.completelyLeftTheGame) continue;
    data.playerStates.push_back({.playerName = seat.playerName,
                                 .avatarIndex = seat.avatarId,
                                 .ugsId = seat.ugsId,
                                 .seatId = seat.seatId(),
                                 .handAmount = seat.handAmount(),
                                 .betAmount = seat.betAmount(),
                                 .folded = seat.hasFolded(),
                                 .allIn = seat.hasGoneAllIn(),
                                 .cardsInHand = seat.cardsInHand(),
                                 .handRank = GetBestHand(seat),
                                 .isActive = seat.active(),
                                 .isOutOfFunds = seat.isOutOfFunds,
                                 .lastAction = seat.lastAction()});
  }
  return data;
}

int Game::GetBestHand(const Player& player) const {
  if (player.cardsInHand().empty()) return kNoHand;
  // A single card, as in the middle of a deal, counts as a high card without being evaluated; from
  // two on, the hand is ranked with the board shown so far.
  return player.cardsInHand().size() == 1 ? kHighCard : HandCodeOf(player, BoardAt(_round));
}

void Game::GetLatestGameData(std::function<void(const std::string&)> callback) {
  if (!hasPlayersBeenIntialized) {
    _callback = std::move(callback);
    return;
  }
  // Drops any older request, so that the next seating does not answer it.
  _callback = nullptr;
  if (callback) callback(WriteGameData(Snapshot()));
}

void Game::OnSendLatestStateAfterInitialize() {
  // The callback moves into the parameter before the body clears `_callback`, so it survives to be
  // called.
  if (_callback) CallListener([this] { GetLatestGameData(std::move(_callback)); });
}

}  // namespace Poker::Core
