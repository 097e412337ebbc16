/*
 * Decides at start-up whether to ask the player for a store rating, and carries the answer
 * through. The path runs from Rate through a connection check to one of two dialogs: players known
 * to enjoy the game get the request itself, others are first asked whether they do. Stored
 * preferences keep the answers between launches.
 */
#include "screens/shell/PokerUIElementsController.h"

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "screens/table/GameRulesScreenUIElement.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr int kLaunchesBetweenRequests = 5;
constexpr int kLaunchesUntilAskedAgain = 20;
constexpr auto kPauseBetweenDialogs = 1s;

// The first launch never counts. With n = 5 the launches 5, 10, 15 and so on pass.
bool IsEveryNthLaunch(int n) { return PlayerPreference::launchCount() > 1 && PlayerPreference::launchCount() % n == 0; }

const std::string& ProductName() { return Facade::themeSettings()->platformDataAndroid.gameTitle; }

}  // namespace

void PokerUIElementsController::Rate() {
  if (_gameRulesScreenUIElement.isVisible() || PlayerPreference::didRate()) return;
  // The question would take the place of a demand to update, or of an alert that quits.
  if (DialogBox::isShowingDialog()) return;
  // Lets a player who said no be asked again. After a no at launch 5, launches 10 and 15 stay
  // quiet; launch 20 clears the flag here and, being a multiple of 5 too, goes on to ask.
  if (IsEveryNthLaunch(kLaunchesUntilAskedAgain) && !PlayerPreference::enjoyingTheGame()) {
    PlayerPreference::setAskedOnceIfEnjoyingTheGame(false);
  }
  // The probe blocks, so it is made only on a launch that would ask.
  if (!IsEveryNthLaunch(kLaunchesBetweenRequests) || GameUtils::didShowRateUsDialog) return;
  GameUtils::CheckInternetConnection([this](bool connected) {
    if (!connected) return;
    GameUtils::didShowRateUsDialog = true;
    if (PlayerPreference::enjoyingTheGame()) {
      ShowRateUsRequestDialog();
    } else if (!PlayerPreference::askedOnceIfEnjoyingTheGame()) {
      AskIfEnjoyingTheGame();
    }
  });
}

void PokerUIElementsController::AskIfEnjoyingTheGame() {
  const auto onAnswer = [this](bool yes, bool cancelled) {
    // A cancelled question stores nothing, so it can come back at a later fifth launch.
    if (cancelled) return;
    PlayerPreference::setAskedOnceIfEnjoyingTheGame(true);
    PlayerPreference::setEnjoyingTheGame(yes);
    if (yes) After(kPauseBetweenDialogs, [this] { ShowRateUsRequestDialog(); });
  };
  DialogBox::ShowDialogBox(ProductName(), "Are you enjoying the game?", "Yes", "No", false, onAnswer);
}

void PokerUIElementsController::ShowRateUsRequestDialog() {
  DialogBox::ShowDialogBox(ProductName(), "If you enjoy playing the Game, please take a moment to Rate us, Thanks!",
                           "Rate", "Later", false, [this](bool rate, bool) {
                             if (rate) RateNow();
                           });
}

void PokerUIElementsController::RateNow() {
  GameUtils::CheckInternetConnection([](bool connected) {
    if (!connected) return;
    // Going to the store counts as having rated, and Rate then returns early.
    PlayerPreference::setDidRate(true);
    Facade::themeSettings()->platformDataAndroid.VisitStore();
  });
}

}  // namespace Poker
