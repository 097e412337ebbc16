#include "table/odds/OddsCalculator.h"

#include <gmock/gmock.h>

#include <numeric>
#include <stdexcept>

#include "table/odds/PokerHandEvaluator.h"

namespace Poker::Odds {
namespace {

using enum Rank;
using enum Suit;
using testing::StrEq;
using testing::ThrowsMessage;

float Chance(const Probabilities& percent, PokerHand hand) { return percent[static_cast<int>(hand)]; }

TEST(OddsCalculatorTest, SevenKnownCardsAreExactAndNoneIsLookedUp) {
  OddsCalculator odds;
  std::vector<Card> cards;
  EXPECT_EQ(odds.RunSimulations(cards, 100), OddsCalculator::GetDefaultProbabilities());
  EXPECT_TRUE(odds.UsingLookupTable());
  EXPECT_EQ(odds.SimulationsRan(), 0);

  cards = {{Ace, Spades}, {King, Spades}, {Queen, Spades}, {Jack, Spades}, {Ten, Spades}, {Two, Hearts}, {Six, Clubs}};
  EXPECT_THAT(odds.RunSimulations(cards, 0), testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 100));
  EXPECT_EQ(cards[0].ToString(), "Ace of Spades");
}

TEST(OddsCalculatorTest, SimulatesTheUnknownCardsAfreshEachRun) {
  OddsCalculator odds;
  std::vector<Card> aces{{Ace, Spades}, {}, {Ace, Hearts}};
  const Probabilities withAces = odds.RunSimulations(aces, 803);
  EXPECT_EQ(aces.size(), 7);
  EXPECT_EQ(odds.SimulationsRan(), 800);
  EXPECT_EQ(Chance(withAces, PokerHand::HighCard), 0);
  EXPECT_NEAR(std::accumulate(withAces.begin(), withAces.end(), 0.0), 100, 0.01);

  // Nine of the 46 unseen cards complete the flush. The margin is seven standard deviations.
  std::vector<Card> draw{{Two, Clubs}, {Five, Clubs}, {Nine, Clubs}, {King, Clubs}, {Jack, Hearts}, {Three, Spades}};
  EXPECT_NEAR(Chance(odds.RunSimulations(draw, 20000), PokerHand::Flush), 100.0 * 9 / 46, 2);
}

TEST(OddsCalculatorTest, RefusesBadArguments) {
  OddsCalculator odds;
  std::vector<Card> eight(8);
  EXPECT_THAT([&] { odds.RunSimulations(eight, 100); }, ThrowsMessage<std::invalid_argument>(StrEq("Too many cards!")));
  std::vector<Card> one{{Ace, Spades}};
  EXPECT_THROW(odds.RunSimulations(one, 7), std::invalid_argument);
  EXPECT_THAT([] { PokerHandEvaluator().Evaluate(std::vector<Card>(6)); },
              ThrowsMessage<std::invalid_argument>(StrEq("Must be either 5 or 7 cards to evaluate a hand value")));
}

}  // namespace
}  // namespace Poker::Odds
