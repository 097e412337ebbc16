// Plays the whole game at random: taps, drags, types, presses back, pauses, resizes, loses the network or its table
// server, and restarts. Every few minutes it must find its way back to the menu as a player would, and the menu must
// still work.
#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Renderer.h"
#include "platform/runtime/Random.h"
#include "support/Remotes.h"
#include "support/TableTest.h"

namespace Poker::Testing {

class Monkey : public TableTest {
 public:
  void SetUp() override {}

  // Stops at the first failure, and then tells the last moves. A seed repeats its run, as far as the order of the
  // services' answers allows.
  void Roam(std::uint64_t seed, Seconds span);

 private:
  struct Target {
    std::string path;
    UI::Vec2 point;
  };
  struct Hosting {
    std::string name;
    std::string url;
    std::string token;
  };

  // ---- Monkey.cpp: the rounds
  void PrepareHostings(std::uint64_t seed);
  void StepTables();
  void BeginRound();
  void PlayRound(Seconds span);
  void ReturnToMenu();
  bool IsAtMenu();
  void StepTowardMenu();
  void Restart();
  void Draw();
  void Note(std::string move);

  // ---- MonkeyMoves.cpp
  void MakeMove();
  void TapTarget() { TapWithin(ui.root()); }
  void TapActionBar() { TapWithin(ui.Get("localPlayerControls")); }
  void TapWithin(const UI::Element& scope);
  void TapTargetTwice();
  void TapAnywhere();
  void HoldTarget();
  void Drag();
  void TurnWheel();
  void Type();
  void PressBack();
  void Pause();
  void Resize();
  void ToggleNetwork();
  void UpsetTables();
  void Wait();

  std::optional<Target> ChooseTarget(const UI::Element& scope);
  bool Shuns(const UI::Element& element);
  UI::Vec2 AnyPoint();
  bool OneIn(int chances) { return _random.Next(chances) == 0; }
  template <class Range>
  const auto& AnyOf(const Range& choices) {
    return choices[_random.Next(static_cast<int>(std::size(choices)))];
  }

  Random _random;
  // A monkey that stays keeps away from the exits, and so sees hands and tournaments to their end.
  bool _stays = false;
  std::map<std::string, int> _timesChosen;
  std::deque<std::string> _lastMoves;

  TempFolder _serverReports;
  std::unique_ptr<Channel> _tableListener;
  std::list<ServicesProcess> _hostingServices;
  std::vector<Hosting> _hostings;
  std::list<RemoteTable> _tables;
  Duration _nextLookForTables{};
  Subscription _eachFrame;

  Device::Renderer _renderer{app.resources};
  Device::Viewport _viewport{kDesktopWindow};
  UI::DrawList _drawList;
  Device::Frame _frame;
};

}  // namespace Poker::Testing
