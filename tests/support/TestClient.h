// The real client on a panel without a window, and a player's eyes and fingers for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/Client.h"
#include "support/Screenshot.h"

namespace Poker::Testing {

class TestClient : public RealUi {
 public:
  // From the sign-in until the cover has faded and the advert networks are up.
  static constexpr auto kOpeningTime = 2s;

  // The boot scene loads with the next frame.
  void Start() { _client.emplace(panel); }
  // Forgets all that a process which ends would forget.
  void Quit();
  // The player is signed in and the remote configuration has arrived.
  static bool IsReady();

  Sdk::Bundle& sdk() { return _client->sdk(); }

  // Every text that is drawn now, covered or not, joined by spaces.
  std::string ScreenText();
  bool Shows(std::string_view text) { return ScreenText().find(text) != std::string::npos; }

  // The button with exactly this caption that a tap would reach, if any: a dialog's answer, for one.
  UI::Element* FindButton(std::string_view caption);
  // Fails the test when there is none.
  void TapButton(std::string_view caption);
  static void PressBack();

 private:
  std::optional<Client> _client;
};

}  // namespace Poker::Testing
