/*
 * Drives a poker table on the stepped clock and records each event row that the game emits, both
 * as data and as timed text. Open builds the game around a recording callback, Deal seats the
 * players and starts a hand, and Play and Await let time pass until the table wants an action or
 * emits a row. Open has to come first, because the other steps use `game` without checking it. The
 * recorded rows reach back to the latest Open.
 */
#include "table/TableTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Poker::Core {
namespace {

constexpr auto kPatience = 10min;

// A value of -1 marks a field as unset and leaves it out. The stack and bet pairs appear as soon
// as one side is set, so an old stack of -1 with a new one of 490 reads "stack=-1>490".
std::string Describe(const GameEventRow& row) {
  std::string text = EnumName(row.eventType);
  if (row.playerId != -1) text += fmt::format(" seat={}", row.playerId);
  if (row.cardId != -1) text += fmt::format(" card={}", row.cardId);
  if (row.amount != -1) text += fmt::format(" amount={}", row.amount);
  if (row.oldHandAmount != -1 || row.newHandAmount != -1) {
    text += fmt::format(" stack={}>{}", row.oldHandAmount, row.newHandAmount);
  }
  if (row.oldBetAmount != -1 || row.newBetAmount != -1) {
    text += fmt::format(" bet={}>{}", row.oldBetAmount, row.newBetAmount);
  }
  if (row.canCheck) text += " check";
  if (row.canRaise) text += " raise";
  if (row.canCall) text += " call";
  return row.splitPot.empty() ? text : text + " " + row.splitPot;
}

}  // namespace

TableTest::TableTest() { longestFrame = 1s; }

// Open writes the mode and the rule into static state, which would otherwise outlive the test.
// `game` still exists while this body runs, since members are destroyed after it.
TableTest::~TableTest() { GameUtils::Reset(); }

std::vector<PlayerDetail> TableTest::People(const std::vector<int>& stacks) {
  std::vector<PlayerDetail> seats;
  for (const int stack : stacks) {
    const int id = static_cast<int>(seats.size());
    seats.push_back({.seatId = id,
                     .amount = stack,
                     .pName = fmt::format("P{}", id),
                     .ugsID = fmt::format("id{}", id),
                     .isActive = true});
  }
  return seats;
}

void TableTest::Open(RuleMode rule, std::string_view deck) {
  // Set before the game is built, so that its constructor already finds the mode and rule of this
  // table.
  GameUtils::selectedGameMode = GameMode::Offline;
  GameUtils::tableRule = {rule, kBuyIn, 5};
  rows.clear();
  timeline.clear();
  const auto record = [this, opened = Clock::Now()](const GameEventRow& row) {
    rows.push_back(row);
    timeline.push_back(fmt::format("{} {}", (Clock::Now() - opened) / 1ms, Describe(row)));
    // `onRow` is looked up for each row, so a test may set or change it after Open. The row is
    // already in `rows` by then.
    if (onRow) onRow(row);
  };
  game = std::make_unique<Game>(record, 5, 6, !deck.empty(), deck);
}

void TableTest::Deal(const std::vector<PlayerDetail>& seats) {
  // A Sit-and-Go is seated twice, and it is the second call that leaves the table with the stacks
  // given here.
  if (GameUtils::IsSitAndGo()) game->InitTable(seats);
  game->InitTable(seats);
  game->InitGame();
}

void TableTest::Deal(RuleMode rule, const std::vector<int>& stacks, std::string_view deck) {
  Open(rule, deck);
  Deal(People(stacks));
}

void TableTest::Play(const std::string& actions) {
  std::istringstream words(actions);
  for (std::string action; words >> action;) {
    // Words go to whichever seat has the turn, in order, so they name no seat. Nothing is awaited
    // after the last word. A word that is neither an action nor a number makes std::stoi throw.
    AwaitTurn();
    if (action == "check") {
      game->OnCheck();
    } else if (action == "call") {
      game->OnCall();
    } else if (action == "fold") {
      game->OnFold();
    } else if (action == "allin") {
      game->OnAllIn();
    } else {
      game->OnRaise(std::stoi(action));
    }
  }
}

TurnOptions TableTest::AwaitTurn() {
  if (!AdvanceUntil([this] { return game->openTurn().has_value(); })) throw std::runtime_error("No turn came");
  return *game->openTurn();
}

GameEventRow TableTest::Await(GameEvent eventType) {
  // Rows that are already recorded don't count: with 12 rows present, the search starts at index
  // 12. An index is kept rather than an iterator, because a growing vector may move its rows.
  const auto seen = std::ssize(rows);
  const auto next = [&] {
    return std::ranges::find(rows.begin() + seen, rows.end(), eventType, &GameEventRow::eventType);
  };
  if (!AdvanceUntil([&] { return next() != rows.end(); }, kPatience)) {
    throw std::runtime_error("No row came: " + EnumName(eventType));
  }
  return *next();
}

std::vector<GameEventRow> TableTest::RowsOf(GameEvent eventType) const {
  std::vector<GameEventRow> found;
  std::ranges::copy_if(rows, std::back_inserter(found), [=](const auto& row) { return row.eventType == eventType; });
  return found;
}

std::vector<std::string> TableTest::Described(GameEvent eventType) const {
  std::vector<std::string> texts;
  std::ranges::transform(RowsOf(eventType), std::back_inserter(texts), Describe);
  return texts;
}

std::vector<int> TableTest::Stacks() const {
  std::vector<int> stacks;
  std::ranges::transform(game->players(), std::back_inserter(stacks), &Player::handAmount);
  return stacks;
}

}  // namespace Poker::Core
