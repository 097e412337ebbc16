/*
 * Plays the offline game through its screens as a user would: pick a mode, sit down, move, leave
 * and close an advert. `SetUp` launches the game and counts finished hands, which is how
 * `PlayHand` knows when to stop. The waits step the clock until a condition holds, and most print
 * the screen's text when it does not.
 */
#include "support/TableTest.h"

#include <map>

#include "foundation/Facade.h"
#include "screens/shell/PokerUIElementsController.h"

namespace Poker::Testing {

void TableTest::SetUp() {
  // Long waits take fewer steps this way: a second needs four frames instead of twenty when no
  // timer is due.
  longestFrame = 250ms;
  _onGameOver = GameManager::onGameOver.Subscribe([this](bool, int, bool) { ++handsPlayed; });
  Launch();
}

GamePlayScreenUIElement& TableTest::screen() { return Facade::pokerUIElementsController()->gamePlayScreenUIElement(); }

std::vector<std::string> TableTest::CardsIn(const std::string& path) {
  std::vector<std::string> cards;
  for (const UI::Element* card : ui.Get(path).FindAll("Card")) {
    // Gives the rank, a space and the name of the suit's background image.
    cards.push_back(card->Get<UI::Label>("Rank").text() + " " + card->Get("SuitSmall").resolvedStyle().backgroundImage);
  }
  return cards;
}

void TableTest::SitDown(RuleMode mode) {
  const std::map<RuleMode, std::string> tiles{{RuleMode::TexasHoldEm, "HoldemMode"},
                                              {RuleMode::Omaha, "OmahaMode"},
                                              {RuleMode::FoldOrAllIn, "AllinOrFoldMode"},
                                              {RuleMode::SitAndGo, "SitAndGoMode"}};
  const auto choose = [this](const std::string& path) {
    ui.ScrollIntoView(path);
    ui.Tap(path);
  };
  // When the play button is already shown, the mode panel is open and only the tile needs
  // choosing.
  if (!ui.IsShown("PlayOfflineButton")) {
    choose("PlayOfflineModeButton");
    Advance(2s);
  }
  choose("PlayOfflineSelectModePanelUXML/" + tiles.at(mode));
  Advance(1s);
  choose("PlayOfflineButton");
  ASSERT_TRUE(AdvanceUntil([] { return GameManager::instance->game() != nullptr; }, 5s)) << app.ScreenText();
  Advance(200ms);
}

void TableTest::Leave() {
  ui.Tap("GamePlayScreen/BackButton");
  Advance(200ms);
  ui.Tap("LeaveGameButton");
  ASSERT_TRUE(AdvanceUntil([this] { return app.FindButton("Quit") != nullptr; }, 2s)) << app.ScreenText();
  Advance(300ms);
  app.TapButton("Quit");
  ASSERT_TRUE(AdvanceUntil([] { return GameUtils::activeViewName == Views::MainMenu; }, 2s));
  CloseAdvert();
}

void TableTest::CloseAdvert() {
  Advance(2s);
  // No advert within two seconds is fine, and there is nothing to close.
  if (!ui.IsShown("DeclineButton")) return;
  // The button can be shown before it can be tapped.
  ASSERT_TRUE(AdvanceUntil([this] { return static_cast<bool>(ui.CanTap("DeclineButton")); }));
  ui.Tap("DeclineButton");
  Advance(2s);
}

void TableTest::AwaitMyTurn() {
  ASSERT_TRUE(AdvanceUntil([this] { return IsMyTurn(); }, 3min)) << app.ScreenText();
}

void TableTest::PlayUntil(const std::function<bool()>& done, const Move& move, Seconds limit) {
  const auto playOn = [&] {
    // A failure ends the wait at once, because a failed assertion inside `move` returns only from
    // `move`. Asking `done` first means no move is made once the goal is reached.
    if (done() || HasFailure()) return true;
    if (IsMyTurn()) move();
    return false;
  };
  ASSERT_TRUE(AdvanceUntil(playOn, limit)) << app.ScreenText();
}

void TableTest::PlayHand(const Move& move) {
  // `before` is fixed when the lambda is made: with 2 hands played, it waits for the third to end.
  PlayUntil([this, before = handsPlayed] { return handsPlayed > before; }, move);
}

void TableTest::CheckOrCall() {
  // With neither a check nor a call on offer, going all in is the move left.
  ui.Tap(ui.IsShown("CheckButton") ? "CheckButton" : ui.IsShown("CallButton") ? "CallButton" : "RaiseAllInButton");
}

void TableTest::Shove() {
  if (ui.IsShown("RaiseAllInButton")) {
    ui.Tap("RaiseAllInButton");
  } else if (ui.IsShown("RaiseButton")) {
    ui.Tap("RaiseButton");
    auto& slider = ui.Get<UI::Slider>("RaiseSlider");
    // The top of the slider is the largest raise it offers.
    ui.Slide(slider, slider.highValue());
    ui.Tap("ConfirmRaiseButton");
  } else {
    // No raise is on offer, so the most it can do is match the bet.
    CheckOrCall();
  }
}

}  // namespace Poker::Testing
