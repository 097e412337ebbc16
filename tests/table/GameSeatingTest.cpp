#include "table/TableTest.h"

namespace Poker::Core {
namespace {

using enum GameEvent;
using enum RuleMode;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Ne;

// Heads-up, seat 0 gets the Aces.
constexpr std::string_view kSeatZeroWins = "KS,AS,KD,AD,2C,7H,9D,4C,3H";

using GameSeatingTest = TableTest;

auto NotForSeat(int seatId) { return Each(Field(&GameEventRow::playerId, Ne(seatId))); }

TEST_F(GameSeatingTest, ASeatWithoutChipsIsNotDealtIn) {
  Deal(TexasHoldEm, {0, 500, 500});
  Play("allin allin");
  Await(GameOver);
  EXPECT_THAT(rows, NotForSeat(0));
}

TEST_F(GameSeatingTest, AddingChipsTopsUpOrAddsButNeverLowers) {
  const struct {
    int stack, amount, expected;
  } cases[] = {{120, 500, 500}, {120, 100, 220}, {800, 500, 800}, {120, -50, 120}, {120, 0, 120}};
  for (const auto& [stack, amount, expected] : cases) {
    Open(TexasHoldEm);
    game->InitTable(People({stack}));
    game->AddFunds(0, amount);
    game->AddFunds(4, amount);
    EXPECT_THAT(Stacks(), ElementsAre(expected));
    EXPECT_THAT(rows, ElementsAre(GameEventRow{AddFunds, 0, -1, amount, stack, expected, -1, -1, true}));
  }
}

TEST_F(GameSeatingTest, ARebuyDuringTheRunOutWaitsForTheNextHand) {
  Deal(TexasHoldEm, {500, 500, 0}, kSeatZeroWins);
  Play("allin allin");
  Await(OpenCommunityCard);
  game->AddFunds(2, kBuyIn);
  Await(GameOver);
  EXPECT_THAT(RowsOf(OpenCommunityCard).back().splitPot, Not(testing::HasSubstr(R"("seatId":2)")));
  EXPECT_THAT(Stacks(), ElementsAre(1000, 0, 500));

  Await(OutOfFunds);
  AwaitTurn();
  EXPECT_EQ(game->GetPlayer(2)->cardsInHand().size(), 2);
  EXPECT_FALSE(game->GetPlayer(1)->active());
}

TEST_F(GameSeatingTest, AComputerBuysBackInButAPersonSitsOut) {
  Open(TexasHoldEm, "KS,QS,AS,KD,QD,AD,2C,7H,9D,4C,3H");
  std::vector<PlayerDetail> seats = People({500, 500, 507});
  seats[2].isAI = true;
  Deal(seats);
  Play("allin allin call");
  Await(AssignDealer);

  EXPECT_THAT(Described(OutOfFunds), ElementsAre("OutOfFunds seat=1"));
  EXPECT_THAT(Described(AddFunds), ElementsAre("AddFunds seat=2 amount=493 stack=7>500"));
  EXPECT_FALSE(game->GetPlayer(1)->active());
  EXPECT_TRUE(game->GetPlayer(2)->active());
}

TEST_F(GameSeatingTest, ComputersKeepAnOfflineAllInOrFoldTableGoing) {
  Open(FoldOrAllIn);
  std::vector<PlayerDetail> seats = People({500, 500, 500});
  seats[1].isAI = seats[2].isAI = true;
  Deal(seats);
  Play("allin fold fold");
  Await(AssignDealer);
  EXPECT_THAT(Stacks(), ElementsAre(500, 500, 500));
}

TEST_F(GameSeatingTest, ChipsRestartASuspendedTable) {
  Deal(TexasHoldEm, {500, 500}, kSeatZeroWins);
  Play("allin allin");
  EXPECT_EQ(Await(TableWinner).playerId, 0);
  EXPECT_EQ(game->CurrentGameplayState(), GameplayState::SuspendedTable);

  onRow = [this](const GameEventRow& row) {
    if (row.eventType == RestartGame) game->RestartGame();
  };
  game->AddFunds(1, kBuyIn);
  AwaitTurn();
  EXPECT_FALSE(game->gameIsPaused);
  EXPECT_EQ(RowsOf(AssignDealer).back().playerId, 1);
}

TEST_F(GameSeatingTest, LeavingAtAnyMomentOfTheOpeningNeverMisdeals) {
  for (int leaver = 0; leaver < 3; ++leaver) {
    for (auto moment = 250ms; moment < 5s; moment += 500ms) {
      SCOPED_TRACE(testing::Message() << "seat " << leaver << " at " << moment.count());
      Deal(TexasHoldEm, {500, 500, 500});
      Advance(moment);
      game->LeftTheGame(leaver);
      rows.clear();
      AwaitTurn();

      EXPECT_THAT(rows, NotForSeat(leaver));
      for (const Player& seat : game->players()) {
        EXPECT_TRUE(seat.seatId() == leaver || seat.cardsInHand().size() == 2);
        EXPECT_LE(seat.betAmount(), 10);
      }
    }
  }
}

TEST_F(GameSeatingTest, ASeatThatLeftStaysOutWhenEveryoneIsDealtBackIn) {
  Deal(TexasHoldEm, {500, 500, 500});
  AwaitTurn();
  game->LeftTheGame(2);
  game->AddFunds(1, 10);
  Play("fold");
  Await(AssignDealer);
  EXPECT_TRUE(game->GetPlayer(2)->completelyLeftTheGame);
  EXPECT_EQ(game->GetActivePlayersCount(), 2);
  EXPECT_EQ(game->Snapshot().playerStates.size(), 2);
}

TEST_F(GameSeatingTest, OnlineTheNextSeatListDropsLeaversAndTakesInLateJoiners) {
  Deal(TexasHoldEm, {500, 500, 500});
  GameUtils::selectedGameMode = GameMode::OnlinePrivate;
  AwaitTurn();
  game->AddDummyPlayer("late", 3, "Late", 7);
  game->LeftTheGame(game->LeftTheGame("id1"));
  Play("fold");
  Await(RefreshPlayerList);
  EXPECT_THAT(rows, NotForSeat(3));
  EXPECT_THAT(Described(LeftGame), ElementsAre("LeftGame seat=1 id1"));
  EXPECT_THAT(game->currentPlayerList, ElementsAre(PlayerDetail{0, 500, false, "P0", "id0", 0, true},
                                                   PlayerDetail{1, 505, false, "P2", "id2", 0, true},
                                                   PlayerDetail{2, 500, false, "Late", "late", 7, false}));

  // The list is seated a moment later, and can be out of date by then.
  game->LeftTheGame(2);
  game->InitTable(game->currentPlayerList);
  EXPECT_TRUE(game->GetPlayer(1)->completelyLeftTheGame);
  EXPECT_FALSE(game->GetPlayer(2)->completelyLeftTheGame);
}

TEST_F(GameSeatingTest, AnAccountThatComesBackPlaysAgain) {
  Deal(TexasHoldEm, {500, 500, 500, 500});
  AwaitTurn();
  game->LeftTheGame(1);
  game->LeftTheGame(0);
  game->SetPlayerAsDummy("id0", 1, "P0", 0);
  EXPECT_EQ(game->LeftTheGame("id0"), 1);
  EXPECT_FALSE(game->HasPlayerWithId("id1"));

  game->InitTable(People({500}));
  EXPECT_TRUE(game->GetPlayer(0)->active());
}

TEST_F(GameSeatingTest, ALeaversBetFeedsTheSidePotsEvenWhenTheSeatIsTakenAgain) {
  // Aces for seat 1 and Kings for seat 2.
  Deal(TexasHoldEm, {500, 100, 500}, "AS,KS,QS,AD,KD,QD,2C,7H,9D,4C,3H");
  Play("300 allin");
  game->LeftTheGame(0);
  game->SetPlayerAsDummy("late", 0, "Late", 0);
  Play("call");
  Await(GameOver);
  EXPECT_THAT(Stacks(), ElementsAre(kBuyIn, 300, 600));
}

TEST_F(GameSeatingTest, BeforeTheFirstSeatingALeaverIsSimplyRemoved) {
  Open(TexasHoldEm);
  game->InitPlayers();
  game->AddDummyPlayer("a", 0, "A", 0);
  game->LeftTheGame(0);
  game->LeftTheGame(-1);
  EXPECT_EQ(game->GetPlayerCount(), 0);
  EXPECT_THAT(rows, IsEmpty());

  int seatings = 0;
  game->onPlayerInitialized.emplace_back([&] { ++seatings; });
  game->InitTable(People({500}));
  game->InitTable(People({500}));
  EXPECT_EQ(seatings, 1);
}

TEST_F(GameSeatingTest, SuspendingHandsTheBetsBack) {
  Deal(TexasHoldEm, {500, 500});
  AwaitTurn();
  game->SuspendTable();
  EXPECT_THAT(Described(DeclareWinners), ElementsAre("DeclareWinners seat=0 amount=5 stack=495>500",
                                                     "DeclareWinners seat=1 amount=10 stack=490>500"));
}

TEST_F(GameSeatingTest, ANewServerGameReseatsThoseWhoCanPay) {
  Open(TexasHoldEm);
  game->InitTable(People({500, 9, 300}));
  game->StarNewGameOnServer();
  EXPECT_THAT(timeline, ElementsAre("0 OutOfFunds seat=1", "0 NewGame", "0 AssignDealer seat=0"));
  EXPECT_THAT(Stacks(), ElementsAre(500, 300));
  EXPECT_EQ(game->LeftTheGame("id2"), 1);
}

}  // namespace
}  // namespace Poker::Core
