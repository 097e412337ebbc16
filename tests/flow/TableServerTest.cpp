/*
 * Plays the server of an online table against a fake online service and checks what it sends out.
 * The fixture fills the service with players, starts the flow and moves time forward. The tests
 * then compare the recorded seat lists, event rows and calls with what the table should have sent.
 * Players who come or go change the service's list first, and the table shows the change in a
 * later seat list.
 */
#include "FlowTest.h"
#include "flow/Plausibility.h"
#include "table/GameJson.h"

namespace Poker::Testing {
namespace {

class TableServerTest : public FlowTest {
 protected:
  // The real players fold, so that their stacks move only by the blinds.
  TableServerTest() {
    // The fold comes a second after the turn, not inside the event, and is bound to the lifetime
    // of the flow, which the callback reads.
    GameUtils::isServer = true;
    On(GameManager::onSetTurn, [this](const OfferedTurn& turn) {
      if (!flow.game()->GetPlayer(turn.playerId)->isAI())
        CallAfter(1s, flow.lifetime(), [this] { flow.game()->Fold(); });
    });
  }

  // The mode, the rule and the players must be in place before InitGame runs. Its count covers
  // both kinds of player: two accounts and four fakes make 6.
  void Start(GameMode mode, RuleMode rule, const std::vector<std::string>& accounts, int fakeCount) {
    GameUtils::selectedGameMode = mode;
    GameUtils::tableRule = {rule, 1000, 25};
    for (const std::string& account : accounts) Admit(account);
    for (int fake = 0; fake < fakeCount; ++fake) online.fakes.push_back({fmt::format("fake{}", fake), 2});
    flow.InitGame(static_cast<int>(accounts.size()) + fakeCount);
  }

  // This changes only the service's list. The flow is not told, so a newcomer shows up in a later
  // seat list at the earliest.
  void Admit(const std::string& account) {
    online.players.push_back({.playerId = account, .playerName = account, .handAmount = 1000});
  }

  // The account goes from the service's list before the flow hears of it, so the flow cannot find
  // the player there again. The flow looks up the seat, since an index into online.players need
  // not match it.
  void Remove(const std::string& account) {
    std::erase_if(online.players, [&](const OnlinePlayer& player) { return player.playerId == account; });
    flow.LeftTheGame(flow.FindSeatId(account));
  }

  // The number of lists is noted first, so that only a new list ends the wait. The result refers
  // to the stored list, so read it before time moves on again.
  const std::vector<PlayerDetail>& NextSeatList() {
    const std::size_t sent = online.seatLists.size();
    EXPECT_TRUE(AdvanceUntil([&] { return online.seatLists.size() > sent; }, 1h));
    return online.seatLists.back();
  }

  // The names of the last list, which must be numbered by place.
  std::string Names() const {
    std::string names;
    for (int place = 0; const PlayerDetail& seat : online.seatLists.back()) {
      EXPECT_EQ(seat.seatId, place++);
      names += (names.empty() ? "" : " ") + seat.pName;
    }
    return names;
  }

  // Rows pile up from the start of a test, so the counts are totals: a second finished hand raises
  // GameOver from 1 to 2.
  int Count(GameEvent event) const {
    return static_cast<int>(std::ranges::count(online.rows, event, &GameEventRow::eventType));
  }
};

TEST_F(TableServerTest, AHandIsRelayedAndTouchesNoPlayerData) {
  Start(GameMode::OnlineRandom, RuleMode::TexasHoldEm, {"ann", "bob"}, 4);
  EXPECT_EQ(Names(), "ann bob fake0 fake1 fake2 fake3");
  // The accounts take seats 0 and 1, so the first fake sits at place 2.
  EXPECT_EQ(online.seatLists[0][2], (PlayerDetail{2, 1000, true, "fake0", "", 2, true, true}));
  Advance(999ms);
  EXPECT_THAT(online.rows, IsEmpty());

  NextSeatList();
  // Six players with two cards each give twelve rows.
  EXPECT_EQ(Count(GameEvent::AddToHand), 12);
  EXPECT_EQ(Count(GameEvent::GameOver), 1);
  EXPECT_GE(online.timer, 0);
  // The server keeps accounts for others, so the local coins stay at the 5000 of a first launch.
  EXPECT_EQ(coins(), 5000);
  EXPECT_EQ(shell.gamesPlayed + shell.potsWon, 0);
  NextSeatList();
  EXPECT_EQ(Count(GameEvent::GameOver), 2);
}

// A client drops what it finds implausible, so nothing that a real table sends may be.
TEST_F(TableServerTest, ClientsAcceptEverythingThatATableSends) {
  using enum RuleMode;
  for (const RuleMode rule : {TexasHoldEm, Omaha, FoldOrAllIn, SitAndGo}) {
    // Without this reset, the players, lists and rows of the previous rule would be carried into
    // the next table.
    online = {};
    Start(GameMode::OnlineRandom, rule, {"ann"}, 5);
    // The condition looks for a bad snapshot, so success means that the full two hours pass
    // without one.
    ASSERT_FALSE(AdvanceUntil([&] { return !IsPlausible(flow.game()->Snapshot()); }, 2h))
        << Core::WriteGameData(flow.game()->Snapshot());

    for (const auto& seats : online.seatLists) ASSERT_TRUE(IsPlausible(seats, rule));
    for (const GameEventRow& row : online.rows) {
      ASSERT_TRUE(IsPlausible(row)) << EnumName(row.eventType);
      // A row whose text does not read as pots, or below as best hands, falls back to a default
      // value, which passes as well.
      ASSERT_TRUE(IsPlausible(Core::ReadPots(row.splitPot).value_or(Core::PotsHolder())));
      ASSERT_TRUE(IsPlausible(Core::ReadBestHands(row.splitPot).value_or(Core::BestPossibleHands())));
    }
  }
}

TEST_F(TableServerTest, TooFewComputerPlayersStayAwayAndNoPlayersEndTheServer) {
  Start(GameMode::OnlineRandom, RuleMode::Omaha, {"ann", "bob"}, 1);
  EXPECT_EQ(Names(), "ann bob");
  // Emptying the list without LeftTheGame leaves the flow to discover by itself that nobody is
  // there.
  online.players.clear();
  EXPECT_TRUE(AdvanceUntil([&] { return !online.calls.empty(); }, 1h));
  EXPECT_THAT(online.calls, ElementsAre("shut down"));
}

TEST_F(TableServerTest, AMiddleSeatLeavesAndStacksFollowTheirPlayers) {
  Start(GameMode::OnlinePrivate, RuleMode::TexasHoldEm, {"ann", "bob", "cy"}, 0);
  Advance(3s);
  // Bob goes in the middle of the first hand, when his blind of 25 is already lost to him. It ends
  // up with cy, whose 1000 becomes 1025.
  Remove("bob");
  EXPECT_EQ(Count(GameEvent::LeftGame), 1);
  EXPECT_EQ(flow.FindSeatId("bob"), -1);

  const auto& seats = NextSeatList();
  EXPECT_EQ(Names(), "ann cy");
  EXPECT_EQ(seats[0].amount, 1000);
  EXPECT_EQ(seats[1].amount, 1025);
  // The new list closes the gap, so cy moves from seat 2 to seat 1 and the 1025 must move along.
  EXPECT_EQ(flow.FindSeatId("cy"), 1);
  EXPECT_EQ(flow.FindSeatId(""), -1);
}

TEST_F(TableServerTest, ComputerPlayersMakeRoomAndFillGapsAtARandomTable) {
  Start(GameMode::OnlineRandom, RuleMode::TexasHoldEm, {"ann"}, 5);
  Admit("bob");
  // Bob is seated behind ann and ahead of the fakes. The table stays at six, so one of the five
  // fakes has to go.
  EXPECT_EQ(NextSeatList()[1].amount, 1000);
  EXPECT_EQ(Names(), "ann bob fake0 fake1 fake2 fake3");

  // Between the list and its deal.
  Remove("ann");
  NextSeatList();
  EXPECT_EQ(Names(), "bob fake0 fake1 fake2 fake3 new1");
  // The deal after ann's departure had five players. The name new1 is only in the list for the
  // next hand, so it is not among them yet.
  EXPECT_THAT(shell.namesAtTable, ElementsAre("bob", "fake0", "fake1", "fake2", "fake3"));
}

TEST_F(TableServerTest, ASitAndGoKeepsItsOwnChipsAndAdmitsNobodyNew) {
  Start(GameMode::OnlineRandom, RuleMode::SitAndGo, {"ann", "bob"}, 4);
  // Everyone gets 500, although the accounts hold 1000.
  EXPECT_THAT(online.seatLists[0], testing::Each(testing::Field(&PlayerDetail::amount, 500)));
  Advance(8s);
  flow.AddFundsOnServer(0, 100);
  Remove("bob");
  // An accepted top-up would show here as 600.
  EXPECT_EQ(NextSeatList()[0].amount, 500);
  // Bob's place stays empty, whereas a random table under another rule would fill it with a
  // computer player.
  EXPECT_EQ(Names(), "ann fake0 fake1 fake2 fake3");
  EXPECT_EQ(coins(), 5000);
}

TEST_F(TableServerTest, AllInOrFoldDealsInOnlyThoseWhoHoldTheBuyIn) {
  Start(GameMode::OnlinePrivate, RuleMode::FoldOrAllIn, {"ann", "bob", "cy"}, 0);
  const auto& seats = NextSeatList();
  // Bob has paid a blind of 25 in the first hand, which puts him below the buy-in of 1000. Exactly
  // 1000 is enough for cy.
  EXPECT_EQ(std::pair(seats[1].amount, seats[1].isActive), std::pair(975, false));
  EXPECT_EQ(std::pair(seats[2].amount, seats[2].isActive), std::pair(1000, true));
}

TEST_F(TableServerTest, OnlyLawfulTopUpsCountAndALateOneIsNotLost) {
  Start(GameMode::OnlinePrivate, RuleMode::TexasHoldEm, {"ann", "bob", "cy"}, 0);
  ASSERT_TRUE(AdvanceUntil([&] { return Count(GameEvent::GameOver) == 1; }, 1h));
  ASSERT_EQ(flow.game()->GetPlayer(2)->handAmount(), 1025);
  // Refused are a negative amount, 1001 chips, 1000 chips on top of a stack of 1025, and two seats
  // that do not exist at a table of three.
  for (const auto& [seat, amount] : {std::pair(1, -5), {1, 1001}, {2, 1000}, {4, 100}, {-1, 100}}) {
    flow.AddFundsOnServer(seat, amount);
  }
  EXPECT_EQ(Count(GameEvent::AddFunds), 0);
  flow.AddFundsOnServer(1, 10);
  EXPECT_EQ(NextSeatList()[1].amount, 985);

  // This one arrives after the list with 985 has gone out, yet the hand must be played with 995.
  flow.AddFundsOnServer(1, 10);
  Advance(1s);
  EXPECT_EQ(Count(GameEvent::AddFunds), 2);
  EXPECT_EQ(flow.game()->GetPlayer(1)->handAmount(), 995);
}

TEST_F(TableServerTest, SeatsGivenOutBeforeTheStartCanBeFreed) {
  flow.CreateTemporaryGame();
  flow.game()->AddDummyPlayer("ann", 0, "Ann", 0);
  flow.game()->AddDummyPlayer("bob", 1, "Bob", 0);
  // InitGame has not run, so no new list closes the gap and bob keeps seat 1.
  Remove("ann");
  EXPECT_EQ(flow.GetPlayerCount(), 1);
  EXPECT_EQ(flow.FindSeatId("bob"), 1);
}

TEST_F(TableServerTest, ANewcomerJustBeforeADealThatCannotStartWakesTheTable) {
  Start(GameMode::OnlinePrivate, RuleMode::TexasHoldEm, {"ann", "bob"}, 0);
  // Ann alone cannot play, so the next deal pauses the game without any call to the service.
  Remove("bob");
  Advance(1s);
  ASSERT_TRUE(flow.game()->gameIsPaused);
  EXPECT_THAT(online.calls, IsEmpty());

  // Lifting the pause by hand brings back the moment before a deal. Cy is then in the service's
  // list but not yet at the table, so the deal fails again, this time with enough players waiting
  // to ask for a restart.
  flow.game()->gameIsPaused = false;
  flow.game()->RestartGame();
  Admit("cy");
  Advance(1s);
  EXPECT_THAT(online.calls, ElementsAre("restart"));
}

TEST_F(TableServerTest, AComputerPlayerKnockedOutOfASitAndGoIsListedAsSittingOut) {
  Start(GameMode::OnlineRandom, RuleMode::SitAndGo, {"ann"}, 5);
  ASSERT_TRUE(AdvanceUntil([&] { return Count(GameEvent::GameOver) == 1; }, 1h));
  // The stack is emptied between the end of the hand and the next list. The player keeps place 3
  // there but is no longer active.
  flow.game()->GetPlayer(3)->SetHandAmount(0);
  EXPECT_FALSE(NextSeatList()[3].isActive);
}

}  // namespace
}  // namespace Poker::Testing
