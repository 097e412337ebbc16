// Which chips a seat may win, and where the chips go that nobody can win.
#include <numeric>

#include "table/TableTest.h"

namespace Poker::Core {
namespace {

using enum GameEvent;
using enum RuleMode;
using testing::ElementsAre;
using Action = GameUtils::ActionStates;

// Three seats, dealt from the left of seat 0: Queens for seat 0, Kings for seat 1 and Aces for seat 2.
constexpr std::string_view kAcesForSeatTwo = "KS,AS,QS,KD,AD,QD,2C,7H,9D,4C,3H";

class GamePotsTest : public TableTest {
 protected:
  static int Sum(const std::vector<int>& stacks) { return std::accumulate(stacks.begin(), stacks.end(), 0); }

  // After "call call check" on 20, 15 and 500, seat 1 opens the flop all-in for 5, seat 2 calls and seat 0 goes all-in
  // for 10.
  void ShortAllInsOnTheFlop() {
    Deal(TexasHoldEm, {20, 15, 500}, kAcesForSeatTwo);
    Play("call call check  allin call allin");
  }
};

TEST_F(GamePotsTest, AnAllInThatLiftsTheCallAsksAgainThoseWhoActedButLetsThemOnlyCallOrFold) {
  ShortAllInsOnTheFlop();
  const TurnOptions turn = AwaitTurn();
  EXPECT_EQ(Described(SetTurn).back(), "SetTurn seat=2 amount=5 stack=10>490 bet=-1>5 call");
  EXPECT_TRUE(turn.Offers(Action::Call) && turn.Offers(Action::Fold));
  EXPECT_FALSE(turn.Offers(Action::Raise, 20) || turn.Offers(Action::AllIn) || turn.Offers(Action::Check));

  Play("call");
  Await(GameOver);
  EXPECT_EQ(Described(Call).back(), "Call seat=2 amount=5 stack=485>480 bet=5>10");
  EXPECT_EQ(RowsOf(FinishedRound)[1].splitPot, R"({"pots":[{"id":0,"eligibilePlayerIds":[0,1,2],"amount":45},)"
                                               R"({"id":1,"eligibilePlayerIds":[0,2],"amount":10}]})");
  EXPECT_THAT(Stacks(), ElementsAre(0, 0, 535));
}

TEST_F(GamePotsTest, ASeatThatFoldsToTheLiftedCallWinsNoneOfIt) {
  ShortAllInsOnTheFlop();
  Play("fold");
  Await(GameOver);
  // The Kings take the main pot from the Queens, and the Queens' last 5 come back to them.
  EXPECT_THAT(Described(DeclareWinners), ElementsAre("DeclareWinners seat=0 amount=5 stack=0>5 bet=0>0 8",
                                                     "DeclareWinners seat=1 amount=45 stack=0>45 bet=0>0 check 8"));
  EXPECT_THAT(Stacks(), ElementsAre(5, 45, 485));
}

TEST_F(GamePotsTest, AComputerAnswersTheDearerCallOnItsOwn) {
  Open(TexasHoldEm, kAcesForSeatTwo);
  std::vector<PlayerDetail> seats = People({20, 15, 500});
  seats[2].isAI = true;
  Deal(seats);
  Play("call call check  allin call allin");
  Await(GameOver);
  EXPECT_EQ(Described(SetTurn).back(), "SetTurn seat=2 amount=5 stack=10>490 bet=-1>5 call");
  EXPECT_THAT(RowsOf(Timeout), testing::IsEmpty());
  EXPECT_EQ(Described(EndTurn).back(), "EndTurn seat=2");
  EXPECT_EQ(Sum(Stacks()), 535);
}

TEST_F(GamePotsTest, AnAllInAboveTheBetStillReopensTheRaising) {
  Deal(TexasHoldEm, {100, 15, 500});
  Play("call call check  allin call allin");
  AwaitTurn();
  EXPECT_EQ(Described(SetTurn).back(), "SetTurn seat=2 amount=85 stack=180>490 bet=-1>5 raise call");
}

TEST_F(GamePotsTest, NobodyIsAskedToCallTheBetOfASeatThatLeft) {
  Deal(TexasHoldEm, {500, 50, 500}, kAcesForSeatTwo);
  Play("30 allin call 200");
  EXPECT_EQ(AwaitTurn().seatId, 2);
  const std::size_t seen = rows.size();
  game->LeftTheGame(0);
  Await(GameOver);

  for (auto row = rows.begin() + static_cast<std::ptrdiff_t>(seen); row != rows.end(); ++row) {
    EXPECT_THAT(row->eventType, testing::Not(testing::AnyOf(SetTurn, Timeout, Call, Fold))) << EnumName(row->eventType);
  }
  EXPECT_EQ(rows[seen + 1].eventType, EndTurn);
  // The Aces win the main pot from seat 1, and the rest of seat 0's raise with it, as the only seat left in it.
  EXPECT_THAT(Described(DeclareWinners), ElementsAre("DeclareWinners seat=2 amount=150 stack=450>600 bet=0>0 8",
                                                     "DeclareWinners seat=2 amount=150 stack=600>750 bet=0>0 check 8"));
  EXPECT_THAT(Stacks(), ElementsAre(300, 0, 750));
}

TEST_F(GamePotsTest, ALeaveBeforeTheNextTurnAsksNobodyEither) {
  Deal(TexasHoldEm, {500, 50, 500}, kAcesForSeatTwo);
  Play("30 allin call 200");
  game->LeftTheGame(0);
  Await(GameOver);
  EXPECT_EQ(RowsOf(SetTurn).size(), 4);
  EXPECT_THAT(Stacks(), ElementsAre(300, 0, 750));
}

TEST_F(GamePotsTest, ChipsThatNobodyCanClaimGoBackToWhoeverPutThemIn) {
  const struct {
    const char* situation;
    std::vector<int> stacks;
    bool othersLeave;
    std::vector<std::string> winners;
    std::vector<int> expectedStacks;
  } cases[] = {
      // Heads-up, seat 0 pairs its Ace.
      {"the big blind times out against a short small blind",
       {3, 500},
       false,
       {"DeclareWinners seat=1 amount=7 stack=490>497 bet=0>0",
        "DeclareWinners seat=0 amount=6 stack=0>6 bet=0>0 check 8"},
       {6, 497}},
      {"the small blind times out against a short big blind",
       {500, 3},
       false,
       {"DeclareWinners seat=0 amount=2 stack=495>497 bet=0>0",
        "DeclareWinners seat=1 amount=6 stack=0>6 bet=0>0 check 8"},
       {497, 6}},
      // Seat 0 holds the Queens, all-in before the flop; the other two bet on, and then both leave.
      {"everyone who bet beyond the all-in leaves",
       {100, 500, 500},
       true,
       {"DeclareWinners seat=1 amount=50 stack=350>400 bet=0>0",
        "DeclareWinners seat=2 amount=50 stack=350>400 bet=0>0",
        "DeclareWinners seat=0 amount=300 stack=0>300 bet=0>0 check 8"},
       {300, 400, 400}},
  };
  for (const auto& [situation, stacks, othersLeave, winners, expectedStacks] : cases) {
    Deal(TexasHoldEm, stacks, kAcesForSeatTwo);
    if (othersLeave) {
      Play("allin call call  50 call");
      AwaitTurn();
      game->LeftTheGame(1);
      game->LeftTheGame(2);
    }
    Await(GameOver);  // Until then, a turn times out.
    EXPECT_THAT(Described(DeclareWinners), testing::ElementsAreArray(winners)) << situation;
    EXPECT_EQ(Stacks(), expectedStacks) << situation;
    EXPECT_EQ(Sum(Stacks()), Sum(stacks)) << situation;
  }
}

}  // namespace
}  // namespace Poker::Core
