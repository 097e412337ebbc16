// Friends in a private room, from its code to the hands they play.
#include <gmock/gmock.h>

#include "support/OnlineTest.h"

namespace Poker::Testing {
namespace {

using ::testing::Field;
using ::testing::SizeIs;

using PrivateRoomTest = OnlineTest;

TEST_F(PrivateRoomTest, TwoFriendsMeetByTheCodeAndPlaySeveralHands) {
  RemotePhone& ann = AddPhone("Ann");
  RemotePhone& bob = AddPhone("Bob");
  const std::string code = CreateRoom(ann);
  EXPECT_TRUE(ann.Shows(code));
  // A host alone at the table cannot start; later, with Bob there, the button is still not his.
  EXPECT_FALSE(ann.CanTap("StartPrivateGameButton"));

  JoinRoom(bob, code);
  EXPECT_TRUE(ann.Shows("Bob") && bob.Shows("Ann"));
  EXPECT_FALSE(bob.CanTap("StartPrivateGameButton"));
  // The tag is the room code, the small blind and the number of the rule, here 5 and 0 for Texas
  // Hold'em.
  EXPECT_EQ(Deployments().at(0).at("tags").at(0), code + "#5#0");
  // Each phone at the table holds one hosting session, and the vendor's count of them is what a
  // search later goes by.
  EXPECT_EQ(Deployments().at(0).at("sockets_usage"), 2);

  StartGame(ann);
  Advance(1s);
  for (RemotePhone* const phone : {&ann, &bob}) {
    const PhoneView view = phone->Look();
    EXPECT_THAT(view.seats.at(view.seat).cards, SizeIs(2));
    // Compares what the phone shows with what the server dealt to that seat, so a phone showing
    // somebody else's cards would fail.
    EXPECT_EQ(view.seats.at(view.seat).cards, table().Look().seats.at(view.seat).cards);
  }
  ann.Play(PlayStyle::Raises);
  bob.Play(PlayStyle::Calls);
  PlayHands(3, {&ann, &bob});
  // Both accounts start with 5000 coins. Hands move coins from one to the other, so the sum stays
  // 10000 whoever wins.
  EXPECT_EQ(ann.Look().coins + bob.Look().coins, 10000);
  EXPECT_THAT(table().Look().seats, ::testing::Each(Field(&SeatView::isComputer, false)));
}

// The table server seats the host as it seats everybody who joins the room, with the buy-in in front of them.
TEST_F(PrivateRoomTest, TheHostsSeatShowsTheBuyInBeforeAnybodyJoins) {
  RemotePhone& ann = AddPhone("Ann");
  // The buy-in depends on the rule: 100 in front of the host for Texas Hold'em and Fold or All-in,
  // 1000 for a Sit and Go.
  for (const auto& [rule, buyIn] :
       {std::pair(RuleMode::TexasHoldEm, 100), {RuleMode::SitAndGo, 1000}, {RuleMode::FoldOrAllIn, 100}}) {
    CreateRoom(ann, rule);
    const PhoneView view = ann.Look();
    EXPECT_EQ(view.seat, 0);
    EXPECT_EQ(view.seats.at(0).name, "Ann");
    EXPECT_EQ(view.seats.at(0).stack, buyIn) << EnumName(rule);
    // The same phone hosts the next room, so it has to be away from this table before the loop
    // goes round.
    LeaveTable(ann);
  }
}

TEST_F(PrivateRoomTest, TheSixthPlayerStartsTheGameAndASeventhIsTurnedAway) {
  const Phones players = StartPrivateGame({"Ann", "Bob", "Cy", "Di", "Eve", "Flo"});
  const std::string code = players.front()->Look().roomCode;
  RemotePhone& gus = AddPhone("Gus");
  // Enters the code, waits for the message, closes the dialog if there is one and checks that Gus
  // ends in the main menu. Because he is back there, the same steps can be run again for the
  // second refusal.
  const auto isTurnedAway = [&](const std::string& message) {
    EnterCode(gus, code);
    AwaitText(gus, message, 5s);
    Advance(1s);
    if (gus.HasButton("OK")) gus.TapButton("OK");
    Advance(3s);
    EXPECT_EQ(gus.Look().screen, Views::MainMenu);
  };
  // With six sessions in use the search passes the table over, so the refusal comes from the
  // search and the server is not asked.
  isTurnedAway("Room not found.");

  // A phone that was closed gives its hosting session back, so now it is for the server to say that its seat is kept.
  players.back()->Quit();
  isTurnedAway("Room is full.");
  // Five are left of six: the closed phone gave its session back, and so did Gus after the server
  // had refused him.
  EXPECT_EQ(Deployments().at(0).at("sockets_usage"), 5);
  players.back()->Launch();
  // The returning player uses the same code that failed for Gus, and gets in because the seat is
  // kept for that account.
  EnterCode(*players.back(), code);
  AwaitText(*players.back(), "Ann");

  for (RemotePhone* const phone : players) phone->Play(PlayStyle::Calls);
  PlayHands(1, players);
  EXPECT_THAT(table().Look().seats, SizeIs(6));
}

TEST_F(PrivateRoomTest, ALateJoinerWatchesTheHandAndIsDealtIntoTheNext) {
  Phones players = StartPrivateGame({"Ann", "Bob"});
  // The reference is to the phone itself, not to the pointer in the vector, so it stays valid if
  // the vector grows.
  RemotePhone& cy = *players.emplace_back(&AddPhone("Cy"));
  JoinRoom(cy, players.front()->Look().roomCode);
  ExpectSameStacks(players);
  EXPECT_TRUE(cy.Shows("TEXAS HOLD'EM") && cy.CanTap("ChatButton"));
  // Cy has seat 2, the third one, but no cards, as the hand was dealt before he came.
  EXPECT_THAT(cy.Look().seats.at(2).cards, SizeIs(0));

  for (RemotePhone* const phone : players) phone->Play(PlayStyle::Calls);
  PlayHands(1, players);
  // Cy had no part in the hand, so his 5000 coins are untouched.
  EXPECT_EQ(cy.Look().coins, 5000);
  // The cards can be checked once the next hand is under way; the second after it lets the deal
  // reach the phone.
  AwaitTurn();
  Advance(1s);
  EXPECT_THAT(cy.Look().seats.at(2).cards, SizeIs(2));
  PlayHands(1, players);
  // Three accounts of 5000 make 15000, which also shows that the late entry neither created nor
  // lost coins.
  EXPECT_EQ(players[0]->Look().coins + players[1]->Look().coins + cy.Look().coins, 15000);
}

TEST_F(PrivateRoomTest, WhenTheHostLeavesBeforeTheStartTheNextPlayerTakesOver) {
  RemotePhone& ann = AddPhone("Ann");
  RemotePhone& bob = AddPhone("Bob");
  RemotePhone& cy = AddPhone("Cy");
  const std::string code = CreateRoom(ann, RuleMode::Omaha);
  JoinRoom(bob, code);
  JoinRoom(cy, code);
  LeaveTable(ann);
  // Bob is next in line, so the start button must not turn up on Cy's phone, and Ann's name must
  // be gone from both.
  EXPECT_FALSE(bob.Shows("Ann") || cy.Shows("Ann") || cy.CanTap("StartPrivateGameButton"));
  EXPECT_EQ(Deployments().at(0).at("sockets_usage"), 2);

  JoinRoom(ann, code);
  // Coming back does not give Ann the room again: Bob stays host and starts the game below.
  EXPECT_FALSE(ann.CanTap("StartPrivateGameButton"));
  const Phones players{&ann, &bob, &cy};
  ExpectSameStacks(players);
  StartGame(bob);
  for (RemotePhone* const phone : players) phone->Play(PlayStyle::Calls);
  PlayHands(1, players);
  // The rule belongs to the room, so Ann's choice of Omaha outlasts her time as host.
  EXPECT_EQ(table().Look().rule, RuleMode::Omaha);
}

TEST_F(PrivateRoomTest, ChatReachesEverybodyUnderTheSendersName) {
  const Phones players = StartPrivateGame({"Ann", "Bob"});
  for (RemotePhone* const phone : players) phone->Tap("ChatButton");
  Advance(1s);
  // The text holds a tag on purpose. It has to arrive as typed and not be taken for formatting,
  // which the pattern below checks by looking for the tag itself.
  players[1]->Type("ChatScreen/TextField", "Be <b>bold");
  players[1]->Tap("SubmitMessageButton");
  players[0]->Tap("OpenPresetChats");
  Advance(1s);
  players[0]->Tap("ChatPreset");
  Advance(1s);
  for (RemotePhone* const phone : players) {
    EXPECT_THAT(phone->Look().text, ::testing::ContainsRegex("Bob: +Be <b>bold Ann: +Hello, everyone!"));
  }
}

TEST_F(PrivateRoomTest, ASitAndGoPaysItsWinnerThePool) {
  const Phones players = StartPrivateGame({"Ann", "Bob"}, RuleMode::SitAndGo);
  // Read after the entry has been paid, so that the test need not know the price.
  const int afterEntry = players[0]->Look().coins;
  EXPECT_LT(afterEntry, 5000);
  for (RemotePhone* const phone : players) phone->Play(PlayStyle::GoesAllIn);
  for (RemotePhone* const phone : players) {
    Await(
        "the result", [&] { return phone->CanTap("SitAndGoRewardPanelContinueButton"); }, 200s);
    phone->Tap("SitAndGoRewardPanelContinueButton");
  }
  Advance(2s);
  // Chance decides who wins, so the order is left open. If the entry left 4000 coins, the loser
  // stays at 4000 and the winner ends with 6000, which is 10000 less the loser's coins.
  EXPECT_THAT((std::vector{players[0]->Look().coins, players[1]->Look().coins}),
              ::testing::UnorderedElementsAre(afterEntry, 10000 - afterEntry));
  // A Sit and Go is over with its result, so its table server must be gone from the list as well.
  EXPECT_TRUE(Deployments().empty());
}

}  // namespace
}  // namespace Poker::Testing
