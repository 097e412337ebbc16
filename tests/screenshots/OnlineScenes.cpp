/*
 * Plays online scenes with several simulated phones that share one table, and saves what a given
 * phone sees. The order of steps makes the scenes: who has joined, whether the game has started
 * and whether the table still runs decide what each picture shows.
 */
#include "support/OnlineTest.h"

namespace Poker::Testing {
namespace {

using OnlineScenes = OnlineTest;

TEST_F(OnlineScenes, PrivateRoom) {
  RemotePhone& ann = AddPhone("Ann");
  RemotePhone& bob = AddPhone("Bob");
  RemotePhone& cy = AddPhone("Cy");
  const std::string code = CreateRoom(ann);
  ann.Save("online-room-alone");
  JoinRoom(bob, code);
  ann.Save("online-room-host");
  bob.Save("online-room-guest");

  StartGame(ann);
  // Cy joins only after the start, which is what makes him the late joiner.
  JoinRoom(cy, code);
  cy.Save("online-late-joiner");

  for (RemotePhone* const phone : {&ann, &bob}) phone->Tap("ChatButton");
  Advance(1s);
  for (const auto& [phone, text] : {std::pair{&bob, "Good luck, everybody"}, std::pair{&ann, "You will need it"}}) {
    phone->Type("ChatScreen/TextField", text);
    phone->Tap("SubmitMessageButton");
    Advance(1s);
  }
  ann.Save("online-chat");

  // With the table gone, Cy's phone first tries to reconnect and later gives up, so the two texts
  // are awaited in that order.
  table().Kill();
  AwaitText(cy, "Reconnecting");
  Advance(1s);
  cy.Save("online-reconnecting");
  AwaitText(cy, "Timeout");
  Advance(1s);
  cy.Save("online-timeout");
}

TEST_F(OnlineScenes, RandomTable) {
  RemotePhone& ann = AddPhone("Ann");
  EnterCode(ann, "1234");
  Advance(1s);
  ann.Save("online-room-not-found");
  // Launching again leaves the failed room code behind before a random table is joined.
  ann.Launch();

  JoinRandomTable(ann, RuleMode::Omaha);
  ann.Save("online-random-waiting");
  Await("Ann's turn", [&] { return ann.CanTap("FoldButton"); });
  Advance(1s);
  ann.Save("online-random-turn");
}

}  // namespace
}  // namespace Poker::Testing
