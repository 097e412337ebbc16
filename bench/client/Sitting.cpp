/*
 * Runs the client one frame at a time and measures the processor time of each. Aiming only stores
 * a tap point; the next frame takes it, presses and releases there, and then runs the rest of its
 * work. Settling, playing a move and closing the advert are all built from these two steps, so an
 * aim has no effect until a frame follows. Hands are counted by a subscription to the game-over
 * event.
 */
#include "Sitting.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "platform/net/Http.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/runtime/Random.h"
#include "platform/sdk/LocalConsent.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "support/TestClient.h"

namespace Poker::Bench {
namespace {

constexpr int kDeepWallet = 1'000'000;
constexpr auto kHttpPatience = 5s;

// Time that this thread spends on the processor: sleeping, waiting and the work of other threads
// do not count.
Seconds ThreadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

PokerUIElementsController& Shell() { return *Facade::pokerUIElementsController(); }

}  // namespace

// Has to run before SDL starts, which is why it is the first member of `Sitting`, ahead of the
// window. For the same reason its destructor runs after the client and the window are gone.
Surroundings::Surroundings() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  Settings::Get().dataDir = _data.path();
  Random::SeedAll(1);
  Sdk::LocalConsent::Record(true);
  PreferenceStore::UnloadShared();
}

Surroundings::~Surroundings() {
  PreferenceStore::UnloadShared();
  GameUtils::Reset();
}

Sitting::Sitting() {
  _events += GameManager::onGameOver.Subscribe([this](bool, int, bool) { ++_handsPlayed; });
  Settle();
  if (!Testing::TestClient::IsReady()) throw std::runtime_error("The client did not sign in");
  CloseAdvert();
}

Seconds Sitting::Frame(Output output, Duration length) {
  UI::Panel& panel = _window.panel();
  const Seconds start = ThreadTime();
  // Emptying `_tap` makes each aim good for one tap. The clock already runs, so the client's
  // response to the tap is part of the frame's time.
  if (const auto tap = std::exchange(_tap, std::nullopt)) {
    panel.PointerDown(*tap);
    panel.PointerUp(*tap);
  }
  if (output == Output::Pixels) {
    _window.RunFrame(length);
  } else {
    FrameLoop::Step(length);
    panel.Update();
    if (output == Output::DrawList && panel.needsRedraw()) panel.Paint(_drawList);
  }
  const Seconds taken = ThreadTime() - start;

  // Comes after the time is taken, so that waiting for requests is not in the figure.
  Net::Http::Finish(kHttpPatience);
  return taken;
}

void Sitting::Settle() {
  constexpr Duration kStep = 100ms;
  // Thirty layout frames of 100 ms make up the three seconds; a pending tap goes out with the
  // first.
  for (Duration left = 3s; left > 0s; left -= kStep) Frame(Output::Layout, kStep);
  Frame(Output::Pixels);
}

bool Sitting::AimAt(UI::Element& button) {
  if (button.shown() && button.enabledInHierarchy()) _tap = _ui.FindTapPoint(button);
  return _tap.has_value();
}

bool Sitting::AimAt(std::string_view name) {
  UI::Element* const button = _ui.root().Find(name);
  return button != nullptr && AimAt(*button);
}

void Sitting::AimAtNextMove() {
  const GamePlayScreenUIElement& table = Shell().gamePlayScreenUIElement();
  if (AimAt(table.Get("AddCoins")) || !table.showingLocalPlayerControls()) return;
  // Moves 0 to 3 wish to check, 4 to raise, 6 to fold; at 34 both tests hold and fold wins. A
  // confirmation counts as a move too.
  const char* const wish = _moves % 7 == 6 ? "FoldButton" : _moves % 5 == 4 ? "RaiseButton" : "CheckButton";
  // An open raise is confirmed before anything else. When the wish is out of reach, the later
  // names are the fallback.
  for (const char* name : {"ConfirmRaiseButton", wish, "CheckButton", "CallButton", "RaiseAllInButton"}) {
    if (!AimAt(table.Get(name))) continue;
    ++_moves;
    return;
  }
}

void Sitting::SitDown(RuleMode mode) {
  PlayerPreference::setCoins(kDeepWallet);
  if (!Shell().PlayOffline(mode)) throw std::runtime_error("The table was not set up");
}

void Sitting::Leave() {
  Shell().OnLeaveGame(true);
  CloseAdvert();
}

void Sitting::CloseAdvert() {
  // Settles first, as an advert may take a moment to show. A tap on the button is delivered by the
  // next round, and the loop ends once the button cannot be reached.
  do {
    Settle();
  } while (AimAt("DeclineButton"));
}

}  // namespace Poker::Bench
