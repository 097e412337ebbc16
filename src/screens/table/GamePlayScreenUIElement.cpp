/*
 * Builds the table screen, fills and empties its seats, and turns seat numbers into the widgets
 * that show them. Loading the layout collects the element pointers that the other methods use
 * without a check, so it has to come first. After that OnInitTable and OnStartGame prepare a
 * table, while CleanTable strips it for a redraw or the next game. Delayed table steps share one
 * cancellation source, so they can be dropped together; the banner has its own, tied to showing
 * and hiding the screen.
 */
#include "screens/table/GamePlayScreenUIElement.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/SoundManager.h"
#include "platform/runtime/Task.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/table/PauseScreenUIElement.h"
#include "services/AdsManager.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

// Places run from 0 to 5, matching the elements Player0 to Player5 in the layout.
constexpr int kPlaceCount = 6;
// The seat number of someone who only watches.
constexpr int kSpectatorSeat = 6;

constexpr Seconds kBannerDelay = 1s;
constexpr Seconds kViewerModeDelay = 1s;
constexpr Seconds kSpectatorPulseTime = 250ms;
constexpr double kSpectatorPulseScale = 1.05;
constexpr Seconds kChatPulseTime = 500ms;
constexpr double kChatPulseScale = 1.5;

// Swells `element` to `scale` and back; each way counts as one of the `loops`.
Tween Pulse(UI::Element& element, double scale, Seconds duration, Ease ease, int loops) {
  // An even number of loops ends at scale 1 again, an odd one at the swollen size.
  return element.Animate({.from = 1,
                          .to = scale,
                          .duration = duration,
                          .ease = ease,
                          .loops = loops,
                          .loopType = LoopType::Yoyo,
                          .timeBase = TimeBase::Unscaled,
                          .onUpdate = [&element](double value) { TableEffects::SetScale(element, value); }});
}

}  // namespace

GamePlayScreenUIElement::GamePlayScreenUIElement() : UIScreenElement(Views::GameScene) {}

void GamePlayScreenUIElement::OnChildrenLoaded() {
  Get("BackButton").OnClick([] { Facade::pokerUIElementsController()->TogglePauseScreen(true); });
  _chatButton = &Get("ChatButton");
  _chatButton->OnClick([] { Facade::pokerUIElementsController()->ToggleChatScreen(true); });

  _communityCardsElement = &Get("communityCards");
  _deckDummy = &Get("deck");
  // Looked up with Find because the layout may lack it; OnViewerMode tests the pointer before
  // using it.
  _spectatingModePanel = Find("SpectatingOverlay");
  _roomCodeLabel = &Get<UI::Label>("RoomCode");
  _tableNameLabelElement = &Get<UI::Label>("TableName");
  // Pushed in order of place, because SeatPlayer uses the place as an index.
  for (int place = 0; place < kPlaceCount; ++place) {
    _uiPlayerProfiles.push_back(std::make_unique<UIPlayerProfile>(Get(fmt::format("Player{}", place)), *this));
  }

  BindActionBar();
  BindPots();
  BindResults();
  // Has to follow the three Bind calls, since it touches the action bar, the pots and the reward
  // labels.
  CleanTable();
}

void GamePlayScreenUIElement::ShowScreen(std::function<void()> onComplete) {
  UIScreenElement::ShowScreen(std::move(onComplete));
  // Drops a wait left from an earlier showing, so that two of them cannot run side by side.
  _pendingBanner.Reset();
  if (_showingLocalPlayerControls) return;
  // The turn may come meanwhile, and the banner would cover its buttons.
  const auto showBanner = [this] {
    if (!_showingLocalPlayerControls) ToggleBanner(true);
  };
  CallAfter(kBannerDelay, _pendingBanner, showBanner, TimeBase::Unscaled);
}

void GamePlayScreenUIElement::HideScreen(std::function<void()> onComplete) {
  UIScreenElement::HideScreen(std::move(onComplete));
  // A banner still waiting must not come up over the screen that follows.
  _pendingBanner.Reset();
}

void GamePlayScreenUIElement::ToggleBanner(bool show) {
  AdsManager* ads = AdsManager::instance;
  if (ads == nullptr) return;
  if (show) {
    ads->ShowBanner();
  } else {
    ads->HideBanner();
  }
}

void GamePlayScreenUIElement::Later(Seconds delay, std::function<void()> step) {
  // CleanTable and OnInitTable reset this source, which drops every step that has not run yet.
  CallAfter(delay, _tableSteps, std::move(step), TimeBase::Unscaled);
}

UI::Vec2 GamePlayScreenUIElement::DeckPosition() const { return _deckDummy->LocalToWorld({}); }

// Seat numbers belong to the table, places to this player's view of it, so the number is
// translated first and the widget is then found by its place.
UIPlayerProfile* GamePlayScreenUIElement::GetUIPlayerProfile(int id) const {
  // Seen from most seats a spectator falls on place 0, and would pass for the local player.
  if (id == kSpectatorSeat) return nullptr;
  const int place = GameManager::instance->GetRelativeLocalId(id);
  const auto found = std::ranges::find(_uiPlayerProfiles, place, &UIPlayerProfile::id);
  return found != _uiPlayerProfiles.end() ? found->get() : nullptr;
}

UIPlayerProfile* GamePlayScreenUIElement::SeatPlayer(const Core::PlayerDetail& detail) {
  const int place = GameManager::instance->GetRelativeLocalId(detail.seatId);
  // The range check protects the index below; GetUIPlayerProfile needs none because it searches.
  if (detail.seatId == kSpectatorSeat || place < 0 || place >= kPlaceCount) return nullptr;
  return &_uiPlayerProfiles[static_cast<std::size_t>(place)]->UpdateProfile(detail, place);
}

void GamePlayScreenUIElement::OnInitTable() {
  _tableSteps.Reset();
  // Both flags last for the whole table. CleanTable leaves them alone, so a redraw in mid-game
  // does not forget that the prizes were paid.
  _sitAndGoSettled = false;
  _showingStayQuitDialog = false;
  _chatButton->setVisible(false);
  Facade::pokerUIElementsController()->pauseScreenUIElement().ToggleAddFundsButton(false);
  ResetPlayers();
  for (int place = 0; const auto& seat : _uiPlayerProfiles) {
    // Each widget gets a record with nothing but its own place as the seat number, which makes it
    // an empty seat.
    seat->UpdateProfile({.seatId = place}, place);
    ++place;
  }
}

void GamePlayScreenUIElement::OnStartGame(const std::vector<Core::PlayerDetail>& playerDetails, RuleMode rule) {
  OnRuleModeChanged(rule);
  _chatButton->setVisible(GameUtils::isOnlineGame());
  if (rule == RuleMode::SitAndGo) {
    Facade::pokerUIElementsController()->pauseScreenUIElement().ToggleShowRoomCode({}, false);
  }
  ShowToggleRoomCodeInScreen(false, {});
  DialogBox::HideLoadingScreenWithoutCallback();
  ToggleLocalPlayerControls(false);
  // Has to come before the players are seated, or it would wipe them again. Places not in the list
  // stay at their defaults.
  ResetPlayers();
  for (const Core::PlayerDetail& detail : playerDetails) SeatPlayer(detail);
}

void GamePlayScreenUIElement::ResetPlayers() {
  ResetAndHideTablePot();
  // The bar stays for as long as it holds the host's start button.
  if (_forceStartPrivateGameButton->style().visibility() != UI::Visibility::Visible) {
    _localPlayerControlsElement->setDisplayed(false);
    // Changed together with the display, because ShowScreen reads the flag to decide whether a
    // banner may come up.
    _showingLocalPlayerControls = false;
  }
  for (int place = 0; const auto& seat : _uiPlayerProfiles) seat->ResetPlayerToDefault(place++);
}

void GamePlayScreenUIElement::CleanTable() {
  // Cancelled before anything is cleared, so no late step can draw on the empty table.
  _tableSteps.Reset();
  TableEffects::StopChips(*this);
  ToggleSitAndGoRewardPanel(false);
  for (UI::Label* label : _sitAndGoRewardLabels) label->setDisplayed(false);
  ToggleAddFundsButton(false);
  ShowToggleRoomCodeInScreen(false, {});
  ClearBoard();
  ResetPlayers();
  _tableNameLabelElement->setText({});
}

void GamePlayScreenUIElement::OnRuleModeChanged(RuleMode mode) {
  std::string name = GameUtils::GetStylizedGameRule(mode);
  // The letter is taken as unsigned char because toupper is undefined for negative values, which a
  // plain char can hold.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
  _tableNameLabelElement->setText(std::move(name));
}

void GamePlayScreenUIElement::OnBuyInInChanged(int buyInAmount) {
  for (const auto& seat : _uiPlayerProfiles) seat->OnBuynInChanged(buyInAmount);
}

void GamePlayScreenUIElement::ShowToggleRoomCodeInScreen(bool show, const std::string& roomCode) {
  // The label becomes a child of the community cards' element, so the code stands where the board
  // will be dealt.
  _roomCodeLabel->MoveTo(*_communityCardsElement);
  _roomCodeLabel->setDisplayed(show);
  if (show) _roomCodeLabel->setText("Room Code\n" + roomCode);
}

void GamePlayScreenUIElement::OnViewerMode(bool isViewing) {
  // Not a step of the table: it has to outlast both the leave and the redraw that follow it.
  Schedule(kViewerModeDelay, [this, isViewing] {
    if (isViewing) DialogBox::HideLoadingScreenWithoutCallback();
    // Tested only after the loading screen is closed, so that happens even without a panel.
    if (_spectatingModePanel == nullptr) return;
    _spectatingModePanel->setDisplayed(isViewing);
    // The pulse never ends by itself. It is stopped when viewing ends, and also before a new one
    // starts, or two would set the same scale.
    _spectateToolKitAnim.Kill();
    if (isViewing) {
      _spectateToolKitAnim = Pulse(*_spectatingModePanel, kSpectatorPulseScale, kSpectatorPulseTime, Ease::InOutCirc,
                                   TweenOptions::kForever);
    }
  });
}

void GamePlayScreenUIElement::OnReceivedTextChat(int /*playerID*/, const std::string& /*message*/) {
  SoundManager::Play(AudioClips::ChatAlert);
  // Two loops make one swell and one return, so the button ends at its normal size.
  Pulse(*_chatButton, kChatPulseScale, kChatPulseTime, Ease::Linear, 2);
}

}  // namespace Poker
