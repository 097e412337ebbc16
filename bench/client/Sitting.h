// The real client in its window, signed in to a poker-services of its own, with a player who taps. Needs no display or
// sound card: SDL's dummy drivers stand in for them, and the drawing is in software.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/Client.h"
#include "foundation/GameModes.h"
#include "platform/device/Window.h"
#include "platform/ui/DrawList.h"
#include "support/ServicesProcess.h"
#include "support/UiDriver.h"

namespace Poker::Bench {

// What a client starts in: the services, and the data of a player who has answered the consent form.
class Surroundings {
 public:
  Surroundings();
  ~Surroundings();

 private:
  Testing::ServicesProcess _services;
  Testing::TempFolder _data;
};

class Sitting {
 public:
  static constexpr Duration kFrame = Duration(1s) / 60;

  // How far a frame goes: to its layout, to its draw list where the picture changed, or as the window runs it, to
  // the pixels on the window by the software rasteriser where they changed.
  enum class Output { Layout, DrawList, Pixels };

  // Returns at the menu.
  Sitting();

  Testing::UiDriver& ui() { return _ui; }
  int handsPlayed() const { return _handsPlayed; }

  // Runs a frame, with the tap that `AimAt` asked for. Gives the processor time that it took.
  Seconds Frame(Output output, Duration length = kFrame);
  // Lets an animation or a delay end.
  void Settle();

  // The next frame taps the button. False when it is out of reach.
  bool AimAt(UI::Element& button);
  bool AimAt(std::string_view name);
  // Mostly at check or call; now and then at fold, or at raise and its confirmation.
  void AimAtNextMove();

  void SitDown(RuleMode mode);
  // Back to the menu, past the advert.
  void Leave();

 private:
  void CloseAdvert();

  Surroundings _surroundings;
  Device::Window _window{"Poker"};
  Client _client{_window.panel()};
  Testing::UiDriver _ui{_window.panel()};
  UI::DrawList _drawList;
  std::optional<UI::Vec2> _tap;
  int _moves = 0;
  int _handsPlayed = 0;
  Subscriptions _events;
};

}  // namespace Poker::Bench
