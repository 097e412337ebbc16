/*
 * Signs the device in to the backend in two steps, each started only when the one before succeeds,
 * and reports false at the first error. The account id received then takes precedence over the
 * shell's.
 */
#include "online/PrivateLobbyController.h"

#include "flow/AppShell.h"
#include "foundation/GameUtils.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/Backend.h"

namespace Poker {

std::string PrivateLobbyController::accountID() const {
  // The shell's account stands in until this class has its own. As `isSignedIn` relies on this
  // value, `Init` reports success at once, without contacting the backend, when the shell already
  // has an account.
  return _playerMatchMakerID.empty() ? _shell.accountID() : _playerMatchMakerID;
}

void PrivateLobbyController::Init(std::function<void(bool)> callback) {
  Log::Info("PrivateLobbyController init isDebugMode: {} initializedAndSignedIn {}", GameUtils::isDebugMode,
            initializedAndSignedIn());
  if (initializedAndSignedIn()) return callback(true);
  Log::Info("PrivateLobbyController init");
  Log::Info("PrivateLobbyController init isDebugMode:: {}", GameUtils::isDebugMode);

  // Guarded by the component's lifetime because the answer arrives later and writes to a member.
  const auto onSignedIn = lifetime().Guard([this, callback](const Sdk::BackendResult<std::string>& result) {
    if (result.error) return callback(false);
    Log::Info("signed in {}", result.value);
    _playerMatchMakerID = result.value;
    callback(true);
  });
  const Sdk::BackendOptions options{.environment = GameUtils::isDebugMode ? "development" : "production",
                                    .profile = GameUtils::GetDeviceID()};
  _backend.Initialize(options, lifetime().Guard([this, callback, onSignedIn](const auto& error) {
    if (error) return callback(false);
    _initialized = true;
    _backend.SignInAnonymously(onSignedIn);
  }));
}

}  // namespace Poker
