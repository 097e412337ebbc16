/*
 * Lets scripted players connect to a table server and checks who is admitted, which seat and role
 * they get and when the game starts. A `PlayerScript` says what a player sends and which steps it
 * leaves out, and the player that `Connect` returns records what the server told it. The shared
 * `table` values go into scripts made later, so changing them affects only players who connect
 * afterwards. Deadlines decide much of the outcome, so many tests advance the clock to just before
 * a limit and then just past it.
 */
#include "TableServerTest.h"
#include "online/Refusals.h"
#include "table/GameJson.h"

namespace Poker::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(TableServerTest, AnUnplayableRequestIsRefusedAndLeavesTheRulesOpen) {
  // Each entry spoils an otherwise sound request in its own way. In the last one the coins cover
  // the buy-in, so the refusal is about the size of the amounts and not about a player who is
  // short of money.
  const std::vector<void (*)(PlayerScript&)> flaws{
      [](PlayerScript& s) { s.rawPayload = "{\"userID\":"; },
      [](PlayerScript& s) { s.rawPayload = "[]"; },
      [](PlayerScript& s) { s.info.userID = ""; },
      [](PlayerScript& s) { s.info.userID = std::string(62, 'a'); },
      [](PlayerScript& s) { s.info.ruleMode = RuleMode::HiLo; },
      [](PlayerScript& s) { s.info.ruleMode = static_cast<RuleMode>(-1); },
      [](PlayerScript& s) { s.info.gameMode = GameMode::Offline; },
      [](PlayerScript& s) { s.info.smallBlind = 0; },
      [](PlayerScript& s) { s.info.minBuyIn = -500; },
      [](PlayerScript& s) { s.info.coins = s.info.minBuyIn = 2'000'000'000; },
  };
  for (const auto flaw : flaws) {
    PlayerScript script = Script("mal");
    flaw(script);
    // The number of players so far tells which flaw a failure belongs to.
    EXPECT_EQ(Connect(script).refusal(), Refusals::kUnplayableRequest) << players.size();
  }

  // A sound request fixes the rules even when it is refused itself.
  table.ruleMode = RuleMode::Omaha;
  PlayerScript poor = Script("poor");
  poor.info.coins = kBuyIn - 1;
  EXPECT_EQ(Connect(poor).refusal(), "Not enough Coins for buy in.");
  // Ann asks for another mode, smaller stakes and another room code. She gets in, but the table
  // keeps Omaha and the buy-in set by the refused request before her.
  table = {.coins = kBuyIn, .smallBlind = 1, .minBuyIn = 20, .roomCode = "9999"};
  EXPECT_TRUE(Connect("ann").isConnected());
  EXPECT_TRUE(GameUtils::IsOmaha());
  EXPECT_EQ(GameUtils::tableRule.buyIn, kBuyIn);
}

TEST_F(TableServerTest, APrivateRoomChecksItsCodeAndARefusedClientIsNotItsHost) {
  table.gameMode = GameMode::OnlinePrivate;
  PlayerScript broke = Script("broke");
  // This request claims the host role but is refused for lack of coins. The claim must not be
  // remembered, so Ann becomes the host without asking for it.
  broke.info.isHost = true;
  broke.info.coins = 0;
  Connect(broke);
  ScriptedPlayer& ann = Connect("ann");
  table.roomCode = "1111";
  EXPECT_EQ(Connect("bob").refusal(), Refusals::kWrongRoomCode);
  Advance(kArrival);
  EXPECT_EQ(ann.host, "ann");
}

TEST_F(TableServerTest, TheLobbyHearsOfItsNewHostWhenTheOldOneNeverArrived) {
  table.gameMode = GameMode::OnlinePrivate;
  PlayerScript absent = Script("absent");
  absent.info.isHost = true;
  // The connection is accepted and its claim to be host counts, but the player never registers.
  // Ann is first told of "absent" and has to be corrected once that connection is given up.
  absent.registers = false;
  Connect(absent);
  ScriptedPlayer& ann = Connect("ann");
  Advance(kArrival);
  EXPECT_EQ(ann.host, "absent");
  Advance(10s);
  EXPECT_EQ(ann.host, "ann");
}

TEST_F(TableServerTest, UnregisteredConnectionsCountTowardTheSixUntilTheyAreDropped) {
  for (const char* account : {"a", "b", "c", "d", "e", "f"}) {
    PlayerScript lurker = Script(account);
    lurker.registers = false;
    EXPECT_TRUE(Connect(lurker).isConnected());
  }
  EXPECT_EQ(Connect("g").refusal(), "Room is full.");

  // One of the six leaves, which makes room for Ann at once. The other five keep their places
  // until the ten seconds below have dropped them.
  players.front().network.Shutdown();
  Settle();
  ScriptedPlayer& ann = Connect("ann");
  EXPECT_NE(ann.PlayerOf("b"), nullptr);
  Advance(10s);
  EXPECT_EQ(ann.PlayerOf("b"), nullptr);
  EXPECT_EQ(server().guests().size(), 1U);
  EXPECT_THAT(listed(), ElementsAre("ann"));
}

TEST_F(TableServerTest, AnAccountWithoutAReadyObjectCannotHoldUpTheStart) {
  ScriptedPlayer& ann = Connect("ann");
  PlayerScript unready = Script("unready");
  unready.getsReady = false;
  PlayerScript impostor = Script("impostor");
  impostor.announces = false;
  // One player never reports ready, and the other puts an account on its object that it did not
  // connect with. Neither may delay the others for good or get a seat in the list.
  ScriptedPlayer& slow = Connect(unready);
  Connect(impostor).own()->playerId.Set(Net::Text64("somebody"));
  ann.own()->isReadyForGame.Set(false);
  Advance(9s);
  EXPECT_EQ(ann.PlayerOf("somebody"), nullptr);
  EXPECT_TRUE(session().IfGameAlreadyStarted());

  // The list has not gone out yet, so whoever comes now is dealt into the first hand.
  ScriptedPlayer& bob = Connect("bob");
  Advance(5s);
  EXPECT_FALSE(slow.isConnected());
  ASSERT_EQ(ann.seatLists.size(), 1U);
  EXPECT_THAT(Accounts(ann.seatLists[0]), ElementsAre("ann", "bob", "", "", "", ""));
  // Bob is in the first seat list himself, so he must not also be announced as a late newcomer.
  EXPECT_THAT(bob.newcomers, IsEmpty());
}

TEST_F(TableServerTest, ARandomTableIsFilledWithComputerPlayersSixSecondsAfterItsLastArrival) {
  ScriptedPlayer& ann = Connect("ann");
  Advance(5s);
  PlayerScript choosy = Script("bob");
  choosy.seatWish = 3;
  Connect(choosy);
  // The script still wishes for seat 3, which Bob already has, so "taken" gets seat 1, the lowest
  // free one. The wish for -7 is no seat at all and leads to seat 2 in the same way.
  choosy.info.userID = "taken";
  Connect(choosy);
  choosy.info.userID = "wild";
  choosy.seatWish = -7;
  Connect(choosy);
  // Ann came five seconds earlier, so a wait counted from her arrival would be over by now. The
  // start falls between 7.9 and 8.1 seconds after the last connection.
  Advance(7.9s);
  EXPECT_FALSE(session().IfGameAlreadyStarted());
  Advance(0.2s);

  ASSERT_EQ(ann.seatLists.size(), 1U);
  const auto& seats = ann.seatLists[0];
  EXPECT_THAT(Accounts(seats), ElementsAre("ann", "taken", "wild", "bob", "", ""));
  EXPECT_EQ(seats[3], (Core::PlayerDetail{3, kBuyIn, false, "Name of bob", "bob", 1, true, false}));
  EXPECT_TRUE(seats[5].isAI && seats[5].fakePlayer && !seats[5].pName.empty());
  EXPECT_EQ(ann.PlayerOf("bob")->seatId.value(), 3);
}

TEST_F(TableServerTest, TheSixthPlayerStartsTheGameAndASeventhIsRefused) {
  table.gameMode = GameMode::OnlinePrivate;
  // Nobody asks for the start here: the sixth arrival is enough, even in a private room.
  for (const char* account : {"a", "b", "c", "d", "e", "f"}) Connect(account);
  Advance(kArrival);
  EXPECT_THAT(Accounts(players.back().seatLists.at(0)), ElementsAre("a", "b", "c", "d", "e", "f"));
  EXPECT_EQ(session().numberOfPlayers.value(), 6);
  EXPECT_EQ(Connect("g").refusal(), "Room is full.");
}

TEST_F(TableServerTest, ASitAndGoNeedsTwoPlayersAndTakesNobodyOnceItRuns) {
  table.ruleMode = RuleMode::SitAndGo;
  table.coins = table.minBuyIn = 1000;
  ScriptedPlayer& ann = Connect("ann");
  Advance(kArrival + 12s);
  EXPECT_TRUE(ann.wasToldNobodyCame);

  Connect("bob");
  Advance(13s);
  // Connects a second before the start without registering, which must neither postpone the start
  // nor earn a seat.
  PlayerScript dawdler = Script("dawdler");
  dawdler.registers = false;
  ScriptedPlayer& late = Connect(dawdler);
  EXPECT_THAT(ann.seatLists, IsEmpty());
  Advance(1.1s);
  ASSERT_EQ(ann.seatLists.size(), 1U);
  // The stacks are 500 although the buy-in is 1000.
  EXPECT_THAT(ann.seatLists[0], ::testing::Each(::testing::Field(&Core::PlayerDetail::amount, 500)));

  // Registering after the start is refused with the same words as a new connection.
  late.Register();
  EXPECT_EQ(Connect("cat").refusal(), "Game has already began.");
  EXPECT_EQ(late.refusal(), "Game has already began.");
  EXPECT_THAT(listed(), ElementsAre("ann", "bob"));
}

TEST_F(TableServerTest, OnlyTheHostStartsAPrivateGameAndOnlyOnce) {
  table.gameMode = GameMode::OnlinePrivate;
  ScriptedPlayer& guest = Connect("guest");
  table.isHost = true;
  ScriptedPlayer& host = Connect("host");
  Advance(kArrival);
  // A guest's request has no effect, so 20 seconds later the game has still not begun.
  guest.session().ForceStartPrivateGameServerRpc();
  Advance(20s);
  EXPECT_FALSE(session().IfGameAlreadyStarted());

  guest.Leave();
  Settle();
  host.session().ForceStartPrivateGameServerRpc();
  Advance(20s);
  EXPECT_FALSE(session().IfGameAlreadyStarted());

  // The request has waited for a second player.
  Connect("friend");
  Advance(kArrival + 2s);
  // Asks again while the earlier request is being carried out. A single seat list shows that the
  // game was not started twice. The friend sits in seat 0, which the guest gave up, and the host
  // has kept seat 1.
  host.session().ForceStartPrivateGameServerRpc();
  Advance(3s);
  ASSERT_EQ(host.seatLists.size(), 1U);
  EXPECT_THAT(Accounts(host.seatLists[0]), ElementsAre("friend", "host"));
}

TEST_F(TableServerTest, APrivateLobbyFreesSeatsAndPassesTheHostRoleOn) {
  table.gameMode = GameMode::OnlinePrivate;
  ScriptedPlayer& ann = Connect("ann");
  ScriptedPlayer& bob = Connect("bob");
  ScriptedPlayer& cat = Connect("cat");
  Advance(kArrival);
  EXPECT_EQ(cat.seat(), 2);

  ann.network.Shutdown();
  Advance(1.9s);
  EXPECT_THAT(cat.departures, IsEmpty());
  Advance(0.3s);
  // The departure names the freed seat 0, Bob as the new host and the two players who remain. It
  // is reported about two seconds after the connection ends, not at once.
  EXPECT_THAT(cat.departures, ElementsAre(ScriptedPlayer::Departure{0, "bob", 2}));

  ScriptedPlayer& dan = Connect("dan");
  Advance(kArrival);
  // Dan gets the seat that Ann freed, and his snapshot holds all three players now in the lobby.
  EXPECT_EQ(dan.newcomers.back().seatId, 0);
  EXPECT_EQ(Core::ReadGameData(dan.newcomers.back().data)->playerStates.size(), 3U);

  // When the room empties, the role does not stay with somebody who has gone.
  for (ScriptedPlayer* player : {&dan, &cat, &bob}) {
    player->Leave();
    Settle();
  }
  ScriptedPlayer& eve = Connect("eve");
  Advance(kArrival);
  EXPECT_EQ(eve.host, "eve");
}

TEST_F(TableServerTest, ComingBackBeforeTheStartEndsInRemoval) {
  table.gameMode = GameMode::OnlinePrivate;
  Connect("ann");
  ScriptedPlayer& bob = Connect("bob");
  Advance(kArrival);
  // The second connection of the same account gets no player object. About two seconds later seat
  // 0 is given up and Bob, the only one left, is the host.
  EXPECT_EQ(Connect("ann").own(), nullptr);
  Advance(2.1s);
  EXPECT_THAT(bob.departures, ElementsAre(ScriptedPlayer::Departure{0, "bob", 1}));
}

TEST_F(TableServerTest, ALateJoinerWatchesAFullTableAndThenReplacesAComputerPlayer) {
  ScriptedPlayer& ann = Connect("ann");
  ann.style = Style::Folding;
  ASSERT_TRUE(AwaitSeatList(ann));
  Advance(6s);

  PlayerScript script = Script("bob");
  script.seatWish = 3;
  ScriptedPlayer& bob = Connect(script);
  // Bob arrives during a hand in which all six seats are taken, so he is announced on the viewer
  // seat and gets a snapshot of the six players.
  ASSERT_EQ(ann.newcomers.size(), 1U);
  EXPECT_EQ(bob.newcomers.at(0).seatId, kViewerSeat);
  EXPECT_EQ(Core::ReadGameData(bob.newcomers[0].data)->playerStates.size(), 6U);

  ASSERT_TRUE(AwaitSeatList(bob));
  // The next list gives him seat 1, where a computer player sat, and not the seat 3 he wished for.
  // He starts there with the full buy-in.
  EXPECT_THAT(Accounts(bob.seatLists[0]), ElementsAre("ann", "bob", "", "", "", ""));
  EXPECT_EQ(bob.seatLists[0][1].amount, kBuyIn);
  EXPECT_EQ(bob.seat(), 1);
}

}  // namespace
}  // namespace Poker::Testing
