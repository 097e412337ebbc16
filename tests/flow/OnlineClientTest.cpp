/*
 * Plays the server's side towards a client: search answers, seat assignments, seat lists,
 * snapshots and event rows arrive in orders good and bad, and the tests check seats, wallet,
 * dialogs and outgoing calls. A table usually begins with a search, then a seat list that finds
 * the local player by the account "me", then rows. A snapshot can take the place of the list for a
 * client that comes late or returns. `online.started` tells the flow whether a game is already
 * running, so the tests set it before the messages that depend on it.
 */
#include "FlowTest.h"
#include "flow/RoomCodes.h"
#include "table/GameJson.h"

namespace Poker::Testing {
namespace {

class OnlineClientTest : public FlowTest {
 protected:
  // Turns each assignment into one text, so that whole lists can be compared in order: "Ann 1@4"
  // is seat 1 drawn at place 4, and " out" marks a seat that is not active.
  OnlineClientTest() {
    On(GameManager::onAssignedSeat, [this](const SeatAssignment& seat) {
      seats.push_back(fmt::format("{} {}@{}{}{}", seat.playerName, seat.playerId, seat.relativeLocalSeatId,
                                  seat.isLocalPlayer ? " local" : "", seat.active ? "" : " out"));
    });
  }

  // A snapshot comes as two texts. The second can add players to those of the first, but here it
  // is empty.
  void ReceiveSnapshot(const Core::GameData& data) {
    flow.ParseLatestGameData(Core::WriteGameData(data), R"({"playerStates":[]})");
  }

  // The seat pays 50 and goes from 1000 to 950. The wallet follows just for the local seat, so the
  // coins reveal which seat the flow takes for its own.
  void ReceiveCall(int seat) { flow.GameEventCallbacks({GameEvent::Call, seat, -1, 50, 1000, 950, 0, 50}); }

  // Every seat shown: name, seat @ place on screen.
  std::vector<std::string> seats;
};

TEST(RoomCodesTest, CodesEndIn10To90AndTagsGiveTheirNumber) {
  // Last two digits below 10 are moved up by 10 and those above 90 down by 10: 1205 becomes 1215,
  // 4795 becomes 4785, and 1090 stays.
  for (const auto& [drawn, code] : {std::pair(1205, "1215"),
                                    {4795, "4785"},
                                    {3350, "3350"},
                                    {1000, "1010"},
                                    {9999, "9989"},
                                    {1090, "1090"},
                                    {1091, "1081"}}) {
    EXPECT_EQ(RoomCodeFrom(drawn), code);
  }
  // The number stands between the @ and the # after it, so a tag with the two the other way round
  // has none.
  EXPECT_EQ(RoomNumberOf("online@4821#5#0"), "4821");
  EXPECT_EQ(RoomNumberOf("4821#5@0"), std::nullopt);
}

TEST(RelativeSeatTest, TheLocalSeatIsDrawnFirst) {
  // Places are counted from the local seat around six: seat 1 seen from 2 is -1, which wraps to 5.
  // With no local seat (-1), or for seat 6, which is not at the table, the place is 0.
  for (const auto& [seat, local, place] :
       {std::tuple(1, 2, 5), {4, 2, 2}, {5, 5, 0}, {0, 5, 1}, {3, -1, 0}, {3, 0, 3}, {3, 6, 3}, {6, 2, 0}}) {
    EXPECT_EQ(RelativeSeat(seat, local), place) << seat << " seen from " << local;
  }
}

TEST_F(OnlineClientTest, ARandomTableIsSearchedByItsStakes) {
  const auto& results = Record(GameManager::onJoinedOnlineGame);
  const auto& sitting = Record(GameManager::onSitAtTheTable);
  flow.PlayOnlineRandom(25, 1000, RuleMode::SitAndGo);
  EXPECT_EQ(GameUtils::tableRule, (TableRule{RuleMode::SitAndGo, 1000, 25}));

  online.found(true);
  // The room's number is taken from the tag, and a placeholder named "Player" sits down before the
  // real seat is known.
  online.connected(true, "online@4821#25#3");
  EXPECT_EQ(GameUtils::roomCode, "4821");
  EXPECT_THAT(sitting, ElementsAre(std::tuple(0, "Player", -1)));
  online.connected(false, "");
  EXPECT_THAT(results,
              ElementsAre(std::tuple(true, ""), std::tuple(false, "Something went wrong. Please try again later.")));
}

TEST_F(OnlineClientTest, PrivateRoomsGoByTheirCode) {
  const auto& created = Record(GameManager::onCreatedPrivateRoom);
  const auto& joined = Record(GameManager::onJoinedPrivateRoom);
  flow.CreateOnlinePrivate(5, 500, RuleMode::Omaha);
  online.found(true);
  EXPECT_THAT(online.calls, ElementsAre("create " + GameUtils::roomCode));
  EXPECT_THAT(created, ElementsAre(std::tuple(true, GameUtils::roomCode)));
  EXPECT_TRUE(GameUtils::isPrivateGameHost);

  flow.JoinOnlinePrivate("1215");
  EXPECT_FALSE(GameUtils::isPrivateGameHost);
  // Someone who joins by code does not know the table's stakes yet, so those of the room created
  // above must not linger.
  EXPECT_EQ(GameUtils::tableRule, kNoTableRule);
  online.found(false);
  online.found(true);
  online.connected(false, "");
  EXPECT_THAT(joined, ElementsAre(std::tuple(false, "Room not found. Enter a valid room code."),
                                  std::tuple(true, "1215"), std::tuple(false, "Something went wrong.")));
}

TEST_F(OnlineClientTest, OnlyTheHostIsOfferedTheStartButton) {
  flow.JoinOnlinePrivate("1215");
  // This form counts from one: 2 makes seat 1 the local one, which is why seat 0 is drawn at place
  // 5 below.
  flow.AssignLocalSeat(2);
  const auto& left = Record(GameManager::onLeftTableCompletely);
  flow.ToggleStartButton("ann", 3);
  EXPECT_FALSE(shell.showsStartButton);
  // The account is that of the host from now on. With "me" as host and two players left, the
  // button appears.
  flow.OnPlayerLeft(0, "me", 2);
  EXPECT_TRUE(shell.showsStartButton);
  // Names the local player's own seat as the one that left, so the whole message is ignored, the
  // new host included.
  flow.OnPlayerLeft(1, "ann", 2);
  EXPECT_TRUE(shell.showsStartButton);
  // One player cannot start a game, so the button goes. As -1 is no seat, no departure is
  // announced either.
  flow.OnPlayerLeft(-1, "me", 1);
  EXPECT_FALSE(shell.showsStartButton);
  EXPECT_THAT(left, ElementsAre(std::tuple(0, 5)));
}

TEST_F(OnlineClientTest, SeatsWaitForTheLocalOne) {
  flow.AssignRemoteSeat(2, "Ann", 0, 500, "ann");
  // The same account again moves to the new seat but keeps its first name, hence "Ann 1" below.
  flow.AssignRemoteSeat(1, "Renamed", 0, 500, "ann");
  // Seats end at 5, so 6 is never shown at the table.
  flow.AssignRemoteSeat(6, "Watcher", 0, 500, "w");
  EXPECT_THAT(seats, IsEmpty());
  // Places on screen depend on the local seat, so the waiting seats can be shown only now, after
  // the local one.
  flow.AssignLocalSeat(3, 3, "Me", 0, 500, "me", true);
  EXPECT_THAT(seats, ElementsAre("Me 3@0 local", "Ann 1@4"));

  seats.clear();
  online.started = true;
  // Once the game runs, taken seats stay with their owners and the local seat stays 3. Of these
  // five messages just the free seat 4 is shown, at place 4 - 3 = 1.
  flow.AssignRemoteSeat(3, "OnMySeat", 0, 500, "x");
  flow.AssignRemoteSeat(1, "OnAnns", 0, 500, "y");
  flow.AssignRemoteSeatAsInactive(9, "Nowhere", 0, 500, "z");
  flow.AssignLocalSeat(5, 3, "Me", 0, 500, "me", false);
  flow.AssignRemoteSeatAsInactive(4, "Late", 0, 500, "late");
  EXPECT_THAT(seats, ElementsAre("Late 4@1 out"));
}

TEST_F(OnlineClientTest, EachSeatListRenumbersAndOnlyTheFirstCostsTheBuyIn) {
  const auto& notices = Record(GameManager::onSitAndGoComplete);
  JoinAsClient(RuleMode::SitAndGo);
  // The three computer players share the empty account, so they make a single entry, and the last
  // of them, seat 5, is the one shown.
  EXPECT_THAT(seats, ElementsAre("ann 0@5", "me 1@0", "bob 2@1", " 5@4"));
  flow.OnRemoteStartGame(SeatsOf({"me", "bob"}), RuleMode::SitAndGo);
  EXPECT_EQ(flow.localId(), 0);
  // Still the one notice from the first list: six buy-ins of 1000 make 6000, split into 3900 and
  // 2100. The shorter list changes neither the prizes nor the wallet.
  EXPECT_THAT(notices, ElementsAre(std::tuple(false, PrizeTable{{0, 3900}, {1, 2100}})));
  EXPECT_EQ(coins(), 4000);

  shell.OnLeaveGame(true);
  flow.PlayOnlineRandom(25, 1000, RuleMode::SitAndGo);
  flow.OnRemoteStartGame(SeatsOf({"a", "b", "c", "d", "me"}), RuleMode::SitAndGo);
  // With five players the whole 5000 goes to the winner.
  EXPECT_EQ(notices.back(), std::tuple(false, PrizeTable{{0, 5000}}));
  EXPECT_EQ(coins(), 3000);
}

TEST_F(OnlineClientTest, AViewerIsDealtInByTheNextSeatList) {
  const auto& viewing = Record(GameManager::isViewerMode);
  flow.PlayOnlineRandom(25, 1000, RuleMode::Omaha);
  // Counted from one, 7 is seat 6, the first past the table, which makes the local player a
  // viewer.
  flow.AssignLocalSeat(7);
  flow.AssignLocalSeatTemporary(6, 6, "Me", 0, 1000, "me", true);
  EXPECT_TRUE(flow.isViewMode());
  EXPECT_THAT(seats, IsEmpty());
  // The list names "me" at a real seat, and that ends the viewing.
  flow.OnRemoteStartGame(SeatsOf({"ann", "me"}), RuleMode::Omaha);
  EXPECT_FALSE(flow.isViewMode());
  EXPECT_THAT(viewing, ElementsAre(true, false, false));
}

TEST_F(OnlineClientTest, ALateJoinerTakesUpTheHandFromItsSnapshot) {
  const auto& snapshots = Record(GameManager::onFetchedGameData);
  const auto& cards = Record(GameManager::onOpenCommunityCard);
  flow.PlayOnlineRandom(25, 1000, RuleMode::TexasHoldEm);
  online.started = true;
  flow.AssignLocalSeat(3);
  flow.JoinedLate();
  // One player here and one in the second text below make the two expected in the snapshot.
  const Core::GameData table{.cCards = {3, 4, 5}, .playerStates = {{}}, .gameplayState = Core::GameplayState::PostGame};
  flow.ParseLatestGameData(Core::WriteGameData(table), R"({"playerStates":[{"seatId":4}]})");
  flow.AssignLocalSeatTemporary(2, 6, "Me", 0, 1000, "me", true);

  EXPECT_EQ(std::get<0>(snapshots.at(0)).playerStates.size(), 2U);
  EXPECT_EQ(flow.game()->CurrentGameplayState(), Core::GameplayState::PostGame);
  EXPECT_TRUE(flow.onJoinedLateFlag() && shell.started);
  EXPECT_THAT(seats, ElementsAre("Me 2@0 out"));
  // Card 5 already lies on the table by the snapshot, so it is announced as -1; card 6 is new and
  // shown as itself.
  for (const int card : {5, 6}) flow.GameEventCallbacks({.eventType = GameEvent::OpenCommunityCard, .cardId = card});
  EXPECT_THAT(cards, ElementsAre(testing::FieldsAre(-1, testing::_), testing::FieldsAre(6, testing::_)));
}

TEST_F(OnlineClientTest, AReconnectingClientHearsNothingUntilTheSnapshotGivesItsSeat) {
  JoinAsClient();
  const auto& ticks = Record(GameManager::onTimeTicked);
  online.reconnecting = true;
  // Seat 1 was the local one before the break, so this call would cost 50 coins if it were heard.
  ReceiveCall(1);
  flow.OnTimerChange(1, 20);
  EXPECT_EQ(coins(), 5000);

  // The seats have changed meanwhile: "me" is now in seat 0 and bob in seat 1. The same call for
  // seat 1 is therefore bob's and leaves the wallet alone.
  ReceiveSnapshot({.playerStates = {{.ugsId = "me", .seatId = 0}, {.ugsId = "bob", .seatId = 1}}});
  ReceiveCall(1);
  EXPECT_EQ(coins(), 5000);
  ReceiveCall(0);
  flow.OnTimerChange(1, 19);
  EXPECT_EQ(coins(), 4950);
  EXPECT_THAT(ticks, ElementsAre(std::tuple(1, 19)));
}

TEST_F(OnlineClientTest, ComingBackToASitAndGoAfterARestartCostsNoSecondBuyIn) {
  flow.PlayOnlineRandom(25, 1000, RuleMode::SitAndGo);
  // Finding "me" among the players shows that the buy-in was paid before the restart, so the list
  // below must not take it again.
  ReceiveSnapshot({.playerStates = {{.ugsId = "me"}}});
  EXPECT_NE(flow.game(), nullptr);
  EXPECT_FALSE(flow.onJoinedLateFlag());
  flow.OnRemoteStartGame(SeatsOf({"me", "bob"}), RuleMode::SitAndGo);
  EXPECT_EQ(coins(), 5000);
}

TEST_F(OnlineClientTest, ImpossibleSeatListsAndSnapshotsNeverReachTheScreens) {
  JoinAsClient();
  const auto& starts = Record(GameManager::onStartGame);
  // In turn: no players, one more than the six seats, a seat below zero and a rule that does not
  // exist.
  flow.OnRemoteStartGame({}, RuleMode::Omaha);
  flow.OnRemoteStartGame(std::vector<PlayerDetail>(7), RuleMode::Omaha);
  flow.OnRemoteStartGame({{.seatId = -4}}, RuleMode::Omaha);
  flow.OnRemoteStartGame(SeatsOf({"me"}), static_cast<RuleMode>(9));
  EXPECT_THAT(starts, IsEmpty());

  const auto& snapshots = Record(GameManager::onFetchedGameData);
  // Broken text, then values just past what a table can hold, such as card 52 when the last is 51,
  // or a fifth card in a hand.
  for (const char* text : {R"({"cCards":[1,)", R"({"cCards":[52]})", R"({"dealerId":6})", R"({"gameplayState":6})",
                           R"({"playerStates":[{"seatId":7}]})", R"({"playerStates":[{"cardsInHand":[1,2,3,4,5]}]})"}) {
    // The round before has left the table, so each text needs a fresh one; this also clears the
    // shell's calls.
    JoinAsClient();
    flow.ReconnectingStatus(true);
    flow.ParseLatestGameData(text, "");
    // The loading screen must close on failure too, or it would cover the dialog that leads back
    // to the menu.
    EXPECT_FALSE(dialogs.isShowingLoadingScreen());
    dialogs.PressYes();
    EXPECT_THAT(shell.calls, ElementsAre("leave to menu")) << text;
  }
  EXPECT_THAT(snapshots, IsEmpty());
}

TEST_F(OnlineClientTest, LeavingTellsTheServerAndHangsUpHalfASecondLater) {
  JoinAsClient();
  // With game time stopped, the half second has to run on real time, or the client would never
  // hang up.
  Clock::setTimeScale(0);
  flow.OnManualDisconnect();
  EXPECT_EQ(flow.localId(), -1);
  Advance(499ms);
  EXPECT_THAT(online.calls, ElementsAre("stop watching", "cancel search", "remove me", "delete ticket"));
  // The seat is given up at once, but the game stays until the connection is closed.
  EXPECT_NE(flow.game(), nullptr);
  Advance(1ms);
  EXPECT_EQ(online.calls.back(), "disconnect");
  EXPECT_EQ(flow.game(), nullptr);
}

TEST_F(OnlineClientTest, WhatArrivesAfterLeavingIsIgnored) {
  JoinAsClient();
  const auto& results = Record(GameManager::onJoinedOnlineGame);
  shell.OnLeaveGame(true);
  online.found(true);
  online.connected(false, "");
  flow.OnRemoteStartGame(SeatsOf({"me", "bob"}), RuleMode::SitAndGo);
  flow.InitGame(2);
  flow.OnServerShutdown();
  EXPECT_THAT(results, IsEmpty());
  EXPECT_EQ(flow.game(), nullptr);
  EXPECT_EQ(GameUtils::tableRule, kNoTableRule);
  EXPECT_FALSE(dialogs.isShowingDialog());

  // The old connection ends before the next search begins, not in the middle of it.
  online.calls.clear();
  flow.JoinOnlinePrivate("1215");
  // The disconnect is still pending here, so the new search has to wait for it.
  Advance(2s);
  EXPECT_THAT(online.calls, ElementsAre("disconnect", "join 1215"));
}

TEST_F(OnlineClientTest, TheShutdownNoticeWaitsForAnotherDialogToClose) {
  JoinAsClient();
  // The callback fails the test if it runs: the shutdown closes this dialog without answering it.
  DialogBox::ShowDialogBox("Alert", "Other", "OK", false, [](bool, bool) { FAIL(); });
  flow.OnServerShutdown();
  Advance(999ms);
  // The old dialog is gone, and the notice follows one second after the shutdown.
  EXPECT_FALSE(dialogs.isShowingDialog());
  Advance(1ms);
  EXPECT_EQ(dialogs.lastMessage(), "Server has been shutdown.");
  dialogs.PressYes();
  EXPECT_THAT(shell.calls, ElementsAre("leave to menu"));
}

TEST_F(OnlineClientTest, ALonePlayerMayWaitExceptAtASitAndGo) {
  JoinAsClient();
  const auto& won = Record(GameManager::onWonTable);
  flow.OtherPlayerDidntConnect();
  dialogs.PressYes();
  // Waiting goes on after Yes, and outside a sit-and-go a table winner is not announced to the
  // screens.
  flow.GameEventCallbacks({.eventType = GameEvent::TableWinner, .playerId = 1});
  EXPECT_THAT(shell.calls, IsEmpty());
  EXPECT_THAT(won, IsEmpty());
  flow.OtherPlayerDidntConnect();
  dialogs.PressNo();
  EXPECT_THAT(shell.calls, ElementsAre("leave to menu"));

  JoinAsClient(RuleMode::SitAndGo);
  // No question is asked at a sit-and-go: the table is left at once, and the dialog just gives the
  // reason.
  flow.OtherPlayerDidntConnect();
  EXPECT_THAT(shell.calls, ElementsAre("leave"));
  EXPECT_EQ(dialogs.lastMessage(), "The other player(s) couldn't connect to the game yet.");
}

}  // namespace
}  // namespace Poker::Testing
