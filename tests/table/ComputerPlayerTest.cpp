/*
 * Tests how computer players decide, how much they raise, how they judge their cards and how long
 * they think. Decisions involve chance, so the tests draw many times and compare the whole set of
 * outcomes: a missing action fails as much as an unexpected one. The decision tests use single
 * seats with a fixed hand and board, while the test of thinking time plays a dealt table on the
 * stepped clock.
 */
#include "table/ComputerPlayer.h"

#include <array>
#include <random>
#include <set>
#include <span>

#include "table/HandRanking.h"
#include "table/TableTest.h"
#include "table/odds/OddsCalculator.h"

namespace Poker::Core {
namespace {

using Action = GameUtils::ActionStates;
using enum BehaviourType;
using enum Action;

// With the board 2C,7H,9D,4C,KH.
constexpr const char* kTwoPair = "KS,9S";
// Pairs the king of the board; the 3 adds nothing.
constexpr const char* kOnePair = "KS,3S";
// Pairs nothing, so the king on the board stays the highest card.
constexpr const char* kNothing = "QS,3S";

constexpr TurnOptions kFacingABet{.canCall = true, .canRaise = true, .minBet = 20, .maxBet = 800};
constexpr TurnOptions kCheckedTo{.canCheck = true, .canRaise = true, .minBet = 20, .maxBet = 800};
// Differs from kFacingABet in the smallest bet alone, which here is half of the usual stack of
// 800.
constexpr TurnOptions kFacingABigBet{.canCall = true, .canRaise = true, .minBet = 400, .maxBet = 800};

class ComputerPlayerTest : public TableTest {
 protected:
  ComputerPlayerTest() { Open(RuleMode::TexasHoldEm); }

  // Builds a seat that does not sit at the table. Its confidence is worked out last, from the
  // cards added before, and on all five board cards, even where a test then asks for a decision
  // before the flop.
  static Player Holding(const char* cards, BehaviourType behaviour, int stack = 800) {
    Player seat(0, stack, true, "Bot", 0, "");
    seat.ChangeBehaviour(behaviour);
    for (const int id : GetSequence(cards)) seat.AddCard(id);
    Odds::OddsCalculator odds;
    seat.DetermineConfidenceWithHandCards(odds, GetSequence("2C,7H,9D,4C,KH"));
    return seat;
  }

  // Gathers the distinct amounts from 1,000 decisions and skips those that are not raises. The
  // seat is a copy, so the caller's is not changed, but it is the same one for all the draws.
  static std::set<int> RaisesOf(Player seat, const TurnOptions& turn, int round) {
    std::set<int> raises;
    for (int draw = 0; draw < 1000; ++draw) {
      if (const Decision decision = Decide(seat, turn, round); decision.action == Raise)
        raises.insert(decision.raiseAmount);
    }
    return raises;
  }
};

TEST_F(ComputerPlayerTest, PlaysByBehaviourAndHand) {
  // Each row gives the behaviour at the start, the hand and the turn, then the behaviour
  // afterwards and the exact set of actions that may come up.
  const struct {
    BehaviourType behaviour;
    const char* cards;
    TurnOptions turn;
    int round;
    BehaviourType becomes;
    std::set<Action> actions;
  } cases[] = {
      {Risky, kTwoPair, kFacingABet, kPreFlop, Risky, {Raise, Fold}},
      {Risky, kTwoPair, kFacingABigBet, kRiver, Risky, {Call, Fold}},
      {Risky, kOnePair, kFacingABet, kFlop, Risky, {Raise, Call}},
      {Risky, kOnePair, kFacingABet, kTurn, Risky, {Raise, Fold}},
      {Risky, kNothing, kCheckedTo, kRiver, Risky, {Check}},
      {Risky, kNothing, kFacingABet, kRiver, Risky, {Call}},
      {Neutral, kTwoPair, kCheckedTo, kFlop, Risky, {Raise, Check}},
      {Neutral, kOnePair, kCheckedTo, kRiver, Neutral, {Check}},
      {Neutral, kNothing, kFacingABet, kRiver, Neutral, {Call}},
      {Safe, kTwoPair, kFacingABet, kFlop, Risky, {Raise, Fold}},
      {Safe, kOnePair, kFacingABet, kRiver, Neutral, {Call}},
      {Safe, kNothing, kFacingABet, kFlop, Safe, {Call}},
      {Safe, kNothing, kCheckedTo, kTurn, Safe, {Fold}},
      {Steady, kTwoPair, kFacingABet, kFlop, Steady, {Raise, Call}},
      {Steady, kOnePair, kFacingABet, kRiver, Steady, {Call}},
      {Steady, kNothing, kFacingABet, kTurn, Steady, {Fold}},
  };
  for (const auto& row : cases) {
    // Adds the index of the row to a failure, as the rows have no names.
    SCOPED_TRACE(&row - cases);
    std::set<Action> seen;
    for (int draw = 0; draw < 100; ++draw) {
      // A fresh seat for each draw, because a behaviour may change on the way, as from Neutral to
      // Risky with two pair, and would carry over into the next.
      Player seat = Holding(row.cards, row.behaviour);
      seen.insert(Decide(seat, row.turn, row.round).action);
      ASSERT_EQ(seat.behaviour(), row.becomes);
    }
    EXPECT_EQ(seen, row.actions);
  }
}

TEST_F(ComputerPlayerTest, RaisesInFivesWithinTheBoundsOfTheTurn) {
  const std::set<int> usual = RaisesOf(Holding(kTwoPair, Risky), kFacingABet, kPreFlop);
  // Steps of five from 20 to 115 make (115 - 20) / 5 + 1 = 20 amounts.
  EXPECT_EQ(usual.size(), 20);
  EXPECT_EQ(*usual.begin(), 20);
  EXPECT_EQ(*usual.rbegin(), 115);

  const TurnOptions tight{.canCall = true, .canRaise = true, .minBet = 93, .maxBet = 96};
  // Between 93 and 96 the one multiple of five is 95; the other two amounts are the bounds
  // themselves, to which lower and higher draws are moved.
  EXPECT_EQ(RaisesOf(Holding(kTwoPair, Risky, 96), tight, kFlop), (std::set{93, 95, 96}));
  // With a stack of 50, below the smallest bet, the amount is still that bet of 93.
  EXPECT_EQ(RaisesOf(Holding(kTwoPair, Risky, 50), tight, kRiver), std::set{93});
}

// Seven cards by identifier are ranked at once; the odds calculator judges the same cards as table cards. Small ranks
// half of the time make the rare hands common, and some deals repeat a card or hold one that is not of the deck.
TEST_F(ComputerPlayerTest, JudgesCardsByIdentifierAsTheOddsCalculatorDoes) {
  // The fixed seed repeats the same deals in every run, so the deal number printed with a failure
  // is enough to find it again.
  std::mt19937 rng(5);
  Odds::OddsCalculator odds;
  for (int deal = 0; deal < 20'000; ++deal) {
    std::array<int, 7> ids;
    const int ranks = deal % 2 == 0 ? kRankCount : 6;
    // An identifier is the suit times the ranks per suit, plus the rank: with 13 ranks, suit 2 and
    // rank 5 give 31. Cards are drawn independently, which is how repeats come about.
    for (int& id : ids) id = static_cast<int>(rng() % kSuitCount) * kRankCount + static_cast<int>(rng() % ranks);
    // Every tenth deal gets one identifier just outside the deck, in turn below it (deals 0, 20,
    // 40) and above it (10, 30, 50).
    if (deal % 10 == 0) ids[rng() % 7] = deal % 20 == 0 ? -1 : kDeckSize;
    const auto hole = std::span(ids).first(2);
    const auto board = std::span(ids).last(kBoardSize);
    ASSERT_EQ(DetermineConfidence(odds, hole, board), DetermineConfidence(odds, CardsOf(hole, board))) << deal;
  }
}

TEST_F(ComputerPlayerTest, ThinksForThreeToFiveSeconds) {
  std::vector<PlayerDetail> seats = People({500, 500, 500, 500});
  // With computers on all the seats, no turn waits for a person.
  for (PlayerDetail& seat : seats) seat.isAI = true;
  Deal(seats);
  for (int turn = 0; turn < 50; ++turn) {
    AwaitTurn();
    const Duration start = Clock::Now();
    // The turn closes when the computer has acted, so the time since it opened is the time spent
    // thinking.
    ASSERT_TRUE(AdvanceUntil([this] { return !game->openTurn(); }));
    EXPECT_GE(Clock::Now() - start, 3s);
    EXPECT_LT(Clock::Now() - start, 5s);
  }
}

}  // namespace
}  // namespace Poker::Core
