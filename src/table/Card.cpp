/*
 * Turns identifiers into cards and a card into readable text. Both list builders size the result
 * first, because the transform writes into existing elements. The text comes from the stored rank
 * and suit, not from the identifier.
 */
#include "table/Card.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Poker::Core {
namespace {

constexpr std::array<std::string_view, kSuitCount> kSuitNames{"Spade", "Diamond", "Club", "Heart"};
constexpr std::array<std::string_view, 4> kNamesFromJack{"Jack", "Queen", "King", "Ace"};

}  // namespace

std::string Card::data() const {
  const bool hasName = rank >= kJack && rank <= kAce;
  // Ranks count from 0 for a two: rank 8 gives "10", and rank 9 takes name 0, "Jack".
  std::string text = hasName ? std::string(kNamesFromJack[rank - kJack]) : std::to_string(rank + 2);
  text += " of ";
  if (suit >= 0 && suit < kSuitCount) text += kSuitNames[suit];
  return text;
}

std::vector<Card> GetCards(std::span<const int> cardIds) {
  std::vector<Card> cards(cardIds.size());
  std::ranges::transform(cardIds, cards.begin(), Card::FromId);
  return cards;
}

std::vector<Card> GetSevenCards(std::span<const int> holeCardIds, std::span<const int> boardIds) {
  std::vector<Card> cards(holeCardIds.size() + boardIds.size());
  // The end of the first copy is where the board begins.
  const auto boardStart = std::ranges::transform(holeCardIds, cards.begin(), Card::FromId).out;
  std::ranges::transform(boardIds, boardStart, Card::FromId);
  return cards;
}

}  // namespace Poker::Core
