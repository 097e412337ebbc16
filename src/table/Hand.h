// An evaluated poker hand.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

#include "table/Card.h"

namespace Poker::Core {

// Lower is better. The codes travel as plain integers in events and snapshots.
enum HandCode : int {
  kNoHand = -1,
  kRoyalFlush,
  kStraightFlush,
  kFourOfAKind,
  kFullHouse,
  kFlush,
  kStraight,
  kThreeOfAKind,
  kTwoPair,
  kPair,
  kHighCard,
};

// The cards of a hand, held in place: every showdown makes a hand for each seat and copies it into seats and pots, and
// that should cost no allocation.
class HandCards {
 public:
  // A high card keeps every card it was made of, and no set that is ranked holds more than nine.
  static constexpr std::size_t kCapacity = 9;

  using value_type = Card;
  using iterator = Card*;
  using const_iterator = const Card*;

  // Not defaulted, so that a value-initialised list does not clear its places either.
  constexpr HandCards() {}  // NOLINT(modernize-use-equals-default)
  constexpr HandCards(std::initializer_list<Card> cards) : HandCards(std::span(cards.begin(), cards.size())) {}
  // From any list of cards, such as a std::vector. Keeps the first kCapacity.
  template <std::ranges::input_range Cards>
  requires std::convertible_to < std::ranges::range_reference_t<const Cards&>,
  const Card& > &&(!std::same_as<std::remove_cvref_t<Cards>, HandCards>)constexpr HandCards(
                    const Cards& cards) {  // NOLINT(google-explicit-constructor)
    for (const Card& card : cards) push_back(card);
  }
  // NOLINTNEXTLINE(google-explicit-constructor)
  operator std::vector<Card>() const { return {begin(), end()}; }

  // Past kCapacity the card is dropped.
  constexpr void push_back(const Card& card) {
    if (_size < kCapacity) _places.cards[_size++] = card;
  }
  constexpr void clear() { _size = 0; }
  // Up to kCapacity. Places that grow back keep the cards they held.
  constexpr void resize(std::size_t size) { _size = std::min(size, kCapacity); }

  constexpr std::size_t size() const { return _size; }
  constexpr bool empty() const { return _size == 0; }
  constexpr Card* begin() { return _places.cards; }
  constexpr Card* end() { return _places.cards + _size; }
  constexpr const Card* begin() const { return _places.cards; }
  constexpr const Card* end() const { return _places.cards + _size; }
  constexpr Card* data() { return _places.cards; }
  constexpr const Card* data() const { return _places.cards; }
  constexpr Card& operator[](std::size_t index) { return _places.cards[index]; }
  constexpr const Card& operator[](std::size_t index) const { return _places.cards[index]; }
  constexpr const Card& at(std::size_t index) const {
    if (index >= _size) throw std::out_of_range("HandCards::at");
    return _places.cards[index];
  }
  constexpr Card& front() { return _places.cards[0]; }
  constexpr const Card& front() const { return _places.cards[0]; }
  constexpr Card& back() { return _places.cards[_size - 1]; }
  constexpr const Card& back() const { return _places.cards[_size - 1]; }

  // With another HandCards or a std::vector too.
  friend constexpr bool operator==(const HandCards& one, std::span<const Card> other) {
    return std::ranges::equal(one, other);
  }

 private:
  // Left unset until used: clearing every place would cost more than ranking the hand.
  union Places {
    constexpr Places() {}
    Card cards[kCapacity];
  };

  Places _places;
  std::size_t _size = 0;
};

struct Hand {
  int setType = kHighCard;  // The hand code.
  HandCards cards{};        // In the order that breaks ties; empty for a hand that was never evaluated.
  bool aceIsLow = false;    // The Ace counts below the Two.
};

struct PlayerHand {
  int id = 0;  // The seat.
  Hand hand{};
};

}  // namespace Poker::Core
