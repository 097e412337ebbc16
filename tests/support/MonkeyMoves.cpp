/*
 * Makes the monkey's moves: MakeMove picks one by weight, and the weights follow the state of the
 * screen, the network and the tables. Pointer moves aim at an element from ChooseTarget or at a
 * point from AnyPoint. The choices draw on the one seeded _random, so an extra or a missing draw
 * changes the later moves of a seed.
 */
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "platform/net/Dns.h"
#include "platform/ui/ElementState.h"
#include "support/Monkey.h"

namespace Poker::Testing {
namespace {

// The text of control characters needs its length, 4, because it begins with a NUL and would
// otherwise be taken as empty.
const std::string kTexts[] = {"a",
                              "7",
                              "4821",
                              "Zoë",
                              "   ",
                              "good hand",
                              "<b><size=9999>x</color>",
                              "{} %s \\ \" ' # @",
                              "😀 שלום 漢字 e\u0301",
                              "\xff\xc3(\xed\xa0\x80",
                              std::string("\0\t\r\n", 4),
                              std::string(2000, 'W')};

constexpr UI::Key kKeys[] = {UI::Key::Backspace, UI::Key::Delete, UI::Key::Left, UI::Key::Right,
                             UI::Key::Home,      UI::Key::End,    UI::Key::Enter};

// A small window, a wide one, phones, a tablet and a sliver.
constexpr Device::PixelSize kScreens[] = {{225, 400},  {1280, 720}, kDesktopWindow,
                                          {540, 1170}, {768, 1024}, {225, 900}};

constexpr float kNotch = 90;

}  // namespace

void Monkey::MakeMove() {
  struct Move {
    void (Monkey::*make)();
    int weight;
  };
  // The weights are relative. A lost network or a frozen table raises the weight of its move from
  // 3 to 40, so that such a state does not last long.
  const Move moves[] = {{&Monkey::TapTarget, 400},
                        {&Monkey::TapActionBar, ui.IsShown("localPlayerControls") ? 400 : 0},
                        {&Monkey::TapTargetTwice, 50},
                        {&Monkey::TapAnywhere, 80},
                        {&Monkey::HoldTarget, 30},
                        {&Monkey::Drag, 100},
                        {&Monkey::TurnWheel, 20},
                        {&Monkey::Type, app.panel.focusedField() != nullptr ? 1500 : 5},
                        {&Monkey::PressBack, _stays ? 5 : 30},
                        {&Monkey::Pause, 10},
                        {&Monkey::Resize, 10},
                        {&Monkey::ToggleNetwork, Net::reachabilityOverride ? 40 : 3},
                        {&Monkey::Restart, _stays ? 0 : 1},
                        {&Monkey::UpsetTables, std::ranges::any_of(_tables, &Remote::isFrozen) ? 40 : 3},
                        {&Monkey::Wait, 300}};

  int pick = _random.Next(std::transform_reduce(std::begin(moves), std::end(moves), 0, std::plus(),
                                                [](const Move& move) { return move.weight; }));
  const Move* move = std::begin(moves);
  // Walks the list until pick falls within a weight. With the action bar hidden, a pick of 430
  // becomes 30 after TapTarget's 400, passes the 0 unchanged and stops at TapTargetTwice, as 30 <
  // 50. A pick below the sum cannot run past the end, and a weight of 0 is never chosen.
  for (; pick >= move->weight; ++move) pick -= move->weight;
  (this->*move->make)();
}

void Monkey::TapWithin(const UI::Element& scope) {
  const std::optional<Target> target = ChooseTarget(scope);
  if (!target) return Wait();
  Note("tap " + target->path);
  ui.TapAt(target->point);
}

// Two taps within one frame, on one target or on two, as when a frame was slow.
void Monkey::TapTargetTwice() {
  const std::optional<Target> first = ChooseTarget(ui.root());
  const std::optional<Target> second = OneIn(2) ? first : ChooseTarget(ui.root());
  if (!first || !second) return Wait();
  Note(fmt::format("tap {} and at once {}", first->path, second->path));
  // Both points were chosen beforehand, so the second tap lands where its target was, even if the
  // first has changed the screen.
  for (const UI::Vec2 point : {first->point, second->point}) {
    app.panel.PointerDown(point);
    app.panel.PointerUp(point);
  }
  Step();
}

void Monkey::TapAnywhere() {
  const UI::Vec2 point = AnyPoint();
  const UI::Element* const hit = app.panel.Pick(point);
  if (hit == nullptr || Shuns(*hit)) return;
  Note("tap by chance " + UiDriver::Describe(*hit));
  ui.TapAt(point);
}

// The game moves on under the finger.
void Monkey::HoldTarget() {
  const std::optional<Target> target = ChooseTarget(ui.root());
  if (!target) return;
  Note("hold " + target->path);
  app.panel.PointerDown(target->point);
  OneIn(5) ? PressBack() : Wait();
  Note("let go");
  app.panel.PointerUp(target->point);
  Step();
}

// Starts on a target half of the time, and at any point otherwise or when no target is found. The
// end is spread from -0.2 to 1.2 of the panel's size: for a width of 1000, from -200 to 1200.
void Monkey::Drag() {
  const std::optional<Target> target = OneIn(2) ? ChooseTarget(ui.root()) : std::nullopt;
  const UI::Vec2 from = target ? target->point : AnyPoint();
  // A drag may end outside the window.
  const UI::Vec2 to = AnyPoint() * 1.4F - app.panel.size() * 0.2F;
  Note(fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
  OneIn(2) ? ui.Drag(from, to, 50ms) : ui.Fling(from, to, 50ms);
}

void Monkey::TurnWheel() {
  Note("turn the wheel");
  const UI::Vec2 point = AnyPoint();
  app.panel.Wheel(point, static_cast<float>(_random.Range(-1000, 1000)));
  Step();
}

void Monkey::Type() {
  if (OneIn(2)) {
    const UI::Key key = AnyOf(kKeys);
    Note(fmt::format("press key {}", static_cast<int>(key)));
    return ui.Press(key);
  }
  const std::string& text = AnyOf(kTexts);
  // Notes the place in kTexts and not the text, which may be 2000 letters long or not printable.
  // The subtraction works because AnyOf returns a reference into the array.
  Note(fmt::format("type text {}", &text - kTexts));
  app.panel.Type(text);
  Step();
}

void Monkey::PressBack() {
  Note("press back");
  TestClient::PressBack();
}

// A minimised window runs on. A phone stops the program, and its next frame is a very long one.
void Monkey::Pause() {
  Note("pause");
  app.panel.PointerCancel();
  Application::SetPaused(true);
  OneIn(2) ? Wait() : Step(ToDuration(Seconds(_random.Range(0, 45))));
  Application::SetPaused(false);
  if (OneIn(4)) Application::onLowMemory.Raise();
  Step();
}

void Monkey::Resize() {
  // Draw hands _viewport to the renderer, so it has to change together with the panel's size.
  _viewport = Device::Viewport(AnyOf(kScreens));
  Note(fmt::format("resize to {}x{}", _viewport.screen().width, _viewport.screen().height));
  app.panel.setSize(_viewport.canvasSize());
  app.panel.setSafeArea(OneIn(3) ? UI::Edges{.top = kNotch, .bottom = kNotch / 2} : UI::Edges{});
  Step();
}

void Monkey::ToggleNetwork() {
  // What counts, here and in MakeMove, is whether an override is set and not its value: it is
  // false while the network is lost, and absent otherwise.
  Net::reachabilityOverride = Net::reachabilityOverride ? std::nullopt : std::optional(false);
  Note(Net::reachabilityOverride ? "lose the network" : "regain the network");
}

void Monkey::UpsetTables() {
  // Each server gets its own draw: one in ten is killed, and the others change between frozen and
  // thawed. Nothing is removed while the list is walked; StepTables drops the servers that no
  // longer run.
  for (Remote& table : _tables) {
    if (OneIn(10)) {
      Note("kill a table server");
      table.Kill();
    } else {
      table.isFrozen = !table.isFrozen;
      Note(table.isFrozen ? "freeze a table server" : "thaw a table server");
    }
  }
}

// Mostly within a transition; now and then past a time-out.
void Monkey::Wait() {
  const Seconds longest = OneIn(40) ? 40s : OneIn(_stays ? 2 : 4) ? 3s : 400ms;
  const Seconds span = longest * _random.NextDouble();
  Note(fmt::format("wait {:.2f} s", span.count()));
  Advance(span);
}

// Something that listens to events and is in reach. Of two, the one chosen less often so far.
std::optional<Monkey::Target> Monkey::ChooseTarget(const UI::Element& scope) {
  std::vector<UI::Element*> listeners = scope.FindAll();
  // Shuns comes last because it may draw from _random: asked about hidden elements too, it would
  // shift the whole sequence of a seed.
  std::erase_if(listeners, [this](const UI::Element* element) {
    return element->state().handlers.empty() || !element->shown() || Shuns(*element);
  });
  // Without the shuffle, the first two in reach would be the candidates each time, and later
  // elements would never get a turn.
  std::shuffle(listeners.begin(), listeners.end(), _random);

  std::vector<Target> targets;
  for (auto element = listeners.begin(); element != listeners.end() && targets.size() < 2; ++element) {
    if (const auto point = ui.FindTapPoint(**element)) targets.push_back({UiDriver::Describe(**element), *point});
  }
  if (targets.empty()) return std::nullopt;
  // A path not met before counts as 0, so it wins over one chosen 7 times. On a tie min_element
  // gives the first, which is random after the shuffle.
  const Target& rarer =
      *std::ranges::min_element(targets, {}, [this](const Target& t) { return _timesChosen[t.path]; });
  ++_timesChosen[rarer.path];
  return rarer;
}

// Gives no fixed answer: for the back and chat buttons a staying monkey makes an exception one
// time in twenty, drawn anew with each call. The other two names are shunned without exception.
bool Monkey::Shuns(const UI::Element& element) {
  if (!_stays) return false;
  const std::string& name = element.name();
  if (name == "LeaveGameButton" || name == "cancel-button") return true;
  return (name == "BackButton" || name == "ChatButton") && !OneIn(20);
}

UI::Vec2 Monkey::AnyPoint() {
  const UI::Vec2 size = app.panel.size();
  return {static_cast<float>(_random.Range(0, size.x)), static_cast<float>(_random.Range(0, size.y))};
}

}  // namespace Poker::Testing
