// Seeded random play, audited from the rows alone against a textbook reckoning of the pots.
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"
#include "support/ChipAudit.h"
#include "table/GameJson.h"
#include "table/HandRanking.h"
#include "table/TableTest.h"

namespace Poker::Core {
namespace {

using enum GameEvent;
using Action = GameUtils::ActionStates;

constexpr int kTablesPerRule = 250;
constexpr int kHandsPerTable = 8;
constexpr auto kLongestHand = 2h;

// Keeps the books of one hand: the stacks, and the pots as a textbook reckons them.
class Ledger {
 public:
  explicit Ledger(const std::vector<int>& stacks)
      : _stacks(stacks), _chipsBefore(std::accumulate(stacks.begin(), stacks.end(), 0)) {}

  void Record(const GameEventRow& row) {
    if (row.eventType == DeclareWinners && !_owed) _owed = TextbookPayouts();
    if (row.playerId != kNoSeat) Book(row);
    _audit.Record(row);
    if (row.eventType == GameOver) Close(ReadFinalStacks(row.splitPot).value());
  }

 private:
  using Seat = Testing::ChipAudit::Seat;

  void Book(const GameEventRow& row) {
    int& stack = _stacks.at(row.playerId);
    const auto& seats = _audit.seats();
    const auto id = static_cast<std::size_t>(row.playerId);
    const bool isDone = id < seats.size() && (seats[id].isOut || seats[id].isAllIn);
    switch (row.eventType) {
      case SmallBlind:
      case BigBlind:
      case Call:
      case Raise:
      case AllIn:
        EXPECT_FALSE(isDone);
        EXPECT_GE(row.amount, 0);
        return Move(stack, row, -row.amount);
      case SetTurn:
        EXPECT_FALSE(isDone);
        EXPECT_GE(row.amount, 0);
        return;
      case DeclareWinners:
        _paid[row.playerId] += row.amount;
        return Move(stack, row, row.amount);
      case AddFunds:
        EXPECT_GE(row.newHandAmount, row.oldHandAmount);
        _chipsAdded += row.newHandAmount - row.oldHandAmount;
        return Move(stack, row, row.newHandAmount - row.oldHandAmount);
      default:
        return;
    }
  }

  static void Move(int& stack, const GameEventRow& row, int change) {
    EXPECT_EQ(row.oldHandAmount, stack);
    stack += change;
    EXPECT_EQ(row.newHandAmount, stack);
    EXPECT_GE(stack, 0);
  }

  // The chips form layers, cut at each all-in total. Each goes to the best hands among the seats that reach through it,
  // and one that no such seat is left for goes back to the seats that put it in.
  std::map<int, std::int64_t> TextbookPayouts() const {
    const auto& seats = _audit.seats();
    std::set<std::int64_t> cuts{std::ranges::max(seats, {}, &Seat::putIn).putIn};
    for (const Seat& seat : seats) {
      if (seat.isAllIn) cuts.insert(seat.putIn);
    }

    std::map<int, std::int64_t> payouts;
    std::int64_t floor = 0;
    for (const std::int64_t cut : cuts) {
      std::int64_t layer = 0;
      std::vector<PlayerHand> hands;
      for (int id = 0; const Seat& seat : seats) {
        layer += std::clamp(seat.putIn, floor, cut) - floor;
        if (seat.IsContending() && (!seat.isAllIn || seat.putIn >= cut)) hands.push_back({id, _audit.HandOf(seat)});
        ++id;
      }
      const std::vector<PlayerHand> winners = FindWinners(hands);
      for (const PlayerHand& winner : winners) payouts[winner.id] += layer / std::ssize(winners);
      for (int id = 0; const Seat& seat : seats) {
        if (hands.empty()) payouts[id] += std::clamp(seat.putIn, floor, cut) - floor;
        ++id;
      }
      floor = cut;
    }
    return payouts;
  }

  void Close(const std::vector<FinalStack>& stacks) {
    EXPECT_EQ(_audit.board().size(), 5);
    for (const auto& [id, stack] : stacks) {
      EXPECT_EQ(_paid[id], _owed.value()[id]) << "seat " << id;
      EXPECT_EQ(stack, _stacks.at(id)) << "seat " << id;
    }
    // Departed seats keep their stacks, so the table holds what it held and was given, less the odd chips of split
    // pots.
    const int chipsAfter = std::accumulate(stacks.begin(), stacks.end(), 0,
                                           [](int sum, const FinalStack& seat) { return sum + seat.handAmount; });
    EXPECT_EQ(chipsAfter, _chipsBefore + _chipsAdded - _audit.oddChips()) << "Chips were made or lost";
  }

  Testing::ChipAudit _audit;  // What must hold of every table, wherever its rows are heard.
  std::vector<int> _stacks;
  std::map<int, std::int64_t> _paid;
  std::optional<std::map<int, std::int64_t>> _owed;
  int _chipsBefore = 0;
  int _chipsAdded = 0;
};

class GameRandomPlayTest : public TableTest, public testing::WithParamInterface<RuleMode> {
 protected:
  // Returns the number of hands played.
  int PlayTable(int seed) {
    Random::SeedAll(seed);
    _rng = Random(seed);
    _hands = 0;
    _prizesPaid = false;
    _ledger.reset();
    Open(GetParam());
    onRow = [this](const GameEventRow& row) { Audit(row); };
    Deal(DrawSeats());

    _handStart = Clock::Now();
    while (_hands < kHandsPerTable && !game->gameIsPaused && !_prizesPaid && !HasFailure()) {
      EXPECT_LT(Clock::Now() - _handStart, kLongestHand) << "The hand never ends";
      FrameLoop::Step(FrameLoop::NextFrameLength(1s));
      Interfere();
    }
    return _hands;
  }

 private:
  bool OneIn(int odds) { return _rng.Next(odds) == 0; }

  std::vector<PlayerDetail> DrawSeats() {
    std::vector<int> stacks(_rng.Next(2, 7));
    for (int& stack : stacks) stack = OneIn(2) ? kBuyIn : _rng.Next(OneIn(2) ? 25 : 700);
    std::vector<PlayerDetail> seats = People(stacks);
    for (PlayerDetail& seat : seats) seat.isAI = OneIn(3);
    return seats;
  }

  void Audit(const GameEventRow& row) {
    if (row.eventType == AssignDealer) _ledger.emplace(Stacks());
    if (_ledger) _ledger->Record(row);
    if (row.eventType == SitAndGoComplete) _prizesPaid = true;
    if (row.eventType == GameOver) {
      _ledger.reset();
      _handStart = Clock::Now();
      ++_hands;
    }
    for (const Player& seat : game->players()) EXPECT_TRUE(seat.handAmount() >= 0 && seat.betAmount() >= 0);
  }

  void Interfere() {
    const int seatId = _rng.Next(game->GetPlayerCount());
    if (OneIn(300)) game->LeftTheGame(seatId);
    if (OneIn(60) && !GameUtils::IsSitAndGo()) game->AddFunds(seatId, OneIn(2) ? kBuyIn : _rng.Next(40));
    if (OneIn(20) && !_ledger && game->GetPlayer(seatId)->completelyLeftTheGame && !GameUtils::IsSitAndGo()) {
      game->SetPlayerAsDummy("late", seatId, "Late", 0);
    }

    const std::optional<TurnOptions> turn = game->openTurn();
    if (!turn || game->GetPlayer(turn->seatId)->isAI()) return;
    if (OneIn(50)) return Advance(32s);
    Act(*turn);
  }

  void Act(const TurnOptions& turn) {
    if (OneIn(8)) return game->OnFold();
    if (turn.Offers(Action::AllIn) && OneIn(10)) return game->OnAllIn();
    if (turn.canRaise && OneIn(4)) return game->OnRaise(std::min(turn.minBet + _rng.Next(60), turn.maxBet));
    if (turn.canCheck) return game->OnCheck();
    if (turn.canCall) return game->OnCall();
    EXPECT_TRUE(turn.Offers(Action::AllIn));
    game->OnAllIn();
  }

  Random _rng;
  std::optional<Ledger> _ledger;
  Duration _handStart{};
  int _hands = 0;
  bool _prizesPaid = false;
};

TEST_P(GameRandomPlayTest, EveryHandEndsAndPaysWhatTheTextbookSays) {
  int hands = 0;
  for (int seed = 0; seed < kTablesPerRule; ++seed) {
    hands += PlayTable(seed);
    ASSERT_FALSE(HasFailure()) << "Seed " << seed << ": " << testing::PrintToString(timeline);
  }
  EXPECT_GT(hands, kTablesPerRule);
}

INSTANTIATE_TEST_SUITE_P(Rules, GameRandomPlayTest,
                         testing::Values(RuleMode::TexasHoldEm, RuleMode::Omaha, RuleMode::FoldOrAllIn,
                                         RuleMode::SitAndGo),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace Poker::Core
