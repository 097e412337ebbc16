/*
 * Tests the odds calculator and the hand evaluator with three kinds of proof: exact results where
 * no card is open, statistical margins where cards are simulated, and a brute-force comparison for
 * seven-card hands. The random hands come from a fixed seed, so a failure can be repeated.
 */
#include "table/odds/OddsCalculator.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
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
  // No cards at all give the default table, and the 100 requested runs are not made.
  EXPECT_EQ(odds.RunSimulations(cards, 100), OddsCalculator::GetDefaultProbabilities());
  EXPECT_TRUE(odds.UsingLookupTable());
  EXPECT_EQ(odds.SimulationsRan(), 0);

  cards = {{Ace, Spades}, {King, Spades}, {Queen, Spades}, {Jack, Spades}, {Ten, Spades}, {Two, Hearts}, {Six, Clubs}};
  // Seven cards leave nothing to draw, so zero runs are enough and the whole 100 percent falls on
  // the last class.
  EXPECT_THAT(odds.RunSimulations(cards, 0), testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 100));
  EXPECT_EQ(cards[0].ToString(), "Ace of Spades");
}

TEST(OddsCalculatorTest, SimulatesTheUnknownCardsAfreshEachRun) {
  OddsCalculator odds;
  // The blank card in the middle counts as unknown. The calculator fills up the caller's own
  // vector, which therefore has seven entries afterwards.
  std::vector<Card> aces{{Ace, Spades}, {}, {Ace, Hearts}};
  const Probabilities withAces = odds.RunSimulations(aces, 803);
  EXPECT_EQ(aces.size(), 7);
  // A request for 803 runs is rounded down to 800.
  EXPECT_EQ(odds.SimulationsRan(), 800);
  // Two aces are at least a pair whatever else comes, so this must be exactly zero.
  EXPECT_EQ(Chance(withAces, PokerHand::HighCard), 0);
  EXPECT_NEAR(std::accumulate(withAces.begin(), withAces.end(), 0.0), 100, 0.01);

  // Nine of the 46 unseen cards complete the flush. The margin is seven standard deviations.
  std::vector<Card> draw{{Two, Clubs}, {Five, Clubs}, {Nine, Clubs}, {King, Clubs}, {Jack, Hearts}, {Three, Spades}};
  // No single club turns these four into a straight flush, so all nine count as a flush: 100 * 9 /
  // 46 is about 19.57 percent.
  EXPECT_NEAR(Chance(odds.RunSimulations(draw, 20000), PokerHand::Flush), 100.0 * 9 / 46, 2);
}

// The best class of the 21 ways of choosing five of seven cards, tried one by one.
PokerHand BestOfEveryFive(const std::array<Card, 7>& seven) {
  PokerHandEvaluator evaluator;
  PokerHand best = PokerHand::HighCard;
  for (int left = 0; left < 7; ++left) {
    for (int right = left + 1; right < 7; ++right) {
      std::array<Card, 5> five;
      // The predicate sees a card but not its position, so it counts along. Two positions are left
      // out, which fills `five` exactly.
      std::ranges::copy_if(seven, five.begin(), [&, index = 0](const Card&) mutable {
        const int at = index++;
        return at != left && at != right;
      });
      best = std::max(best, evaluator.EvaluateFiveCards(five));
    }
  }
  return best;
}

TEST(OddsCalculatorTest, SevenCardsGetTheBestClassOfAnyFive) {
  std::mt19937 rng(3);
  for (int round = 0; round < 20'000; ++round) {
    std::array<Card, 7> seven;
    for (Card& card : seven) {
      // From the Ace to the Six half of the time, which makes the rare hands common.
      const int ranks = round % 2 == 0 ? kRankCount : 6;
      // Ranks count from 1 and suits from 0. The remainder is taken by hand because mt19937 yields
      // the same numbers on every platform, while the standard distributions need not.
      card = {static_cast<Rank>(rng() % ranks + 1), static_cast<Suit>(rng() % kSuitCount)};
    }
    // Drawn with replacement, some cards come twice; now and then one is unknown.
    if (round % 10 == 0) seven[rng() % 7] = {};
    ASSERT_EQ(PokerHandEvaluator().Evaluate(seven), BestOfEveryFive(seven)) << round;
  }
}

TEST(OddsCalculatorTest, RefusesBadArguments) {
  OddsCalculator odds;
  std::vector<Card> eight(8);
  EXPECT_THAT([&] { odds.RunSimulations(eight, 100); }, ThrowsMessage<std::invalid_argument>(StrEq("Too many cards!")));
  std::vector<Card> one{{Ace, Spades}};
  EXPECT_THROW(odds.RunSimulations(one, 7), std::invalid_argument);
  // Six cards are fine for the calculator, which adds the seventh, but the evaluator itself takes
  // just five or seven.
  EXPECT_THAT([] { PokerHandEvaluator().Evaluate(std::vector<Card>(6)); },
              ThrowsMessage<std::invalid_argument>(StrEq("Must be either 5 or 7 cards to evaluate a hand value")));
}

}  // namespace
}  // namespace Poker::Odds
