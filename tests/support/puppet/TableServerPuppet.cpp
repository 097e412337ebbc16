// The table server's real scene, started by poker-services in place of the game.
#include <iostream>

#include "app/TableServer.h"
#include "flow/GameManager.h"
#include "online/NetworkController.h"
#include "screens/table/UICard.h"
#include "support/PuppetViews.h"
#include "support/puppet/Puppet.h"

namespace Poker::Testing {
namespace {

// Runs the server scene and lets the test look at the table as the server knows it, hands
// included. Hands are counted by watching the game's state after each advance.
class TableServerPuppet final : public Puppet {
 public:
  TableServerPuppet() {
    commands["look"] = [this](const auto&) { return Look(); };
  }

 private:
  void Start() override {
    const Async<bool> started = StartTableServer(scene());
    // A start that does not finish in time and one that finishes with false both end the puppet
    // here, before it connects to the test.
    if (!AdvanceUntil([&] { return started.isDone(); }) || !started.Get()) throw std::runtime_error("Cannot listen");
  }

  // Only now, so that a deployment that is ready is one that the test can step.
  void OnConnected() override {
    // std::endl flushes, so that whoever reads the output gets the port at once and not when a
    // buffer fills.
    std::cout << "listening " << NetworkController::instance->networkManager().transport()->localPort() << std::endl;
  }

  void AfterAdvance() override {
    const Core::Game* const game = GameManager::instance->game();
    // Counts the step into the countdown, not the countdown itself: a countdown that lasts over
    // ten advances adds one hand.
    const bool wasBetweenHands = _isBetweenHands;
    _isBetweenHands = game != nullptr && game->CurrentGameplayState() == Core::GameplayState::CountingDown;
    if (_isBetweenHands && !wasBetweenHands) ++_handsPlayed;
  }

  void Stop() override { StopTableServer(); }

  TableView Look() const {
    TableView view{.rule = GameUtils::tableRule.selectedRuleMode, .handsPlayed = _handsPlayed};
    if (const GameSession* const session = NetworkController::instance->gameSession()) {
      view.hasStarted = session->IfGameAlreadyStarted();
      view.accounts = static_cast<std::size_t>(session->playerObjectCount());
    }
    const Core::Game* const game = GameManager::instance->game();
    // Before there is a game, the view has just the rule, the count of hands and what the session
    // tells.
    if (game == nullptr) return view;
    view.phase = game->CurrentGameplayState();
    // -1 stands for no open turn, since 0 is a seat.
    view.turn = game->openTurn() ? game->currentTurnId() : -1;
    for (const Core::Player& player : game->players()) {
      const auto number = static_cast<std::size_t>(player.seatId());
      // Seats are placed by number, not by their order in the list: players on seats 0 and 3 give
      // four entries, with 1 and 2 left empty.
      view.seats.resize(std::max(view.seats.size(), number + 1));
      SeatView& seat = view.seats[number];
      // The entry exists by now but stays blank, so a player who has left looks like an empty
      // seat.
      if (player.completelyLeftTheGame) continue;
      seat = {.name = player.playerName, .stack = player.handAmount(), .isComputer = player.isAI()};
      for (const int id : player.cardsInHand()) seat.cards.push_back(UICard::GetRankInString(game->GetCard(id)->rank));
    }
    return view;
  }

  int _handsPlayed = 0;
  bool _isBetweenHands = false;
};

}  // namespace

std::unique_ptr<Puppet> Puppet::MakeTableServer() { return std::make_unique<TableServerPuppet>(); }

}  // namespace Poker::Testing
