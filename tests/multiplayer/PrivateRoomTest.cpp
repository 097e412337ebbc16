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
  EXPECT_FALSE(ann.CanTap("StartPrivateGameButton"));

  JoinRoom(bob, code);
  EXPECT_TRUE(ann.Shows("Bob") && bob.Shows("Ann"));
  EXPECT_FALSE(bob.CanTap("StartPrivateGameButton"));
  EXPECT_EQ(Deployments().at(0).at("tags").at(0), code + "#5#0");
  EXPECT_EQ(Deployments().at(0).at("sockets_usage"), 2);

  StartGame(ann);
  Advance(1s);
  for (RemotePhone* const phone : {&ann, &bob}) {
    const PhoneView view = phone->Look();
    EXPECT_THAT(view.seats.at(view.seat).cards, SizeIs(2));
    EXPECT_EQ(view.seats.at(view.seat).cards, table().Look().seats.at(view.seat).cards);
  }
  ann.Play(PlayStyle::Raises);
  bob.Play(PlayStyle::Calls);
  PlayHands(3, {&ann, &bob});
  EXPECT_EQ(ann.Look().coins + bob.Look().coins, 10000);
  EXPECT_THAT(table().Look().seats, ::testing::Each(Field(&SeatView::isComputer, false)));
}

}  // namespace
}  // namespace Poker::Testing
