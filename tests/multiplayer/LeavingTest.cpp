// Players who leave, drop out and come back, and servers that end.
#include <gmock/gmock.h>

#include "support/OnlineTest.h"

namespace Poker::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

// Adds the helpers for tables that lose a player. Seats count from 0 in the order of the names
// given to StartPrivateGame, and those behind a removed player move up.
class LeavingTest : public OnlineTest {
 protected:
  static auto Named(const std::string& name) { return Field(&SeatView::name, name); }

  // Sets how the phones act from now on. A test calls it once it wants the hands to move forward.
  static void AllCall(const Phones& players) {
    for (RemotePhone* const phone : players) phone->Play(PlayStyle::Calls);
  }
};

TEST_F(LeavingTest, PlayGoesOnWhenAMiddleSeatLeaves) {
  const Phones players = StartPrivateGame({"Ann", "Bob", "Cy"});
  LeaveTable(*players[1]);
  const Phones staying{players[0], players[2]};
  AllCall(staying);
  PlayHands(2, staying);
  EXPECT_THAT(table().Look().seats, ElementsAre(Named("Ann"), Named("Cy")));
  // Cy sat at 2 and moves up to 1 when Bob's seat goes.
  EXPECT_EQ(players[2]->Look().seat, 1);
}

TEST_F(LeavingTest, AKilledAppComesBackToItsSeatAndCardsAtAFullTable) {
  const Phones players = StartPrivateGame({"Ann", "Bob", "Cy", "Di", "Eve", "Flo"});
  RemotePhone& bob = *players[1];
  Advance(1s);
  // Taken before the app is killed, as the room code, seat and cards are needed after the
  // relaunch.
  const PhoneView before = bob.Look();
  bob.Kill();
  // Well short of the time after which an absent player is removed, so the seat is still held.
  Advance(15s);

  bob.Launch();
  EnterCode(bob, before.roomCode);
  AwaitText(bob, "Ann", 10s);
  Advance(2s);
  const PhoneView after = bob.Look();
  ASSERT_EQ(after.seat, before.seat);
  // Equal cards show that Bob is back in the same hand and was not dealt a new one. The players
  // start calling after this check, so that they do not carry the hand on before it.
  EXPECT_EQ(after.seats.at(after.seat).cards, before.seats.at(before.seat).cards);
  AllCall(players);
  PlayHands(1, players);
}

TEST_F(LeavingTest, APhoneThatWasAwayFollowsItsSeatToANewNumber) {
  const Phones players = StartPrivateGame({"Ann", "Bob", "Cy"});
  RemotePhone& cy = *players[2];
  const Phones staying{players[1], &cy};
  // A frozen phone keeps its app, unlike a killed one, and so wakes with the old seat list and its
  // old number 2.
  cy.isFrozen = true;
  LeaveTable(*players[0]);
  players[1]->Play(PlayStyle::Calls);
  const auto isRenumbered = [this] { return table().Look().seats.size() == 2; };
  // The thaw has to come after the new seat list, otherwise Cy would see the change as it happens.
  Await("the next seat list", isRenumbered);
  Advance(3s);
  cy.isFrozen = false;
  AwaitText(cy, "Reconnecting", 10s);
  Advance(7s);

  EXPECT_FALSE(cy.Shows("Reconnecting"));
  EXPECT_FALSE(cy.Shows("Ann"));
  EXPECT_EQ(cy.Look().seat, 1);
  AllCall(staying);
  PlayHands(2, staying);
}

TEST_F(LeavingTest, APhoneThatWasAwayTooLongJoinsAsANewcomer) {
  const Phones players = StartPrivateGame({"Ann", "Bob", "Cy"});
  RemotePhone& bob = *players[1];
  AllCall(players);
  bob.isFrozen = true;
  const auto isRemoved = [this] { return table().Look().accounts == 2; };
  // The number of accounts falls to two once the server has given up on Bob. He is thawed after
  // that, so there is no seat left to return to.
  Await("the removal", isRemoved, 80s);
  bob.isFrozen = false;
  AwaitText(bob, "Reconnecting", 10s);
  Advance(7s);

  EXPECT_FALSE(bob.Shows("Reconnecting"));
  // Bob counts as an account again, but the next hand is played with Ann and Cy before he joins
  // in.
  EXPECT_EQ(table().Look().accounts, 3);
  PlayHands(1, {players[0], players[2]});
  PlayHands(1, players);
}

TEST_F(LeavingTest, AKilledAppDoesNotPayForItsSitAndGoAgain) {
  const Phones players = StartPrivateGame({"Ann", "Bob", "Cy"}, RuleMode::SitAndGo);
  RemotePhone& bob = *players[1];
  // The coins are read after the game has begun, with the entry already paid. Finding the same
  // amount at the end rules out a second charge.
  const PhoneView before = bob.Look();
  bob.Kill();
  bob.Launch();
  EnterCode(bob, before.roomCode);
  AwaitText(bob, "Ann", 10s);
  Advance(2s);
  AllCall(players);
  PlayHands(2, players);
  EXPECT_EQ(bob.Look().coins, before.coins);
}

TEST_F(LeavingTest, APlayerWhoStaysAwayLosesTheSeatAndTheHostingSession) {
  const Phones players = StartPrivateGame({"Ann", "Bob", "Cy"});
  const Phones staying{players[0], players[2]};
  AllCall(staying);
  players[1]->Kill();
  // Still three accounts after 64 seconds and two at most 15 seconds later: this brackets the time
  // a seat is held for an absent player.
  Advance(64s);
  EXPECT_EQ(table().Look().accounts, 3);
  const auto isRemoved = [this] { return table().Look().accounts == 2; };
  Await("the removal", isRemoved, 15s);
  // The hosting must count two connections as well, so the session of the removed player is closed
  // there too.
  EXPECT_EQ(Deployments().at(0).at("sockets_usage"), 2);
  PlayHands(2, staying);
  EXPECT_THAT(table().Look().seats, ElementsAre(Named("Ann"), Named("Cy")));
}

// With three at the table the removed player holds the button or a blind, which the hand goes on naming.
TEST_F(LeavingTest, APhoneThatComesBackMidHandShowsTheSeatOfARemovedPlayerEmpty) {
  const Phones players = StartPrivateGame({"Ann", "Bob", "Cy"});
  RemotePhone& cy = *players[2];
  const std::string code = cy.Look().roomCode;
  cy.Play(PlayStyle::Calls);
  Advance(15s);
  players[1]->Kill();
  const auto isRemoved = [this] { return table().Look().accounts == 2; };
  Await("the removal", isRemoved, 80s);
  cy.Kill();
  cy.Launch();
  EnterCode(cy, code);
  AwaitText(cy, "Ann", 10s);
  Advance(2s);

  // If the hand had ended, the seats would have been renumbered and seat 1 would no longer be
  // Bob's.
  ASSERT_EQ(table().Look().phase, Core::GameplayState::OngoingGame);
  // Ann saw the removal happen, while Cy builds the table anew after his restart. Both must show
  // the same empty seat.
  for (RemotePhone* const phone : {players[0], &cy}) {
    const SeatView left = phone->Look().seats.at(1);
    EXPECT_EQ(left.name, "") << phone->name();
    EXPECT_THAT(left.marks, ::testing::IsEmpty()) << phone->name();
  }
}

TEST_F(LeavingTest, AKilledServerEndsInTheTimeoutDialogAndANewRoomWorks) {
  const Phones players = StartPrivateGame({"Ann", "Bob"});
  table().Kill();
  AwaitText(*players[0], "Reconnecting", 10s);
  for (RemotePhone* const phone : players) {
    // Each phone has to reach the dialog and close it before either can go on to another room.
    AwaitText(*phone, "Timeout");
    Advance(1s);
    phone->TapButton("OK");
  }
  Advance(3s);
  // Bob's new room is created first, as its code is the argument for Ann's joining. Bob then
  // starts the game as its creator.
  JoinRoom(*players[0], CreateRoom(*players[1]));
  StartGame(*players[1]);
  ExpectSameStacks(players);
}

TEST_F(LeavingTest, AnEmptyTableDeletesItself) {
  RemotePhone& ann = AddPhone("Ann");
  CreateRoom(ann);
  LeaveTable(ann);
  // The empty table is still deployed after 55 seconds and gone after 65.
  Advance(55s);
  EXPECT_EQ(Deployments().size(), 1);
  Advance(10s);
  EXPECT_TRUE(Deployments().empty());
  // The process may end a little after its deployment is gone, so this keeps stepping until it has
  // stopped.
  EXPECT_TRUE(Eventually([this] {
    Step();
    return !table().isRunning();
  }));
}

}  // namespace
}  // namespace Poker::Testing
