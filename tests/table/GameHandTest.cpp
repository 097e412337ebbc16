// Whole hands from arranged decks, row by row.
#include "table/GameJson.h"
#include "table/TableTest.h"

namespace Poker::Core {
namespace {

using enum GameEvent;
using enum RuleMode;
using testing::ElementsAre;
using testing::ElementsAreArray;

using GameHandTest = TableTest;

// Each line starts with the milliseconds since the deal, so the pauses are part of what is
// checked. Cards come from the front of the deck, beginning left of the button and without burning
// any: seat 1 gets 11 and 23, seat 0 gets 12 and 25, and the board follows as 26, 44, 24, 33, 40.
// The button posts the small blind and acts first on every street. Both seats end with hand type
// 8, yet seat 0 takes all 60, because Aces beat Kings within the same type.
TEST_F(GameHandTest, AHeadsUpHandFromTheButtonToTheNextButton) {
  Deal(TexasHoldEm, {500, 500}, "KS,AS,QD,AD,2C,7H,KD,9C,3H");
  Play("call check  20 call  check check  check check");
  Await(AssignDealer);

  EXPECT_THAT(
      timeline,
      ElementsAreArray({
          "0 AssignDealer seat=0",
          "500 SmallBlind seat=0 amount=5 stack=500>495 bet=0>5",
          "1000 BigBlind seat=1 amount=10 stack=500>490 bet=0>10",
          "1500 AddToHand seat=1 card=11 amount=9",
          "2000 AddToHand seat=0 card=12 amount=9",
          "2500 AddToHand seat=1 card=23 amount=9",
          "3000 AddToHand seat=0 card=25 amount=8",
          "4000 SetTurn seat=0 amount=5 stack=20>500 bet=-1>5 raise call",
          "4000 Call seat=0 amount=5 stack=495>490 bet=5>10",
          "4500 EndTurn seat=0",
          "4500 SetTurn seat=1 amount=0 stack=20>500 bet=-1>10 check raise",
          "4500 Check seat=1",
          "5000 EndTurn seat=1",
          "6000 FinishedRound amount=10 stack=20>20",
          "6500 OpenCommunityCard card=26",
          "7000 OpenCommunityCard card=44",
          R"(7500 OpenCommunityCard card=24 {"handTypes":[{"seatId":0,"handType":8},{"seatId":1,"handType":8}]})",
          "8000 SetTurn seat=0 amount=10 stack=10>490 bet=-1>0 check raise",
          "8000 Raise seat=0 amount=20 stack=490>470 bet=0>20",
          "8500 EndTurn seat=0",
          "8500 SetTurn seat=1 amount=20 stack=40>490 bet=-1>0 raise call",
          "8500 Call seat=1 amount=20 stack=490>470 bet=0>20",
          "9000 EndTurn seat=1",
          "10000 FinishedRound amount=10 stack=60>60",
          R"(10500 OpenCommunityCard card=33 {"handTypes":[{"seatId":0,"handType":8},{"seatId":1,"handType":8}]})",
          "11000 SetTurn seat=0 amount=10 stack=10>470 bet=-1>0 check raise",
          "11000 Check seat=0",
          "11500 EndTurn seat=0",
          "11500 SetTurn seat=1 amount=10 stack=10>470 bet=-1>0 check raise",
          "11500 Check seat=1",
          "12000 EndTurn seat=1",
          "13000 FinishedRound amount=10 stack=60>60",
          R"(13500 OpenCommunityCard card=40 {"handTypes":[{"seatId":0,"handType":8},{"seatId":1,"handType":8}]})",
          "14000 SetTurn seat=0 amount=10 stack=10>470 bet=-1>0 check raise",
          "14000 Check seat=0",
          "14500 EndTurn seat=0",
          "14500 SetTurn seat=1 amount=10 stack=10>470 bet=-1>0 check raise",
          "14500 Check seat=1",
          "15000 EndTurn seat=1",
          R"(16000 FinishedRound amount=10 stack=60>0 {"pots":[{"id":0,"eligibilePlayerIds":[0,1],"amount":60}]})",
          "16000 DeclareWinners seat=0 amount=60 stack=470>530 bet=0>0 check 8",
          R"(20000 GameOver {"Data": [{"seatId": 0,"handAmount": 530},{"seatId": 1,"handAmount": 470}]})",
          "20000 NewGameCountDown amount=10",
          "21000 NewGameCountDown amount=9",
          "22000 NewGameCountDown amount=8",
          "23000 NewGameCountDown amount=7",
          "24000 NewGameCountDown amount=6",
          "25000 NewGameCountDown amount=5",
          "26000 NewGameCountDown amount=4",
          "27000 NewGameCountDown amount=3",
          "28000 NewGameCountDown amount=2",
          "29000 NewGameCountDown amount=1",
          "30000 NewGame",
          "30500 AssignDealer seat=1",
      }));
}

TEST_F(GameHandTest, AllInsRunTheBoardOutAndPayTheSidePotsFirst) {
  // Aces for seat 0, Kings for seat 1 and Queens for seat 2.
  Deal(TexasHoldEm, {100, 200, 500}, "KS,QS,AS,KD,QD,AD,2C,7H,9D,4C,3H");
  // Seat 0 is in for 100 and seat 1 for 200, so seat 2's raise to 300 goes beyond what anyone can
  // match.
  Play("allin allin");
  AwaitTurn();
  // Clearing the timeline drops the rows but does not restart the clock, which is why the expected
  // times begin at 6000.
  timeline.clear();
  Play("300");
  Await(DeclareWinners);

  // The board pairs nobody and completes no straight or flush, so the same text follows the third,
  // fourth and fifth board card.
  const std::string pairs = R"( {"handTypes":[{"seatId":0,"handType":8},{"seatId":1,"handType":8},)"
                            R"({"seatId":2,"handType":8}]})";
  // The pots are layers of 3 * 100, 2 * 100 and 1 * 100 chips. They are paid from the last to the
  // first: seat 2 gets its unmatched 100 back, the Kings win 200, and the Aces win the 300 that
  // all three could contest.
  const std::string pots = R"( {"pots":[{"id":0,"eligibilePlayerIds":[0,1,2],"amount":300},)"
                           R"({"id":1,"eligibilePlayerIds":[1,2],"amount":200},)"
                           R"({"id":2,"eligibilePlayerIds":[2],"amount":100}]})";
  EXPECT_EQ(timeline, (std::vector<std::string>{
                          "6000 Raise seat=2 amount=290 stack=490>200 bet=10>300",
                          "6500 EndTurn seat=2",
                          "7000 OpenCommunityCard card=26",
                          "7500 OpenCommunityCard card=44",
                          "8000 OpenCommunityCard card=20" + pairs,
                          "8500 OpenCommunityCard card=28" + pairs,
                          "9500 OpenCommunityCard card=40" + pairs,
                          "11000 FinishedRound amount=10 stack=0>0" + pots,
                          "11000 DeclareWinners seat=2 amount=100 stack=200>300 bet=0>0 8",
                          "11000 DeclareWinners seat=1 amount=200 stack=0>200 bet=0>0 8",
                          "11000 DeclareWinners seat=0 amount=300 stack=0>300 bet=0>0 check 8",
                      }));
}

TEST_F(GameHandTest, TheOddChipOfASplitPotGoesToNobody) {
  Deal(TexasHoldEm, {48, 500, 48}, "2D,3D,4D,2C,3C,4C,10S,JS,QS,KS,AS");
  Play("allin fold allin");
  Await(GameOver);
  // The board is a royal flush, so seats 0 and 2 tie. The pot is 48 + 5 + 48 = 101, each gets 50,
  // and the stacks add up to 595 of the 596 chips dealt in.
  EXPECT_THAT(Stacks(), ElementsAre(50, 495, 50));
}

TEST_F(GameHandTest, AnUnansweredTurnCountsDownWarnsAndFolds) {
  Deal(TexasHoldEm, {500, 500, 500});
  std::vector<int> ticks;
  const Subscription onTick = game->onTimerTick.Subscribe([&](int seat, int seconds) {
    // Seat 1's turn opens at the very moment seat 0's ends, so its ticks are kept out of the
    // count.
    if (seat == 0) ticks.push_back(seconds);
  });
  AwaitTurn();
  timeline.clear();
  Await(EndTurn);

  // Counting from 30 down to 0 inclusive makes 31 ticks. The turn opened at 5000, so the warning
  // comes at 35000, and the fold follows after two more seconds. Its EndTurn carries the check
  // flag, which the turns ended by a player's action do not.
  ASSERT_EQ(ticks.size(), 31);
  EXPECT_EQ(ticks.front(), 30);
  EXPECT_EQ(ticks.back(), 0);
  EXPECT_THAT(timeline, ElementsAre("35000 Timeout seat=0", "37000 Fold seat=0", "37500 EndTurn seat=0 check",
                                    testing::StartsWith("37500 SetTurn seat=1")));
}

// An action taken while the seat is told its time ends the count there, and the next seat's count starts afresh.
TEST_F(GameHandTest, AnActionWhileTheTimeIsToldEndsTheCount) {
  Deal(TexasHoldEm, {500, 500, 500});
  std::vector<std::pair<int, int>> ticks;
  const Subscription onTick = game->onTimerTick.Subscribe([&](int seat, int seconds) {
    ticks.emplace_back(seat, seconds);
    // The fold comes from inside the tick's own callback, so the game must cope with its turn
    // ending while it is still telling listeners the time.
    if (seat == 0 && seconds == 20) game->Fold();
  });
  AwaitTurn();
  timeline.clear();
  // The tick for 30 has already been sent when the turn is open, so the list now starts at 29.
  // That puts 20 at index 9, seat 1's fresh 30 at index 10 and its 28 at index 12.
  ticks.clear();
  ASSERT_TRUE(AdvanceUntil([&] { return ticks.size() == 13; }));

  EXPECT_EQ(ticks[9], std::pair(0, 20));
  EXPECT_EQ(ticks[10], std::pair(1, 30));
  EXPECT_EQ(ticks[12], std::pair(1, 28));
  EXPECT_THAT(timeline,
              ElementsAre("15000 Fold seat=0", "15500 EndTurn seat=0", testing::StartsWith("15500 SetTurn seat=1")));
}

TEST_F(GameHandTest, OmahaDealsFourCardsAndShowsOmahaHands) {
  // Seat 0 holds one heart against a board of four, and a pair only among its last two cards.
  Deal(Omaha, {500, 500}, "3H,AH,5H,QS,8C,6D,JC,6C,2H,7H,9H,KH,4S");
  Play("call check");
  AwaitTurn();
  // Card 30 is 6C, the fourth card, and it turns the rank into a pair. A ranking that looked only
  // at the first two cards would miss it.
  EXPECT_EQ(Described(AddToHand).back(), "AddToHand seat=0 card=30 amount=8");
  EXPECT_EQ(game->Snapshot().playerStates[0].handRank, kPair);

  Play("allin allin");
  EXPECT_EQ(Await(DeclareWinners).splitPot, "4");
  EXPECT_THAT(ReadBestHands(RowsOf(OpenCommunityCard).back().splitPot)->handTypes,
              ElementsAre(HandData{0, kPair}, HandData{1, kFlush}));
  EXPECT_THAT(Stacks(), ElementsAre(0, 1000));
}

TEST_F(GameHandTest, AllInOrFoldOffersNothingElseAndLevelsTheStacks) {
  Deal(FoldOrAllIn, {500, 500, 500});
  Play("allin fold fold");
  Await(GameOver);

  // Neither raise nor call is flagged, which leaves all-in and fold. Seat 2 owes 500 - 10 = 490.
  EXPECT_EQ(Described(SetTurn).back(), "SetTurn seat=2 amount=490 stack=990>500 bet=-1>10");
  // The blinds would lift seat 0 to 515, but it is brought back to 500. The amounts for the other
  // seats are what they lack of 500, while their stacks still read 495 and 490 at this point.
  EXPECT_THAT(Described(AutomaticallyAdjustFunds),
              ElementsAre("AutomaticallyAdjustFunds seat=0 amount=0", "AutomaticallyAdjustFunds seat=1 amount=5",
                          "AutomaticallyAdjustFunds seat=2 amount=10"));
  EXPECT_THAT(Stacks(), ElementsAre(500, 495, 490));
  Await(TableWinner);
  EXPECT_EQ(Described(TableWinner)[0], "TableWinner seat=0 card=3");
  EXPECT_TRUE(game->gameIsPaused);
}

TEST_F(GameHandTest, TheSnapshotShowsWhatTheTableHasShown) {
  Open(TexasHoldEm, "KS,AS,QD,AD,2C,7H,KD,9C,3H");
  std::vector<std::string> answers;
  game->GetLatestGameData([&](const std::string& text) { answers.push_back(text); });
  // With no seats at the table yet, the request is held back and not answered with an empty state.
  EXPECT_TRUE(answers.empty());
  Deal(People({500, 500}));
  Play("call");
  // The arranged deck already fixes the board, but cards that have not been opened must not appear
  // in a snapshot.
  EXPECT_TRUE(game->Snapshot().cCards.empty());
  Play("check 20");
  AwaitTurn();
  game->GetLatestGameData([&](const std::string& text) { answers.push_back(text); });

  ASSERT_EQ(answers.size(), 2);
  // The held request was answered before seat 1 had a hand to rank, so it shows the table at its
  // start and not at the later turn.
  EXPECT_EQ(ReadGameData(answers[0])->playerStates.at(1).handRank, kNoHand);
  // The pot of 20 is what both seats paid before the flop; seat 0's new bet of 20 is not yet in
  // it. The least raise is therefore 40, twice the current bid.
  EXPECT_EQ(answers[1],
            R"({"cCards":[26,44,24],"currentBid":20,"potAmount":20,"dealerId":0,"smallBlindId":0,"bigBlindId":1,)"
            R"("currentPlayerId":1,"playerStates":[{"playerName":"P0","avatarIndex":0,"ugsId":"id0","seatId":0,)"
            R"("handAmount":470,"betAmount":20,"folded":false,"allIn":false,"cardsInHand":[12,25],"handRank":8,)"
            R"("isActive":true,"isOutOfFunds":false,"lastAction":2},{"playerName":"P1","avatarIndex":0,"ugsId":"id1",)"
            R"("seatId":1,"handAmount":490,"betAmount":0,"folded":false,"allIn":false,"cardsInHand":[11,23],)"
            R"("handRank":8,"isActive":true,"isOutOfFunds":false,"lastAction":1}],"canCall":true,"canRaise":true,)"
            R"("canCheck":false,"canAllIn":false,"maxHandRaise":490,"minHandRaise":40,"gameplayState":2,)"
            R"("potsHolder":{"pots":[]}})");
}

TEST_F(GameHandTest, HiLoMovesOnOnlyAfterARightGuess) {
  Open(HiLo, "7S,7D,AC,2H");
  // No card is open yet, so this guess must leave no row behind.
  game->GuessedHiLo(1);
  game->StarttHiLoGame();
  // A guess of 1 means higher, 0 equal and -1 lower. The cards 7, 7, Ace, 2 make the first 1 wrong
  // and the 0 right; the 2 matches no outcome and counts as wrong, then 1 and -1 are right.
  for (const int guess : {1, 0, 2, 1, -1}) game->GuessedHiLo(guess);
  EXPECT_THAT(timeline, ElementsAre("0 HiLoOpenCard card=5", "0 HiLoWrongGuess", "0 HiLoRightGuess",
                                    "0 HiLoOpenCard card=18", "0 HiLoWrongGuess", "0 HiLoRightGuess",
                                    "0 HiLoOpenCard card=38", "0 HiLoRightGuess", "0 HiLoOpenCard card=39"));

  // The guesses cycle through -1, 0 and 1, so no card needs more than three of them. That opens
  // the whole deck with guesses to spare, and those left over after the last card must send
  // nothing.
  for (int guess = 0; guess < 3 * kDeckSize; ++guess) game->GuessedHiLo(guess % 3 - 1);
  EXPECT_EQ(RowsOf(HiLoOpenCard).size(), kDeckSize);
  EXPECT_EQ(rows.back().eventType, HiLoOpenCard);
}

}  // namespace
}  // namespace Poker::Core
