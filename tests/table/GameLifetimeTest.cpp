// A table can be ended at any moment. These tests are at their sharpest under the sanitizers.
#include "platform/runtime/Random.h"
#include "platform/runtime/Timer.h"
#include "table/TableTest.h"

namespace Poker::Core {
namespace {

// The first two end the table while it is still inside a call to a listener; with Dispose the
// object itself lives on. The third destroys it from outside, once the clock has stopped
// advancing.
enum class Ending { DestroyedInCallback, DisposedInCallback, DestroyedAtAWait };

class GameLifetimeTest : public TableTest, public testing::WithParamInterface<Ending> {
 protected:
  // Plays a hand and a bit with a rebuy, a leave and a time-out in it, and ends the table at its `lastCall`th call to a
  // listener. False when there were not that many.
  bool PlayUntilCall(RuleMode rule, int lastCall) {
    int calls = 0;
    const auto count = [&] {
      // Comparing for equality ends the table only once, while later calls are still counted, so a
      // call after the end shows up in the final comparison.
      if (++calls != lastCall) return;
      if (GetParam() == Ending::DestroyedInCallback) game.reset();
      if (GetParam() == Ending::DisposedInCallback) game->Dispose();
    };
    const auto ended = [&] { return calls >= lastCall; };
    const auto reach = [&](const std::function<bool()>& moment) {
      // The check for the end comes first, because the moment functions use the game, which may
      // already be destroyed.
      return AdvanceUntil([&] { return ended() || moment(); }, 70s) && !ended();
    };

    // The same seed makes each run send the same calls, so raising lastCall moves the end one call
    // further along the same hand.
    Random::SeedAll(1);
    Open(rule);
    onRow = [&](const GameEventRow&) { count(); };
    const Subscription onTick = game->onTimerTick.Subscribe([&](int, int) { count(); });
    std::vector<PlayerDetail> seats = People({500, 500, 500, 500});
    seats[1].isAI = seats[2].isAI = true;
    Deal(seats);
    if (reach([&] { return game->openTurn().has_value(); })) game->LeftTheGame(3);
    // Leaving can itself reach the chosen call and destroy the game, so this has to be checked
    // again before the game is used.
    if (!ended()) game->AddFunds(0, 10);
    // One turn is left to time out; after that each open turn is answered with an all-in, until a
    // new game starts.
    while (reach([&] { return game->openTurn() && RowsOf(GameEvent::Timeout).size() == 1; }) &&
           RowsOf(GameEvent::NewGame).empty()) {
      game->OnAllIn();
    }
    if (!ended()) return false;

    if (GetParam() == Ending::DestroyedAtAWait) {
      game.reset();
    } else {
      EXPECT_EQ(calls, lastCall);
    }
    EXPECT_FALSE(Timer::TimeUntilNext()) << "Something still waits after call " << lastCall;
    return true;
  }
};

TEST_P(GameLifetimeTest, NothingRunsAfterTheEnd) {
  for (const RuleMode rule : {RuleMode::TexasHoldEm, RuleMode::FoldOrAllIn, RuleMode::SitAndGo}) {
    int lastCall = 1;
    while (PlayUntilCall(rule, lastCall)) ++lastCall;
    // Guards against a hand that stops early, which would let the loop finish after testing almost
    // nothing.
    EXPECT_GT(lastCall, 60);
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, GameLifetimeTest,
                         testing::Values(Ending::DestroyedInCallback, Ending::DisposedInCallback,
                                         Ending::DestroyedAtAWait));

TEST_F(TableTest, ImmediateOperationsSurviveTheirTable) {
  // The lambdas capture the fixture, not a game, so each one acts on the table opened just before
  // it runs.
  const std::function<void()> operations[] = {
      [&] { game->SuspendTable(); },
      [&] { game->RestartGame(); },
      [&] { game->StarNewGameOnServer(); },
      [&] { game->StarttHiLoGame(); },
      [&] {
        // The first of the two listeners destroys the table while the second is still waiting to
        // be called.
        game->onPlayerInitialized.assign(2, [&] { game.reset(); });
        game->InitTable(People({500}));
      },
  };
  onRow = [this](const GameEventRow&) { game.reset(); };
  for (const auto& operation : operations) {
    Open(RuleMode::TexasHoldEm);
    game->InitTable(People({500, 500}));
    operation();
    EXPECT_EQ(game, nullptr);
    EXPECT_LE(rows.size(), 1);
  }
}

}  // namespace
}  // namespace Poker::Core
