// What the game flow needs of the app above it: a few things of the screens, and the player's account. Everything else
// reaches the screens as a table event. A table server, which has neither screens nor a player, only needs
// GetRandomAIProfile to do anything.
#pragma once

#include <span>
#include <string>

#include "foundation/AssetsCollection.h"

namespace Poker {

class AppShell {
 public:
  virtual ~AppShell() = default;

  // ---- Screens

  // Ends the table on the screens; it calls GameManager::OnManualDisconnect.
  virtual void OnLeaveGame(bool goToMainMenu) = 0;
  // The table screen's part in leaving: its viewer overlay goes off.
  virtual void OnManualDisconnect() = 0;
  // Empties every seat widget.
  virtual void OnResetPlayers() = 0;
  // Marks the widget of that seat as the local player's.
  virtual void AssignLocalPlayer(int seatId) = 0;
  // Marks the table's game as started.
  virtual void OnJoinedLate() = 0;
  virtual bool gameStarted() const = 0;

  // Wire (once) and unwire the handlers of the private host's start button. Unwiring also hides the button.
  virtual void SubscribeForceStartGameEvent() = 0;
  virtual void UnSubscribeForceStartGameEvent() = 0;

  // Its name is none of `namesAtTable`.
  virtual AIPlayerProfile GetRandomAIProfile(bool forOnline, std::span<const std::string> namesAtTable) = 0;

  // ---- The player's account, as kept by the services

  // Empty while nobody is signed in.
  virtual std::string accountID() const = 0;
  // Statistics: the local player won a pot or a prize; a hand ended.
  virtual void OnPotWon(int amount) = 0;
  virtual void OnPlayedGameStat() = 0;
};

}  // namespace Poker
