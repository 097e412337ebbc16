// The base of tests that play at an offline table of the whole game, by tapping as a player does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "support/AppTest.h"

namespace Poker::Testing {

class TableTest : public AppTest {
 public:
  static constexpr int kSeats = 6;
  static constexpr int kBuyIn = 500;
  // Long enough for every count and flight on the table to finish.
  static constexpr auto kSettleTime = 1600ms;

  using Move = std::function<void()>;

  void SetUp() override;

  static GamePlayScreenUIElement& screen();
  static Core::Game& game() { return *GameManager::instance->game(); }
  static int Stack(int seat = 0) { return game().GetPlayer(seat)->handAmount(); }
  // The path of an element of a seat's widget.
  static std::string At(int place, const std::string& name) { return "Player" + std::to_string(place) + "/" + name; }
  // The card faces in a container, each as its rank and its suit's image.
  std::vector<std::string> CardsIn(const std::string& path);

  // From the menu.
  void SitDown(RuleMode mode);
  // Through the pause screen, back to the menu.
  void Leave();
  // Sits through the advert that may follow a table.
  void CloseAdvert();

  bool IsMyTurn() { return ui.IsShown("FoldButton"); }
  void AwaitMyTurn();
  // Answers each of the player's turns with `move` until `done` holds.
  void PlayUntil(const std::function<bool()>& done, const Move& move, Seconds limit = 10min);
  // The same until the table is cleared after the hand.
  void PlayHand(const Move& move);

  void CheckOrCall();
  void Fold() { ui.Tap("FoldButton"); }
  // Bets the whole stack, with the raise control unless the turn offers the all-in button.
  void Shove();

  int handsPlayed = 0;

 private:
  Subscription _onGameOver;
};

}  // namespace Poker::Testing
