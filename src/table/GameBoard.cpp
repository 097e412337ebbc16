// Showing the board, street by street or all in one go. A street's `skipFlag` says that a betting round follows it.
#include <algorithm>
#include <array>
#include <utility>

#include "table/Game.h"
#include "table/GameJson.h"
#include "table/HandRanking.h"

namespace Poker::Core {
namespace {

int HoldEmCode(const Player& seat, std::span<const int> openCards) {
  return CalculateSequence(seat.cardsInHand(), openCards);
}

int OmahaCode(const Player& seat, std::span<const int> openCards) {
  return GetBestPossibleHandSoFar(CardsOf(seat.cardsInHand()), CardsOf(openCards));
}

std::string BestHandsOf(std::span<const Player> seats, std::span<const int> openCards, auto codeOf) {
  // Every street asks, so the list is kept for the next one rather than allocated anew.
  thread_local BestPossibleHands hands;
  hands.handTypes.clear();
  for (const Player& seat : seats) {
    if (seat.IsDealtIn()) hands.handTypes.push_back({seat.seatId(), codeOf(seat, openCards)});
  }
  return WriteBestHands(hands);
}

}  // namespace

Task Game::OpenFlopCards(bool skipFlag) {
  for (int position = 0; position < 2; ++position) {
    co_await Delay(WAITTIME, _cancellationTokenSource);
    TriggerEvent({.eventType = GameEvent::OpenCommunityCard, .cardId = _communityCards[position]});
  }
  co_await Delay(WAITTIME, _cancellationTokenSource);
  ShowLastCardOf(kFlop);
  if (!skipFlag) co_return;
  co_await Delay(WAITTIME, _cancellationTokenSource);
  StartBetting();
}

Task Game::OpenTurnCard(bool skipFlag) { return OpenLateStreet(kTurn, skipFlag); }

Task Game::OpenRiverCard(bool skipFlag) { return OpenLateStreet(kRiver, skipFlag); }

Task Game::OpenLateStreet(BettingRound street, bool skipFlag) {
  co_await Delay(WAITTIME, _cancellationTokenSource);
  ShowLastCardOf(street);
  co_await Delay(WAITTIME, _cancellationTokenSource);
  if (skipFlag) StartBetting();
}

// The card that completes a street comes with what every seat now holds.
void Game::ShowLastCardOf(BettingRound street) {
  const std::span<const int> board = BoardAt(street);
  TriggerEvent({.eventType = GameEvent::OpenCommunityCard,
                .cardId = board.back(),
                .splitPot = CalculateBestHandSoFarForPlayers(board)});
}

// The seat after the dealer opens the betting; at a table for two, the seat after the big blind.
void Game::StartBetting() {
  _currentTurnId = _numberOfPlayers == 2 ? _bigBlindId : _dealerId;
  SetTurn();
}

// No more betting is possible: the rest of the board is run out, and one last round end leads to the showdown.
Task Game::EndTheGameEarly() {
  _previousPotAmount = 0;
  _currentGameplayState = GameplayState::PostGame;

  const int lastShown = std::exchange(_round, kRiver);
  if (lastShown < kFlop) co_await OpenFlopCards(false);
  if (lastShown < kTurn) co_await OpenTurnCard(false);
  if (lastShown < kRiver) co_await OpenRiverCard(false);
  FinishRound();
}

// The board cards that lie open in a betting round.
std::span<const int> Game::BoardAt(int round) const {
  static constexpr std::array<std::size_t, kShowdown + 1> kOpenCards{0, 3, 4, 5, 5};
  return std::span(_communityCards).first(std::min(kOpenCards[round], _communityCards.size()));
}

std::string Game::CalculateBestHandSoFarForPlayers(std::span<const int> openCards) const {
  if (GameUtils::IsOmaha()) return CalculateBestHandSoFarForPlayersForOmaha(openCards);
  return BestHandsOf(_players, openCards, HoldEmCode);
}

std::string Game::CalculateBestHandSoFarForPlayersForOmaha(std::span<const int> openCards) const {
  return BestHandsOf(_players, openCards, OmahaCode);
}

int Game::HandCodeOf(const Player& seat, std::span<const int> openCards) {
  return GameUtils::IsOmaha() ? OmahaCode(seat, openCards) : HoldEmCode(seat, openCards);
}

}  // namespace Poker::Core
