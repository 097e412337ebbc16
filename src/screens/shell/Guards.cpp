/*
 * Each check returns true without a word, or shows one message and returns false. The state is
 * asked for anew on every call, and nothing is kept between calls.
 */
#include "screens/shell/Guards.h"

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "online/NetworkController.h"
#include "online/PrivateLobbyController.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBox.h"

namespace Poker::Guards {
namespace {

constexpr auto kProbeTimeout = 10s;
constexpr const char* kNoConnection = "Please check your internet connection.";

}  // namespace

bool IsConnected(Probe probe, Notice notice) {
  // The callback writes to this local by reference, so it has to run before
  // CheckInternetConnection returns. Without an answer the result stays false.
  bool connected = false;
  GameUtils::CheckInternetConnection([&](bool answer) { connected = answer; }, kProbeTimeout,
                                     probe == Probe::Reachability);
  if (connected) return true;

  // Both kinds that replace the overlay take it down before their message appears; a plain Toast
  // leaves it alone.
  if (notice != Notice::Toast) DialogBox::HideLoadingScreenWithoutCallback();
  if (notice == Notice::AlertInPlaceOfOverlay) {
    DialogBox::ShowDialogBox("Alert", kNoConnection, "OK");
  } else {
    DialogBox::ShowToastMessage(kNoConnection);
  }
  return false;
}

bool IsConfigured() {
  if (Facade::ugs()->fetchedGameConfig()) return true;
  DialogBox::ShowToastMessage("Please wait for the game to load");
  return false;
}

bool IsLobbyReady() {
  const PrivateLobbyController* lobby = Facade::privateLobbyController();
  if (lobby == nullptr || !lobby->failedToDisconnectSuccessfully) return true;
  DialogBox::ShowToastMessage("Please wait while we reset connections.");
  return false;
}

bool CanAfford(std::int64_t coins) {
  // A balance equal to the price is enough: 500 coins afford a buy-in of 500.
  if (PlayerPreference::coins() >= coins) return true;
  DialogBox::ShowDialogBox("Alert", "You don't have enough Coins.", "OK");
  return false;
}

}  // namespace Poker::Guards
