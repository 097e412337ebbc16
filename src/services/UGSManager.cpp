/*
 * Runs the player's session with the backend: initialise, sign in, read the profile and the
 * balance, then fetch the configuration. Login keeps two callbacks, and the later steps answer
 * through them. The sign-in and the reads that follow it are guarded by _session, which
 * ForgetPlayer resets when the player changes. The coins live in PlayerPreference, and its update
 * event sends each new total to the backend while a player is signed in.
 */
#include "services/UGSManager.h"

#include <fmt/core.h>

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "foundation/Saturating.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ParseInt.h"
#include "services/ComputerProfile.h"
#include "services/DeviceServices.h"
#include "services/IAPController.h"
#include "services/PushNotificationController.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr int kNoAvatar = -1;
constexpr int kDebugCoins = 1000;
// Players of this version start afresh, once.
constexpr std::string_view kCleanUpVersion = "1.11";

constexpr auto kFetchDelay = 100ms;
constexpr auto kFetchToastLength = 5s;
constexpr auto kResumeOverlayDelay = 2s;

// "Ace|3#1234" is (Ace, 3).
std::pair<std::string, int> ParseProfileName(std::string_view profile) {
  // The tail goes first, so "Ace|3#1234" becomes "Ace|3" and the number is parsed without it. With
  // no '#' the whole text stays.
  profile = profile.substr(0, profile.find('#'));
  const size_t bar = profile.find('|');
  if (bar == std::string_view::npos) return {"", kNoAvatar};
  const std::string_view rest = profile.substr(bar + 1);
  // Reading stops at a second bar, so "Ace|3|9" still gives 3. When the number cannot be read, as
  // in "Ace|x", the name is given up as well and the profile counts as empty.
  const std::optional<int> avatar = ParseInt(rest.substr(0, rest.find('|')));
  if (!avatar) return {"", kNoAvatar};
  return {std::string(profile.substr(0, bar)), *avatar};
}

}  // namespace

UGSManager::UGSManager(Sdk::Backend& backend, IAPController& iapController,
                       PushNotificationController& pushNotificationController)
    : _backend(backend), _iapController(iapController), _pushNotificationController(pushNotificationController) {}

void UGSManager::OnEnable() {
  _mirrorsCoins = PlayerPreference::CoinsUpdated.Subscribe(this, &UGSManager::OnUpdatedFunds);
}

void UGSManager::OnDisable() { _mirrorsCoins.Reset(); }

void UGSManager::OnDestroy() {
  // This subscription is made in Login and outlasts a disable, unlike the coin mirror, so it is
  // dropped here.
  _tracksWalletMaximum.Reset();
  _session.Cancel();
}

void UGSManager::OnApplicationPause(bool paused) {
  if (paused) {
    SaveSyncedPlayerStats();
  } else if (std::exchange(_isTryingToLogin, false)) {
    // The flag is set by a successful sign-in and cleared here, so only the first resume after it
    // takes the overlay down.
    CallAfter(kResumeOverlayDelay, lifetime(), DialogBox::HideLoadingScreenWithoutCallback, TimeBase::Unscaled);
  }
}

// A window is closed with no pause before, and the cloud's older record would win at the next sign-in.
void UGSManager::OnApplicationQuit() { SaveSyncedPlayerStats(); }

Task UGSManager::Login(LoginCallback onLoginComplete, ResultCallback onFetchDataComplete) {
  _tracksWalletMaximum = PlayerPreference::CoinsUpdated.Subscribe(this, &UGSManager::OnFundsChanged);

  const std::string& version = Facade::themeSettings()->platformDataAndroid.version;
  Log::Info("UGS deletedVersionOneOne {0} deletedVersionOneOne {1}", version, PlayerPreference::deletedVersionOneOne());
  if (version == kCleanUpVersion && !PlayerPreference::deletedVersionOneOne()) {
    const bool initialized = co_await InitializeCore();
    Log::Info("UGS InitializeCore {0}", initialized);
    // The clean-up flag is still unset here, so the next Login tries again.
    if (!initialized) {
      onLoginComplete(false, "", 0);
      co_return;
    }
    PlayerPreference::setDeletedVersionOneOne(true);
    _backend.ClearSessionToken();
    // This must come before ContinueToLogin: it resets _session, which the new sign-in uses to
    // guard its answer.
    ForgetPlayer();
  }
  // Not awaited, so the end of Login's task says nothing about the sign-in; the callbacks do.
  ContinueToLogin(std::move(onLoginComplete), std::move(onFetchDataComplete));
}

Task UGSManager::ContinueToLogin(LoginCallback onLoginComplete, ResultCallback onFetchDataComplete) {
  DialogBox::ShowLoadingScreen("Logging in.");
  // Copied, not moved, because the parameter is still called below when initialising fails or the
  // player is already signed in.
  _onLoginComplete = onLoginComplete;
  _onFetchDataComplete = std::move(onFetchDataComplete);

  const bool initialized = co_await InitializeCore();
  if (!initialized) {
    Log::Error("UGS InitializeCore Failed");
    onLoginComplete(false, "", 0);
    DialogBox::HideLoadingScreenWithoutCallback();
  } else if (_isSignedIn) {
    // No fetch is started on this path, so onFetchDataComplete is not called.
    Log::Error("You are already logged in.");
    onLoginComplete(true, _accountID, coins());
    DialogBox::HideLoadingScreenWithoutCallback();
  } else {
    // After a successful sign-in the loading overlay stays up until FetchGameData has its answer.
    _backend.SignInAnonymously(_session.Guard([this](const Sdk::BackendResult<std::string>& player) {
      if (player.error) return OnSignInFailed(*player.error);
      OnSignInComplete(player.value);
      _isTryingToLogin = true;
    }));
  }
}

// Turns the backend's callback into a value to await. A standard exception thrown by Initialize
// goes through the same report, so the caller gets false instead of the exception.
Async<bool> UGSManager::InitializeCore() {
  const Completion<bool> initialized;
  const auto report = [initialized](const std::optional<Sdk::BackendError>& error) {
    if (error) Log::Error("UGS InitializeCore Error {0}", error->message);
    initialized.Resolve(!error);
  };
  try {
    const char* environment = GameUtils::isDebugMode ? "development" : "production";
    _backend.Initialize({.environment = environment, .profile = GameUtils::GetDeviceID()}, report);
  } catch (const std::exception& failure) {
    report(Sdk::BackendError{.message = failure.what()});
  }
  return initialized.async();
}

void UGSManager::OnSignInFailed(const Sdk::BackendError& error) {
  _isSignedIn = false;
  Log::Error("UGS Failed to Login. Code :{0}; Message: {1}", error.code, error.message);
  // Only an authentication failure ends the game, once its dialog is answered. Other kinds just
  // answer false, so the caller may try again.
  if (error.kind == Sdk::BackendError::Kind::Authentication) {
    DialogBox::ShowDialogBox("Alert", "Failed to connect to Services", "OK", false,
                             [](bool, bool) { Application::Quit(); });
  }
  DialogBox::HideLoadingScreenWithoutCallback();
  _onLoginComplete(false, "", 0);
}

void UGSManager::OnSignInComplete(const std::string& playerId) {
  // Must be set before the calls below, as GetPlayerDetail and GetFunds return without an answer
  // while it is false.
  _isSignedIn = true;
  _accountID = playerId;

  // A profile that could not be read must not pass for an empty one, or it would be given a new name.
  GetPlayerDetail([this](const std::string& name, int avatarID) { OnPlayerDetail(name, avatarID); },
                  [this] { _onLoginComplete(false, "", 0); });
  // The store starts only after the balance is in. A failed read still gets there, because
  // GetFunds then answers with the local coins. The balance has 64 bits and the local coins are an
  // int, hence the saturation.
  GetFunds(GameUtils::CONST_CURRENCY, [this](int64_t balance) {
    PlayerPreference::setCoins(Saturate(balance));
    _iapController.Init();
  });
  // Waits for neither the profile nor the balance, which is why the two login callbacks can come
  // in either order. Being tied to _session, it is dropped when the player is forgotten.
  CallAfter(
      kFetchDelay, _session, [this] { FetchGameData(); }, TimeBase::Unscaled);
}

void UGSManager::OnPlayerDetail(std::string name, int avatarID) {
  // A player is new when the profile has no avatar and no random name was given before; only then
  // are the name and avatar written to the backend. With the flag already set, an empty profile
  // gets a random name and avatar on the device alone. A profile "|3" keeps avatar 3 and gets a
  // random name.
  const bool isNewPlayer = avatarID == kNoAvatar && !PlayerPreference::RandomNameAssignedDuringSignup();
  if (avatarID == kNoAvatar) avatarID = RandomAvatarIndex();
  if (isNewPlayer || name.empty()) name = GetRandomPlayerName();
  if (isNewPlayer) {
    PlayerPreference::setRandomNameAssignedDuringSignup(true);
    SetPlayerDetail(name, avatarID);
  }
  PlayerPreference::setAvatarIndex(avatarID);
  PlayerPreference::setPlayerName(name);
  _onLoginComplete(true, _accountID, coins());
  _pushNotificationController.Init();
}

void UGSManager::FetchGameData() {
  DialogBox::ShowToastMessage("Fetching Game data...", kFetchToastLength);
  FetchGameConfig([this](bool success) {
    // The gate and the share text run after a failed fetch too, since their values come through
    // GetConfigData, which falls back on earlier or built-in ones. The overlay is taken down
    // before the gate can put up its dialog.
    SyncPlayerStats();
    _fetchedGameConfig = success;
    _onFetchDataComplete(success);
    DialogBox::ForceHideToastMessage();
    DialogBox::HideLoadingScreenWithoutCallback();
    ApplyVersionGate();
    StoreShareText();
  });
}

void UGSManager::GetPlayerDetail(std::function<void(const std::string&, int)> callback,
                                 std::function<void()> onFailure) {
  // Neither callback runs when no player is signed in; onFailure is for a failed read only.
  if (!_isSignedIn) return;
  _backend.GetPlayerName(_session.Guard([callback, onFailure](const Sdk::BackendResult<std::string>& profile) {
    if (!profile.error) {
      const auto [name, avatarIndex] = ParseProfileName(profile.value);
      callback(name, avatarIndex);
    } else if (onFailure) {
      onFailure();
    }
  }));
}

void UGSManager::SetPlayerDetail(const std::string& playerName, int guestAvatarId) {
  // Writes the form that ParseProfileName reads, such as "Ace|3".
  if (_isSignedIn && !playerName.empty()) _backend.SetPlayerName(fmt::format("{}|{}", playerName, guestAvatarId));
}

std::string UGSManager::GetRandomPlayerName() { return DeviceServices::GetRandomName(); }

void UGSManager::AddFriendAsync(const std::string& /*id*/, const ResultCallback& callback) {
  if (callback) callback(false);
}

int UGSManager::coins() { return PlayerPreference::coins(); }

void UGSManager::GetFunds(const std::string& currencyId, std::function<void(int64_t)> callback) {
  // Does not answer at all when signed out, so a caller that waits must check first, as
  // GetFundsAsync does.
  if (!_isSignedIn) return;
  _backend.GetBalances(_session.Guard([currencyId, callback](const Sdk::BackendResult<Sdk::Backend::Balances>& read) {
    if (read.error) {
      Log::Error("Caught exception at GetFunds: {}", read.error->message);
      return callback(coins());
    }
    const auto balance = read.value.find(currencyId);
    // A currency missing from the balances counts as 0, while a failed read gives the local coins.
    callback(balance != read.value.end() ? balance->second : 0);
  }));
}

Async<int64_t> UGSManager::GetFundsAsync(const std::string& currencyId) {
  const Completion<int64_t> funds;
  // GetFunds returns without calling back in this case, so the result is resolved once, with -1.
  if (!_isSignedIn) funds.Resolve(-1);
  GetFunds(currencyId, [funds](int64_t balance) { funds.Resolve(balance); });
  return funds.async();
}

void UGSManager::UpdateFunds(const std::string& currencyId) {
  // Sends the whole local total and not the difference, so a later call makes up for one skipped
  // while signed out.
  if (_isSignedIn) _backend.SetBalance(currencyId, coins());
}

void UGSManager::OnUpdatedFunds(int /*curAmount*/, int /*newAmount*/) { UpdateFunds(GameUtils::CONST_CURRENCY); }

void UGSManager::AddDebugCoins() { PlayerPreference::AddCoins(kDebugCoins); }

void UGSManager::SubtractDebugCoins() { PlayerPreference::AddCoins(-kDebugCoins); }

void UGSManager::SignOut(std::function<void()> onSignedOut) {
  _onSignedOut = std::move(onSignedOut);
  EndSession();
}

void UGSManager::DeleteAccount(std::function<void()> onComplete) {
  _onSignedOut = std::move(onComplete);
  _backend.DeleteAccount(_session.Guard([this](const std::optional<Sdk::BackendError>& error) {
    if (!error) return EndSession();
    // The caller's overlay cannot be cancelled, and the callback that would take it down never comes.
    DialogBox::HideLoadingScreenWithoutCallback();
  }));
}

void UGSManager::EndSession() {
  // Guarded by the component's lifetime and not by _session, because ForgetPlayer resets _session
  // on the next line and would drop this answer.
  _backend.SignOut(lifetime().Guard([this] { OnSignOut(); }));
  ForgetPlayer();
}

void UGSManager::ForgetPlayer() {
  _session.Reset();
  PlayerPreference::SignedOut();
  // The next player's statistics must be compared with the cloud again before
  // SaveSyncedPlayerStats may upload them.
  _syncedPlayerStats = false;
  _isSignedIn = false;
}

void UGSManager::OnSignOut() {
  // The member is emptied before the call, so the callback runs once and may itself store a new
  // one by signing out again.
  if (const auto onSignedOut = std::exchange(_onSignedOut, nullptr)) onSignedOut();
}

}  // namespace Poker
