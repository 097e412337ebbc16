// Hi-Lo: one player against the deck. A right guess turns the next card over; a wrong one leaves it face down.
#include "table/Game.h"

namespace Poker::Core {

void Game::StarttHiLoGame() try {
  _hilocounter = 0;
  _deck.ShuffleDeck();
  OpenHiLoCard();
} catch (const OperationCancelled&) {
}

void Game::OpenHiLoCard() {
  if (_hilocounter == kDeckSize) return;
  _currentHiLoCard = _deck[_hilocounter++];
  TriggerEvent({.eventType = GameEvent::HiLoOpenCard, .cardId = _currentHiLoCard->id});
}

void Game::GuessedHiLo(int guess) try {
  if (!_currentHiLoCard || _hilocounter == kDeckSize) return;
  if (CompareCards(*_currentHiLoCard, _deck[_hilocounter], guess)) {
    TriggerEvent({.eventType = GameEvent::HiLoRightGuess});
    OpenHiLoCard();
  } else {
    TriggerEvent({.eventType = GameEvent::HiLoWrongGuess});
  }
} catch (const OperationCancelled&) {
}

bool Game::CompareCards(const Card& currentHiLoCard, const Card& card, int guess) {
  if (card.rank == currentHiLoCard.rank) return guess == 0;
  return guess == (card.rank > currentHiLoCard.rank ? 1 : -1);
}

}  // namespace Poker::Core
