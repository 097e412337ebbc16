/*
 * Checks which actions a turn offers, what happens to actions it does not offer, and when nobody
 * is asked at all. Each test deals a table with chosen stacks, plays a string of actions through
 * the simulated clock and then looks at the rows the game sent, the open turn or the final stacks.
 * The blinds are 5 and 10, and seat 0 has the button on the first hand. An action only counts
 * while a turn is open, so tests wait for the turn before they inspect it.
 */
#include "table/TableTest.h"

namespace Poker::Core {
namespace {

using enum GameEvent;
using enum RuleMode;
using testing::ElementsAre;
using testing::IsEmpty;
using Action = GameUtils::ActionStates;

using GameBettingTest = TableTest;

// When a turn faces a bet, amount is the price of a call, the stack pair holds the least raise and
// the most the seat can bet in total, and the bet pair ends with what it has already put in. After
// a raise from 10 to 30, seat 1 owes 30 - 5 = 25 and must raise to at least 30 + 20 = 50. Raise
// needs more than that least amount, and call must leave a chip behind; otherwise only all-in and
// fold remain.
TEST_F(GameBettingTest, OffersWhatTheBettingAllows) {
  const struct {
    const char* situation;
    std::vector<int> stacks;
    const char* actions;
    const char* nextTurn;
  } cases[] = {
      {"the big blind's option",
       {500, 500, 500, 500},
       "call call call",
       "2 amount=0 stack=20>500 bet=-1>10 check raise"},
      {"a re-raise is as large as the raise", {500, 500, 500}, "30", "1 amount=25 stack=50>500 bet=-1>5 raise call"},
      {"too short to raise", {500, 50, 500}, "30", "1 amount=25 stack=50>50 bet=-1>5 call"},
      {"a call would take the last chip", {500, 30, 500}, "30", "1 amount=25 stack=50>30 bet=-1>5"},
      {"too short to call", {500, 20, 500}, "30", "1 amount=15 stack=50>20 bet=-1>5"},
      {"a short big blind sets the bet", {500, 500, 7}, "", "0 amount=7 stack=14>500 bet=-1>0 raise call"},
      {"a big blind below the small blind", {500, 3}, "", "0 amount=0 stack=10>500 bet=-1>5 check raise"},
      {"and so behind the button", {500, 500, 3}, "call", "1 amount=0 stack=10>500 bet=-1>5 check raise"},
      {"an all-in raise reopens the betting",
       {500, 500, 35},
       "30 call allin",
       "0 amount=5 stack=40>500 bet=-1>30 raise call"},
      {"a short all-in does not", {500, 500, 25}, "30 call allin", "1 amount=10 stack=10>470 bet=-1>0 check raise"},
      {"a small opening all-in is answered",
       {500, 18},
       "call check check allin",
       "0 amount=8 stack=10>490 bet=-1>0 raise call"},
      {"a raise below the bet is a call", {500, 500, 500}, "30 20", "2 amount=20 stack=50>500 bet=-1>10 raise call"},
      {"and so is a negative one", {500, 500, 500}, "-40", "1 amount=5 stack=20>500 bet=-1>5 raise call"},
  };
  for (const auto& [situation, stacks, actions, nextTurn] : cases) {
    Deal(TexasHoldEm, stacks);
    Play(actions);
    AwaitTurn();
    EXPECT_EQ(Described(SetTurn).back(), std::string("SetTurn seat=") + nextTurn) << situation;
  }
}

TEST_F(GameBettingTest, TheOpenTurnTellsWhatMayBeAskedFor) {
  Deal(TexasHoldEm, {500, 30, 500});
  EXPECT_FALSE(game->openTurn());
  const TurnOptions deep = AwaitTurn();
  // The bet stands at 10 and the least raise at 20. A raise to 0 is below the bet and counts as a
  // call, so it is offered, while 19 lies between the two and is not.
  EXPECT_TRUE(deep.Offers(Action::Raise, 20) && deep.Offers(Action::Raise, 500) && deep.Offers(Action::Raise, 0));
  EXPECT_FALSE(deep.Offers(Action::Raise, 19) || deep.Offers(Action::Raise, 501) || deep.Offers(Action::Check));

  Play("30");
  EXPECT_FALSE(game->openTurn());
  const TurnOptions shallow = AwaitTurn();
  // The whole stack of 30 only equals the bet, so calling would mean going all-in, and that is the
  // one way to stay in.
  EXPECT_TRUE(shallow.Offers(Action::AllIn) && shallow.Offers(Action::Fold));
  EXPECT_FALSE(shallow.Offers(Action::Call) || shallow.Offers(Action::Raise, 30));
}

TEST_F(GameBettingTest, AnActionTheTurnDoesNotOfferIsIgnored) {
  const struct {
    const char* situation;
    std::vector<int> stacks;
    const char* actions;
    const char* attempt;
  } cases[] = {
      {"a raise beyond the stack", {500, 100, 500}, "30", "300"},
      {"a raise below the least raise", {500, 500, 500}, "30", "40"},
      {"a check against a bet", {500, 500, 500}, "", "check"},
      {"a call with nothing to call", {500, 500, 500}, "call call", "call"},
  };
  for (const auto& [situation, stacks, actions, attempt] : cases) {
    Deal(TexasHoldEm, stacks);
    Play(actions);
    const int seatId = AwaitTurn().seatId;
    const std::size_t seen = rows.size();
    Play(attempt);
    // An accepted action ends its turn half a second later, so one second is long enough for a
    // wrongly accepted attempt to show up as new rows.
    Advance(1s);
    EXPECT_EQ(game->openTurn().value().seatId, seatId) << situation;
    EXPECT_EQ(rows.size(), seen) << situation;
  }
}

TEST_F(GameBettingTest, ASmallBlindThatTheBigBlindCannotMatchChecksAndKeepsItsBet) {
  // Aces for seat 1.
  Deal(TexasHoldEm, {500, 3}, "AS,KS,AD,KD,2C,7H,9D,4C,3H");
  Play("check");
  Await(GameOver);
  EXPECT_THAT(Described(Check), ElementsAre("Check seat=0"));
  // Seat 1 can win only 3 from each side, which makes 6. The 2 chips of the small blind beyond
  // that return to seat 0: 495 + 2 = 497.
  EXPECT_THAT(Stacks(), ElementsAre(497, 6));
}

TEST_F(GameBettingTest, ACallAnswersASmallOpeningAllInWithWhatItPutIn) {
  Deal(TexasHoldEm, {500, 18});
  Play("call check check allin call");
  Await(GameOver);
  EXPECT_EQ(Described(Call).back(), "Call seat=0 amount=8 stack=490>482 bet=0>8");
  // Each seat put in 10 before the flop and 8 on it, so the single pot holds 2 * 18 = 36.
  EXPECT_EQ(RowsOf(FinishedRound).back().splitPot, R"({"pots":[{"id":0,"eligibilePlayerIds":[0,1],"amount":36}]})");
}

TEST_F(GameBettingTest, ATurnTakesOneAction) {
  Deal(TexasHoldEm, {500, 500, 500});
  Await(BigBlind);
  // No turn is open yet after the big blind, so this all-in must vanish and not be kept for the
  // first turn.
  game->OnAllIn();
  Play("call");
  // The call has used up seat 0's turn. Neither of these may replace it or spill over to seat 1,
  // whose turn opens only after a pause.
  game->OnRaise(100);
  game->OnFold();

  EXPECT_EQ(AwaitTurn().seatId, 1);
  Advance(5s);
  EXPECT_THAT(Stacks(), ElementsAre(490, 495, 490));
  EXPECT_EQ(RowsOf(EndTurn).size(), 1);
}

TEST_F(GameBettingTest, AComputersDecisionDiesWithItsTurn) {
  Open(TexasHoldEm);
  std::vector<PlayerDetail> seats = People({500, 500, 500});
  seats[0].isAI = true;
  Deal(seats);
  AwaitTurn();
  game->LeftTheGame(0);

  // Ten seconds leave time for a leftover decision to fire, yet are short of seat 1's own time
  // limit. A second EndTurn would mean the departed computer had acted for seat 1.
  Advance(10s);
  EXPECT_EQ(game->openTurn().value().seatId, 1);
  EXPECT_EQ(RowsOf(EndTurn).size(), 1);
}

TEST_F(GameBettingTest, BlindsThatLeaveNobodyToActRunTheBoardOut) {
  Deal(SitAndGo, {5, 10}, "KS,AS,KD,AD,2C,7H,9D,4C,3H");
  Await(GameOver);
  // The blinds put both seats all-in. Seat 0 wins 5 from each side, and the other 5 of the big
  // blind go back to seat 1.
  EXPECT_THAT(RowsOf(SetTurn), IsEmpty());
  EXPECT_THAT(Stacks(), ElementsAre(10, 5));
}

TEST_F(GameBettingTest, TheLastContenderIsNotAskedToAct) {
  const struct {
    const char* situation;
    std::vector<int> stacks;
    const char* actions;
    Duration wait;  // Zero: until the next turn.
    std::vector<int> leavers;
    std::vector<int> expectedStacks;
  } cases[] = {
      {"the others leave during the deal", {500, 500, 500}, "", 2s, {1, 2}, {515, 495, 490}},
      {"the other leaves while it has the turn", {500, 500}, "", {}, {1}, {510, 490}},
      {"the others leave between two streets", {500, 500, 500}, "call call check", 1s, {1, 2}, {520, 490, 490}},
      {"the all-in it faces leaves", {500, 100, 500}, "30 allin fold", {}, {1}, {610, 0, 490}},
  };
  for (const auto& [situation, stacks, actions, wait, leavers, expectedStacks] : cases) {
    Deal(TexasHoldEm, stacks);
    Play(actions);
    // A zero wait stands for leaving while a turn is open; the other cases leave at a moment when
    // no turn is.
    if (wait == Duration{}) AwaitTurn();
    Advance(wait);
    const std::size_t seen = rows.size();
    const auto left = Clock::Now();
    for (const int leaver : leavers) game->LeftTheGame(leaver);
    Await(GameOver);

    EXPECT_LT(Clock::Now() - left, 20s) << situation;  // Well short of one unanswered turn and the showdown.
    // Only rows sent after the first leave count, since the earlier play rightly contains turns
    // and actions.
    for (auto row = rows.begin() + static_cast<std::ptrdiff_t>(seen); row != rows.end(); ++row) {
      EXPECT_THAT(row->eventType, testing::Not(testing::AnyOf(SetTurn, Timeout, Check, Call, Raise, AllIn, Fold)))
          << situation;
    }
    EXPECT_EQ(Stacks(), expectedStacks) << situation;
  }
}

TEST_F(GameBettingTest, WithEveryoneGoneEachTakesBackItsBlind) {
  Deal(TexasHoldEm, {500, 500});
  AwaitTurn();
  game->LeftTheGame(1);
  game->LeftTheGame(0);
  Await(TableWinner);
  // With no contender left there is no winner to pay, so each seat gets back exactly what it put
  // in, 5 and 10.
  EXPECT_THAT(Described(DeclareWinners), ElementsAre("DeclareWinners seat=0 amount=5 stack=495>500 bet=0>0 check",
                                                     "DeclareWinners seat=1 amount=10 stack=490>500 bet=0>0 check"));
  EXPECT_THAT(Described(TableWinner), ElementsAre("TableWinner card=2"));
}

}  // namespace
}  // namespace Poker::Core
