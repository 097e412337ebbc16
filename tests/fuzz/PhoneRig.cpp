/*
 * Launches the game once and then takes it to a table and back for each input. Since the same game
 * serves them all, GoToTable sets the randomness and the coins anew, and ReturnToMenu has to
 * follow before the next trip.
 */
#include "fuzz/PhoneRig.h"

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "fuzz/TableRig.h"
#include "platform/runtime/Random.h"
#include "screens/shell/PokerUIElementsController.h"
#include "toolkit/DialogBox.h"

namespace Poker::Fuzzing {

PhoneRig::PhoneRig() {
  longestFrame = 1s;
  // Patched before the launch, so the game starts up with this setting.
  services.PatchRemoteConfig(R"({"adsConfig": {"showAdsInIos": false}})");
  Launch();
}

void PhoneRig::GoToTable(Way way, RuleMode rule) {
  // The same seed each time keeps an input's draws from depending on how many were made before it.
  Random::SeedAll(1);
  PlayerPreference::setCoins(10 * TableRig::kBuyIn);
  Facade::pokerUIElementsController()->SubscribeAllGameEvents();
  GameManager& flow = *GameManager::instance;
  switch (way) {
    case Way::RandomTable:
      return flow.PlayOnlineRandom(TableRig::kSmallBlind, TableRig::kBuyIn, rule);
    case Way::JoinRoom:
      return flow.JoinOnlinePrivate(TableRig::kRoomCode);
    case Way::CreateRoom:
      return flow.CreateOnlinePrivate(TableRig::kSmallBlind, TableRig::kBuyIn, rule);
  }
}

void PhoneRig::TapIfPossible(const std::string& path) {
  if (ui.IsShown(path) && ui.CanTap(path)) ui.Tap(path);
}

void PhoneRig::ReturnToMenu() {
  DialogBox::ForceHideDialogBoxWithoutCallback();
  Facade::pokerUIElementsController()->OnLeaveGame(true);
  Advance(2s);
  // The rig lives on, so the list of requests would otherwise grow with every input.
  hosting.requests.clear();
  // Checked here, a failure shows up with the input that has just ended.
  ExpectNoFailures();
}

}  // namespace Poker::Fuzzing
