// The real client, signed in and at the menu, with a player who taps what the test says and plays turns in one style.
#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "platform/runtime/ParseInt.h"
#include "platform/sdk/LocalConsent.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "services/UGSManager.h"
#include "support/PuppetViews.h"
#include "support/TestClient.h"
#include "support/puppet/Puppet.h"

namespace Poker::Testing {
namespace {

using nlohmann::json;

constexpr int kSeats = 6;
// Long enough for the server to have answered the last tap.
constexpr Duration kTimeBetweenTaps = 500ms;

// Commands from the test either act at once or set a play style. With a style set, AfterAdvance
// makes at most one tap after each advance, so a turn that needs two taps, raise and confirm, is
// spread over several advances. What the phone shows goes back to the test through Look.
class PhonePuppet final : public Puppet {
 public:
  PhonePuppet() {
    commands["look"] = [this](const json&) { return Look(); };
    commands["canTap"] = [this](const json& path) { return CanTap(path); };
    commands["hasButton"] = [this](const json& caption) { return _app.FindButton(std::string(caption)) != nullptr; };
    On("tap", [this](const std::string& path) {
      // An element scrolled out of its view has no visible bounds, and the tap would fail.
      _ui.ScrollIntoView(path);
      _ui.Tap(path);
    });
    On("tapButton", [this](const std::string& caption) { _app.TapButton(caption); });
    On("type", [this](const json& entry) {
      const std::string path = entry.at("path");
      _ui.ScrollIntoView(path);
      _ui.Type(path, std::string(entry.at("text")));
    });
    On("back", [](const json&) { TestClient::PressBack(); });
    On("pause", [](const json& paused) { Application::SetPaused(paused); });
    On("play", [this](const json& style) { _style = style; });
    On("coins", [](const json& coins) { PlayerPreference::setCoins(coins); });
    On("profile", [](const json& profile) {
      PlayerPreference::setPlayerName(std::string(profile.at("name")));
      PlayerPreference::setAvatarIndex(profile.at("avatar"));
      Facade::ugs()->SetPlayerDetail(PlayerPreference::playerName(), PlayerPreference::avatarIndex());
    });
    On("save", [this](const json& picture) {
      // The folder has to be set before Save, which is given just the name.
      screenshotFolder = std::string(picture.at("folder"));
      _app.Save(picture.at("name"));
    });
  }

 private:
  // Registers a command that has no result of its own: it answers null, and what went wrong
  // travels with the failures. The JSON argument converts to the parameter type of the given
  // action.
  void On(const std::string& name, const std::function<void(const json&)>& action) {
    commands[name] = [action](const json& argument) {
      action(argument);
      return nullptr;
    };
  }

  void Start() override {
    // Consent is recorded before the client starts, so that it is already there when the client
    // first looks.
    Sdk::LocalConsent::Record(true);
    _app.Start();
    // A failed sign-in is recorded but does not stop the puppet, so the message can still reach
    // the test.
    EXPECT_TRUE(AdvanceUntil(&TestClient::IsReady, 10s)) << "On screen: " << _app.ScreenText();
    Advance(TestClient::kOpeningTime);
  }

  void Stop() override { _app.Quit(); }

  // The order matters. An empty stack is refilled even outside the player's turn, and an open
  // raise is confirmed before anything else is considered. A style whose own button cannot be
  // tapped falls through to checking, calling or going all in, so that the turn does not stall.
  void AfterAdvance() override {
    if (_style == PlayStyle::Idle || Clock::Now(TimeBase::Unscaled) < _nextTap) return;
    if (TapFirstOf({"RefillHandPanel/AddCoins"}) || !Table().showingLocalPlayerControls()) return;
    if (TapFirstOf({"ConfirmRaiseButton"})) return;
    if (_style == PlayStyle::Folds && TapFirstOf({"FoldButton"})) return;
    // The flag takes the result of the tap, so a raise that was not possible is tried again on the
    // next turn. After a successful one the player checks or calls until the game-over event
    // clears the flag.
    if (_style == PlayStyle::Raises && !_hasRaised && (_hasRaised = TapFirstOf({"RaiseButton"}))) return;
    if (_style == PlayStyle::GoesAllIn && OpenRaiseAtItsHighest()) return;
    TapFirstOf({"CheckButton", "CallButton", "RaiseAllInButton"});
  }

  // Leaves the slider at its top and the raise open; once the pause between taps is over,
  // AfterAdvance finds ConfirmRaiseButton and taps it. False means that no raise was on offer.
  bool OpenRaiseAtItsHighest() {
    auto& slider = _ui.Get<UI::Slider>("RaiseSlider/RaiseSlider");
    if (!TapFirstOf({"RaiseButton"})) return false;
    slider.setValue(slider.highValue());
    return true;
  }

  // IsShown comes first because it answers false for a missing element, where the lookup in the
  // driver's CanTap would throw.
  bool CanTap(const std::string& path) { return _ui.IsShown(path) && _ui.CanTap(path); }

  bool TapFirstOf(std::initializer_list<std::string> paths) {
    const auto* const path = std::ranges::find_if(paths, [this](const auto& candidate) { return CanTap(candidate); });
    if (path == paths.end()) return false;
    _ui.Tap(*path);
    // Counted from after the tap, which itself steps two frames. A tap that ends at 1,020 ms
    // allows the next at 1,520 ms.
    _nextTap = Clock::Now(TimeBase::Unscaled) + kTimeBetweenTaps;
    return true;
  }

  static GamePlayScreenUIElement& Table() { return Facade::pokerUIElementsController()->gamePlayScreenUIElement(); }

  static SeatView Read(const UI::Element& widget) {
    // Text that does not parse as a number counts as a stack of 0.
    SeatView seat{.name = widget.Get<UI::Label>("playerName").text(),
                  .stack = ParseInt(widget.Get<UI::Label>("coins").text()).value_or(0)};
    for (const UI::Label* const rank : widget.Get("LocalPlayerHand").FindAll<UI::Label>("Rank")) {
      // Hidden rank labels are left out, so the number of cards here is the number that can be
      // read on the screen.
      if (rank->shown()) seat.cards.push_back(rank->text());
    }
    for (const auto& [name, mark] :
         {std::pair{"dealerIcon", "D"}, {"sbIcon", "SB"}, {"bbIcon", "BB"}, {"turnIndicator", "turn"}}) {
      if (widget.Get(name).shown()) seat.marks.emplace_back(mark);
    }
    if (widget.Get("BetPanelUXML").Get("panel").shown()) seat.marks.emplace_back("bet");
    return seat;
  }

  PhoneView Look() {
    PhoneView view{.text = _app.ScreenText(),
                   .screen = GameUtils::activeViewName,
                   .roomCode = GameUtils::roomCode,
                   .coins = PlayerPreference::coins(),
                   .seat = GameManager::instance->localId()};
    for (int seat = 0; seat < kSeats; ++seat) {
      const UIPlayerProfile* const widget = Table().GetUIPlayerProfile(seat);
      // A seat without a widget still gets an empty entry, which keeps the index equal to the seat
      // number.
      view.seats.push_back(widget != nullptr ? Read(widget->root()) : SeatView());
    }
    return view;
  }

  TestClient _app;
  // Refers into _app and so must be declared after it.
  UiDriver& _ui = _app.driver;
  PlayStyle _style = PlayStyle::Idle;
  Duration _nextTap{};
  bool _hasRaised = false;
  Subscription _onGameOver = GameManager::onGameOver.Subscribe([this](bool, int, bool) { _hasRaised = false; });
};

}  // namespace

std::unique_ptr<Puppet> Puppet::MakePhone() { return std::make_unique<PhonePuppet>(); }

}  // namespace Poker::Testing
