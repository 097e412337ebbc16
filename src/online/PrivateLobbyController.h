// The lobby of private rooms. The screens test its two flags and listen to its two events, though nothing sets or
// raises them: a private room's lobby is the table session before its start.
#pragma once

#include <functional>
#include <string>

#include "foundation/GameModes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"

namespace Poker {

class AppShell;

namespace Sdk {
class Backend;
}

class PrivateLobbyController final : public Component {
 public:
  PrivateLobbyController(AppShell& shell, Sdk::Backend& backend) : _shell(shell), _backend(backend) {}

  static inline Event<int> onBuyInChanged;
  static inline Event<RuleMode> onRuleModeChanged;

  bool failedToDisconnectSuccessfully = false;
  bool gameAlreadyStartedInTheLobby = false;

  // Signs in to the game services as this device, unless that has been done, and says whether it worked.
  void Init(std::function<void(bool success)> callback);

  bool isSignedIn() const { return !accountID().empty(); }
  bool initialized() const { return _initialized || isSignedIn(); }
  bool initializedAndSignedIn() const { return initialized() && isSignedIn(); }
  // Empty while nobody is signed in.
  std::string accountID() const;

 private:
  AppShell& _shell;
  Sdk::Backend& _backend;
  bool _initialized = false;
  std::string _playerMatchMakerID;
};

}  // namespace Poker
