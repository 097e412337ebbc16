#include <climits>

#include "TableServerTest.h"
#include "platform/runtime/Random.h"
#include "support/Mutate.h"
#include "table/GameJson.h"

namespace Poker::Testing {
namespace {

using Core::GameEvent;
using ::testing::ElementsAre;

TEST_F(TableServerTest, ABettingCallCountsOnlyForTheOwnersOpenTurnAndWithinItsOffer) {
  const auto seated = StartPrivateGame({"ann", "bob", "cat"});
  ScriptedPlayer& ann = *seated[0];
  ScriptedPlayer& bob = *seated[1];
  // During the blinds the engine points at a seat, but nobody has the turn.
  ASSERT_TRUE(AdvanceUntil([&] { return ann.Count(GameEvent::SmallBlind) == 1; }));
  bob.own()->OnFoldedServerRpc();
  ASSERT_TRUE(AdvanceUntil([&] { return ann.turn.has_value(); }));
  EXPECT_EQ(ann.Count(GameEvent::Fold), 0);
  const std::size_t rowsBefore = ann.rows.size();

  bob.own()->OnCalledServerRpc();
  bob.PlayerOf("ann")->OnFoldedServerRpc();
  ann.own()->OnCheckServerRpc();
  for (const int total : {-5, 19, kBuyIn + 1, INT_MAX}) ann.own()->OnRasiedServerRpc(total);
  Settle();
  EXPECT_EQ(ann.rows.size(), rowsBefore);

  ann.own()->OnRasiedServerRpc(20);
  ann.own()->OnAllInServerRpc();
  Settle();
  ASSERT_EQ(ann.rows.size(), rowsBefore + 1);
  EXPECT_EQ(bob.PlayerOf("ann")->handAmount.value(), kBuyIn - 20);

  ASSERT_TRUE(AdvanceUntil([&] { return bob.turn.has_value(); }));
  bob.own()->OnRasiedServerRpc(0);
  Settle();
  EXPECT_EQ(bob.rows.back().eventType, GameEvent::Call);
}

TEST_F(TableServerTest, TheReplicatedStateFollowsAHand) {
  ScriptedPlayer& ann = *StartPrivateGame({"ann", "bob"}, Style::Passive)[0];
  ASSERT_TRUE(AdvanceUntil([&] { return ann.Count(GameEvent::OpenCommunityCard) == 3; }));
  const SessionContract& seen = ann.session();
  const Core::GameData truth = engine().Snapshot();
  EXPECT_EQ(seen.communityCards[2].value(), truth.cCards.at(2));
  EXPECT_EQ(seen.communityCards[3].value(), -1);
  EXPECT_EQ(seen.roundNumber.value(), 1);
  EXPECT_EQ(seen.potAmount.value(), 20);
  EXPECT_EQ(seen.currentPlayerId.value(), -1);
  EXPECT_EQ(seen.roundTimer.value(), 30);
  EXPECT_EQ(ann.own()->cards[1].value(), truth.playerStates[0].cardsInHand.at(1));
  EXPECT_EQ(ann.own()->cards[2].value(), -1);
  EXPECT_EQ(ann.own()->betAmount.value(), 0);
  EXPECT_EQ(ann.own()->handAmount.value(), kBuyIn - 10);
}

TEST_F(TableServerTest, SeatsAndStacksFollowThePlayersWhenAMiddleSeatLeaves) {
  const auto seated = StartPrivateGame({"ann", "bob", "cat"}, Style::Passive);
  ScriptedPlayer& cat = *seated[2];
  seated[1]->style = Style::Idle;
  ASSERT_TRUE(AdvanceUntil([&] { return seated[1]->turn.has_value(); }));
  seated[1]->Leave();

  for (int hand = 0; hand < 3; ++hand) {
    ASSERT_TRUE(AwaitSeatList(cat));
    const auto& seats = cat.seatLists.back();
    EXPECT_THAT(Accounts(seats), ElementsAre("ann", "cat"));
    EXPECT_EQ(cat.seat(), 1);
    EXPECT_EQ(cat.own()->handAmount.value(), engine().GetPlayer(1)->handAmount());
    // The small blind of the one who left stays on the table; a split pot may lose its odd chip.
    EXPECT_NEAR(seats[0].amount + seats[1].amount, 2 * kBuyIn + 5, 1);
  }
  EXPECT_EQ(cat.Count(GameEvent::Timeout), 0);
  EXPECT_TRUE(cat.departures.empty());
}

TEST_F(TableServerTest, TopUpsAndChatAreForTheCallersOwnSeat) {
  const auto seated = StartPrivateGame({"ann", "bob"}, Style::Folding);
  ScriptedPlayer& ann = *seated[0];
  ScriptedPlayer& bob = *seated[1];
  ASSERT_TRUE(AdvanceUntil([&] { return ann.Count(GameEvent::GameOver) == 1; }));
  ASSERT_EQ(ann.own()->handAmount.value(), kBuyIn - 5);

  bob.session().AddFundsServerRpc(0, 5);
  bob.session().AddFundsServerRpc(1, kBuyIn);
  ann.session().AddFundsServerRpc(0, -5);
  ann.session().AddFundsServerRpc(0, kBuyIn + 1);
  ann.session().SendTextChatServerRpc(1, Net::Text512("I am a fool"));
  ann.session().SendPresetChatServerRpc(1, 2);
  Settle();
  EXPECT_EQ(ann.Count(GameEvent::AddFunds), 0);

  ann.session().AddFundsServerRpc(0, kBuyIn);
  ann.session().SendTextChatServerRpc(0, Net::Text512("hello"));
  ann.session().SendPresetChatServerRpc(0, 2);
  Settle();
  EXPECT_EQ(ann.own()->handAmount.value(), kBuyIn);
  EXPECT_THAT(ann.chat, ElementsAre("0:hello", "0#2"));
  EXPECT_EQ(bob.chat, ann.chat);
}

TEST_F(TableServerTest, ARebuyWakesATableThatHadOnlyItsWinnerLeft) {
  const auto seated = StartPrivateGame({"ann", "bob"}, Style::AllIn);
  ScriptedPlayer& ann = *seated[0];
  ASSERT_TRUE(AdvanceUntil([&] { return ann.Count(GameEvent::TableWinner) == 1; }, 600s));
  Advance(10s);
  ScriptedPlayer& loser = ann.own()->handAmount.value() == 0 ? ann : *seated[1];
  loser.session().AddFundsServerRpc(loser.seat(), kBuyIn);
  ASSERT_TRUE(AwaitSeatList(ann));
  EXPECT_THAT(ann.seatLists.back(), ::testing::Each(::testing::Field(&Core::PlayerDetail::isActive, true)));

  const int secondsLeft = session().shutdownTimer.value();
  Advance(5s);
  EXPECT_EQ(session().shutdownTimer.value(), secondsLeft);
}

TEST_F(TableServerTest, ASitAndGoRunsToItsPrizesWithoutTopUpsOrNewEntrants) {
  table.ruleMode = RuleMode::SitAndGo;
  ScriptedPlayer& ann = Connect("ann");
  ScriptedPlayer& bob = Connect("bob");
  ScriptedPlayer& cat = Connect("cat");
  ann.style = cat.style = Style::Folding;
  ASSERT_TRUE(AdvanceUntil([&] { return ann.Count(GameEvent::BigBlind) == 1; }));
  cat.session().AddFundsServerRpc(2, 10);
  bob.Leave();
  ASSERT_TRUE(AwaitSeatList(ann));
  EXPECT_THAT(Accounts(ann.seatLists.back()), ElementsAre("ann", "cat", "", "", ""));

  ann.style = cat.style = Style::AllIn;
  longestFrame = 500ms;
  ASSERT_TRUE(AdvanceUntil([&] { return ann.Count(GameEvent::SitAndGoComplete) == 1; }, 10h));
  EXPECT_EQ(ann.Count(GameEvent::AddFunds), 0);
  EXPECT_EQ(ann.Count(GameEvent::Timeout), 0);
}

class TableServerChurnTest : public TableServerTest,
                             public ::testing::WithParamInterface<std::tuple<GameMode, RuleMode>> {
 protected:
  // One of eight accounts connects, leaves, drops out, tops up or changes its play.
  void DoSomething(Random& random) {
    const std::string account = "p" + std::to_string(random.Next(8));
    players.remove_if([](const ScriptedPlayer& player) { return !player.network.isClient(); });
    const auto player = std::ranges::find(players, account, &ScriptedPlayer::account);
    if (player == players.end()) {
      Connect(account).style = Style::Passive;
      return;
    }
    const int choice = random.Next(6);
    if (choice == 0) player->Leave();
    if (choice == 1) player->network.Shutdown();
    if (choice == 2) player->style = Style::AllIn;
    if (choice > 2 && player->own() != nullptr) player->session().AddFundsServerRpc(player->seat(), kBuyIn);
  }

  static void ExpectObjectsAtTheirSeats() {
    for (const auto& [account, player] : session().playerObjects()) {
      if (!engine().gameStart || player->seatId.value() == kViewerSeat) continue;
      const Core::Player* seat = engine().GetPlayer(player->seatId.value());
      ASSERT_TRUE(seat != nullptr && seat->ugsId == account && !seat->completelyLeftTheGame) << account;
    }
  }
};

TEST_P(TableServerChurnTest, PlayGoesOnAndSeatsStayRightWhilePlayersComeAndGo) {
  std::tie(table.gameMode, table.ruleMode) = GetParam();
  longestFrame = 250ms;
  ScriptedPlayer& regular = Connect("regular");
  regular.style = Style::Passive;
  Random random(3);
  for (int round = 0; round < 600 && !HasFailure(); ++round) {
    DoSomething(random);
    regular.session().ForceStartPrivateGameServerRpc();
    Advance(Seconds(random.Range(0.1, 8)));
    ExpectObjectsAtTheirSeats();
    if (regular.own()->handAmount.value() == 0) regular.session().AddFundsServerRpc(regular.seat(), kBuyIn);
  }
  const int hands = regular.Count(GameEvent::GameOver);
  for (ScriptedPlayer& player : players) {
    if (player.own() != nullptr) player.session().AddFundsServerRpc(player.seat(), kBuyIn);
  }
  EXPECT_GT(hands, 10);
  EXPECT_TRUE(AdvanceUntil([&] { return regular.Count(GameEvent::GameOver) > hands; }, 290s));
}

INSTANTIATE_TEST_SUITE_P(Tables, TableServerChurnTest,
                         ::testing::Values(std::tuple{GameMode::OnlineRandom, RuleMode::TexasHoldEm},
                                           std::tuple{GameMode::OnlinePrivate, RuleMode::Omaha},
                                           std::tuple{GameMode::OnlinePrivate, RuleMode::FoldOrAllIn}));

TEST_F(TableServerTest, AHostileClientChangesNothingAtTheTable) {
  const auto seated = StartPrivateGame({"ann", "bob"});
  ScriptedPlayer& ann = *seated[0];
  ScriptedPlayer& mal = Connect("mal");
  ASSERT_TRUE(AdvanceUntil([&] { return ann.turn.has_value(); }));
  const std::string before = Core::WriteGameData(engine().Snapshot());

  // Well-formed calls in somebody else's name.
  const Net::ClientId self = mal.network.localClientId();
  mal.session().OnRemoveCompletetlyServerRpc(Net::Text64("ann"));
  mal.session().InformServerAboutFailureServerRpc("ann");
  mal.session().RequestOwnershipServerRpc("ann", self);
  mal.session().RequestOwnershipServerRpc("mal", ann.network.localClientId());
  mal.session().JoinedServerSuccessfullyServerRpc({.playerID = Net::Text64("ann"), .clientID = self});
  mal.session().JoinedServerSuccessfullyServerRpc({.playerID = Net::Text64("ghost"), .clientID = self});
  mal.session().ForceStartPrivateGameServerRpc();

  // Damaged messages from an approved connection: mostly calls and writes on every object and member.
  const auto raw = Net::Transport::Connect(mal.network.endpoint);
  const auto send = [&](const Net::Bytes& packet) {
    raw->Send(Net::Transport::kServerPeer, packet);
    while (raw->Poll()) continue;
    Step(20ms);
  };
  for (int handshake = 0; handshake < 2; ++handshake) send({});
  Net::Bytes payload = mal.network.connectionPayload;
  *std::ranges::search(payload, std::string_view("mal")).begin() = 'p';
  send(Net::Encode(Net::Messages::Hello{.payload = payload, .secret = mal.network.connectionSecret}));
  Settle();
  ASSERT_TRUE(server().guests().Contains("pal"));

  const std::vector<Net::Bytes> values{{},
                                       Net::Writer().Write(0).Take(),
                                       Net::Writer().Write(0, 100).Take(),
                                       Net::Writer().Write(std::string("ann")).Take(),
                                       Net::Writer().Write(std::string("ann"), Net::ClientId{4}).Take()};
  Random random(7);
  for (int round = 0; round < 450; ++round) {
    const auto object = static_cast<Net::ObjectId>(random.Next(1, 6));
    const auto member = static_cast<Net::MemberIndex>(random.Next(object == 1 ? 24 : 8));
    const Net::Bytes& value = values[static_cast<std::size_t>(random.Next(5))];
    const Net::Bytes packet = round % 3 == 0 ? Net::Encode(Net::Messages::SetVariable{object, member, value})
                                             : Net::Encode(Net::Messages::Call{object, member, value});
    send(round % 2 == 0 ? packet : Mutate(packet, random));
  }

  EXPECT_EQ(Core::WriteGameData(engine().Snapshot()), before);
  EXPECT_THAT(listed(), ElementsAre("ann", "bob", "mal"));
  EXPECT_TRUE(ann.chat.empty());
  ann.own()->OnCalledServerRpc();
  Settle();
  EXPECT_EQ(ann.rows.back().eventType, GameEvent::Call);
}

}  // namespace
}  // namespace Poker::Testing
