/*
 * Pins down how card ids, card texts and card codes map to each other, and how a deck behaves once
 * its order has been arranged.
 */
#include "table/Deck.h"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>

namespace Poker::Core {
namespace {

TEST(DeckTest, CardsHaveTheirTexts) {
  EXPECT_EQ(FindCard(12)->data(), "Ace of Spade");
  EXPECT_EQ(FindCard(13)->data(), "2 of Diamond");
  EXPECT_EQ(FindCard(35)->data(), "Jack of Club");
  EXPECT_EQ(FindCard(47)->data(), "10 of Heart");
  EXPECT_EQ(FindCard(-1), nullptr);
  EXPECT_EQ(FindCard(52), nullptr);
}

TEST(DeckTest, ReadsCardCodes) {
  // Letter case does not matter, and the unknown suit letter in 7x reads as Spade, which gives 5.
  EXPECT_THAT(GetSequence("AS,10h,2d,kC,7x"), testing::ElementsAre(12, 47, 13, 37, 5));
  EXPECT_THAT(GetSequence(""), testing::IsEmpty());
  for (const char* bad : {"A", "1S", "11S", "ZS", "AS,", ",AS", "10"}) {
    EXPECT_THROW(GetSequence(bad), std::invalid_argument) << bad;
  }
}

TEST(DeckTest, AnArrangedDeckKeepsEveryCardAndIsNeverShuffled) {
  Deck deck;
  deck.RearrangeDeck("AS,10H");
  deck.ShuffleDeck();

  EXPECT_EQ(deck[0].id, 12);
  EXPECT_EQ(deck[1].id, 47);
  // Arranging swaps cards: the Ace came from position 12, so the card with id 0 went there.
  EXPECT_EQ(deck[12].id, 0);
  std::set<int> ids;
  for (int position = 0; position < kDeckSize; ++position) ids.insert(deck[position].id);
  EXPECT_EQ(ids.size(), kDeckSize);
}

}  // namespace
}  // namespace Poker::Core
