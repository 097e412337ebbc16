// Strangers who ask for the same stakes and rule meet at one table, which computer players fill up.
#include <gmock/gmock.h>

#include "support/OnlineTest.h"

namespace Poker::Testing {
namespace {

// Runs one scenario for each of four rules. Two phones ask for a random table with the same rule,
// must land on one server under one room code, and then play hands there beside computer players.
// What the server dealt is compared with what the phones show, and the rule decides the number of
// cards and how Bob plays.
class RandomTableTest : public OnlineTest, public ::testing::WithParamInterface<RuleMode> {};

TEST_P(RandomTableTest, TwoStrangersPlayWithComputerPlayers) {
  RemotePhone& ann = AddPhone("Ann");
  RemotePhone& bob = AddPhone("Bob");
  JoinRandomTable(ann, GetParam());
  JoinRandomTable(bob, GetParam());
  ASSERT_EQ(tables.size(), 1);
  EXPECT_EQ(ann.Look().roomCode, bob.Look().roomCode);

  AwaitTurn();
  // Taken once and compared with both phones below, so the phones must be read while this hand is
  // still running.
  const TableView start = table().Look();
  EXPECT_EQ(start.rule, GetParam());
  // Two phones and four computer players fill six seats.
  EXPECT_EQ(std::ranges::count(start.seats, true, &SeatView::isComputer), 4);
  Advance(1s);
  for (RemotePhone* const phone : {&ann, &bob}) {
    const PhoneView view = phone->Look();
    // Omaha deals four cards to a player, the other rules two.
    EXPECT_EQ(view.seats.at(view.seat).cards.size(), GetParam() == RuleMode::Omaha ? 4 : 2);
    EXPECT_EQ(view.seats.at(view.seat).cards, start.seats.at(view.seat).cards);
  }

  ann.Play(PlayStyle::Folds);
  bob.Play(GetParam() == RuleMode::SitAndGo ? PlayStyle::Folds : PlayStyle::Calls);
  PlayHands(3, {&ann, &bob});
}

INSTANTIATE_TEST_SUITE_P(EachMode, RandomTableTest,
                         ::testing::Values(RuleMode::TexasHoldEm, RuleMode::Omaha, RuleMode::FoldOrAllIn,
                                           RuleMode::SitAndGo),
                         [](const auto& mode) { return EnumName(mode.param); });

}  // namespace
}  // namespace Poker::Testing
