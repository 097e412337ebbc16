// The conditions that the screens' actions depend on. Each answers whether the action may go ahead, and tells the
// player why not, so an action chains them in the order in which their messages matter.
#pragma once

#include <cstdint>

namespace Poker::Guards {

enum class Probe {
  Reachability,  // Only asks the device.
  Full,          // Blocks on a request to the backend.
};

// How the player is told that there is no connection.
enum class Notice {
  Toast,
  ToastInPlaceOfOverlay,
  AlertInPlaceOfOverlay,
};

bool IsConnected(Probe probe, Notice notice = Notice::Toast);
bool IsConfigured();
bool IsLobbyReady();
bool CanAfford(std::int64_t coins);

}  // namespace Poker::Guards
