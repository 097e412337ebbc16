// Seeded random play, audited from the rows alone against a textbook reckoning of the pots.
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"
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

// Keeps the books of one hand.
class Ledger {
 public:
  explicit Ledger(const std::vector<int>& stacks) : _chipsBefore(std::accumulate(stacks.begin(), stacks.end(), 0)) {
    for (const int stack : stacks) _seats.push_back({.stack = stack});
  }

  void Record(const GameEventRow& row) {
    if (row.eventType == OpenCommunityCard) _board.push_back(row.cardId);
    if (row.eventType == FinishedRound) _pots = ReadPots(row.splitPot).value_or(PotsHolder{}).pots;
    if (row.eventType == DeclareWinners && !_owed) _owed = TextbookPayouts();
    if (row.eventType == GameOver) Close(ReadFinalStacks(row.splitPot).value());
    if (row.playerId == kNoSeat) return;

    Seat& seat = _seats.at(row.playerId);
    switch (row.eventType) {
      case SmallBlind:
      case BigBlind:
      case Call:
      case Raise:
      case AllIn:
        EXPECT_FALSE(seat.isOut || seat.isAllIn);
        EXPECT_GE(row.amount, 0);
        seat.putIn += row.amount;
        seat.isAllIn = row.newHandAmount == 0;
        return Move(seat, row, -row.amount);
      case SetTurn:
        EXPECT_FALSE(seat.isOut || seat.isAllIn);
        EXPECT_GE(row.amount, 0);
        return;
      case DeclareWinners:
        _paid[row.playerId] += row.amount;
        // A win names the winning hand; chips that nobody could win go back without one.
        (row.splitPot.empty() ? seat.handedBack : seat.won) += row.amount;
        return Move(seat, row, row.amount);
      case AddFunds:
        EXPECT_GE(row.newHandAmount, row.oldHandAmount);
        _chipsAdded += row.newHandAmount - row.oldHandAmount;
        return Move(seat, row, row.newHandAmount - row.oldHandAmount);
      case AddToHand:
        return seat.cards.push_back(row.cardId);
      case LeftGame:
      case Fold:
        seat.isOut = true;
        return;
      default:
        return;
    }
  }

 private:
  struct Seat {
    int stack = 0;
    int putIn = 0;
    int won = 0;
    int handedBack = 0;
    bool isAllIn = false;
    bool isOut = false;
    std::vector<int> cards;

    bool IsContending() const { return !isOut && !cards.empty(); }
  };

  static void Move(Seat& seat, const GameEventRow& row, int change) {
    EXPECT_EQ(row.oldHandAmount, seat.stack);
    seat.stack += change;
    EXPECT_EQ(row.newHandAmount, seat.stack);
    EXPECT_GE(seat.stack, 0);
  }

  Hand HandOf(const Seat& seat) const {
    EXPECT_EQ(seat.cards.size(), GameUtils::IsOmaha() ? 4 : 2);
    return GameUtils::IsOmaha() ? GetBestPossibleHand(GetCards(seat.cards), GetCards(_board))
                                : CalculateHand(GetSevenCards(seat.cards, _board));
  }

  // The chips form layers, cut at each all-in total. Each goes to the best hands among the seats that reach through it,
  // and one that no such seat is left for goes back to the seats that put it in.
  std::map<int, int> TextbookPayouts() const {
    std::set<int> cuts{std::ranges::max(_seats, {}, &Seat::putIn).putIn};
    for (const Seat& seat : _seats) {
      if (seat.isAllIn) cuts.insert(seat.putIn);
    }

    std::map<int, int> payouts;
    int floor = 0;
    for (const int cut : cuts) {
      int layer = 0;
      std::vector<PlayerHand> hands;
      for (int id = 0; const Seat& seat : _seats) {
        layer += std::clamp(seat.putIn, floor, cut) - floor;
        if (seat.IsContending() && (!seat.isAllIn || seat.putIn >= cut)) hands.push_back({id, HandOf(seat)});
        ++id;
      }
      const std::vector<PlayerHand> winners = FindWinners(hands);
      for (const PlayerHand& winner : winners) payouts[winner.id] += layer / static_cast<int>(winners.size());
      for (int id = 0; const Seat& seat : _seats) {
        if (hands.empty()) payouts[id] += std::clamp(seat.putIn, floor, cut) - floor;
        ++id;
      }
      floor = cut;
    }
    return payouts;
  }

  void Close(const std::vector<FinalStack>& stacks) {
    EXPECT_EQ(_board.size(), 5);
    for (const auto& [id, stack] : stacks) {
      EXPECT_EQ(_paid[id], _owed.value()[id]) << "seat " << id;
      EXPECT_EQ(stack, _seats.at(id).stack) << "seat " << id;
    }
    ExpectEveryChipKept(stacks);
    ExpectEveryWinMatched();
  }

  // Departed seats keep their stacks, so the table holds what it held, and what was added, less the odd chips of split
  // pots.
  void ExpectEveryChipKept(const std::vector<FinalStack>& stacks) const {
    int oddChips = 0;
    for (const Pot& pot : _pots) {
      std::vector<PlayerHand> hands;
      for (const int id : pot.eligibilePlayerIds) hands.push_back({id, HandOf(_seats.at(id))});
      if (!hands.empty()) oddChips += pot.amount % static_cast<int>(FindWinners(hands).size());
    }
    const int chipsAfter = std::accumulate(stacks.begin(), stacks.end(), 0,
                                           [](int sum, const FinalStack& seat) { return sum + seat.handAmount; });
    EXPECT_EQ(chipsAfter, _chipsBefore + _chipsAdded - oddChips) << "Chips were made or lost";
  }

  // A seat that can still bet has put in as much as every seat that can still win, and nobody wins more than the pots
  // that it may win hold, or is handed back more than it put in.
  void ExpectEveryWinMatched() const {
    for (int id = 0; const Seat& seat : _seats) {
      for (int other = 0; const Seat& rival : _seats) {
        if (seat.IsContending() && !seat.isAllIn && rival.IsContending()) {
          EXPECT_GE(seat.putIn, rival.putIn) << "Seat " << id << " never matched seat " << other;
        }
        ++other;
      }
      int claimable = 0;
      for (const Pot& pot : _pots) {
        if (std::ranges::find(pot.eligibilePlayerIds, id) != pot.eligibilePlayerIds.end()) claimable += pot.amount;
      }
      EXPECT_LE(seat.won, claimable) << "Seat " << id << " won chips that it could not win";
      EXPECT_LE(seat.handedBack, seat.putIn) << "Seat " << id << " was handed back chips that it never put in";
      ++id;
    }
  }

  std::vector<Seat> _seats;
  std::vector<int> _board;
  std::vector<Pot> _pots;  // As the last round end showed them.
  std::map<int, int> _paid;
  std::optional<std::map<int, int>> _owed;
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
