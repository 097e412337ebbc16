// A seat during the betting: its markers, turn ring, bet and action caption.
#include "foundation/SoundManager.h"
#include "screens/table/UIPlayerProfile.h"

namespace Poker {
namespace {

constexpr float kBlindVolume = 0.5F;
constexpr double kFullTurnDegrees = 360;
constexpr Seconds kRingPeriod = 1s;
constexpr Seconds kCaptionPopTime = 500ms;

// Hiding makes no sound, so a reset can clear the three markers silently.
void ToggleMarker(UI::Element& marker, bool show, AudioClips clip) {
  marker.setDisplayed(show);
  if (show) SoundManager::Play(clip);
}

}  // namespace

void UIPlayerProfile::ToggleDealerIcon(bool show) { ToggleMarker(_dealerIcon, show, AudioClips::ButtonTap); }

void UIPlayerProfile::ToggleSBIcon(bool show) { ToggleMarker(_sbIcon, show, AudioClips::ChipSound); }

void UIPlayerProfile::ToggleBBIcon(bool show) { ToggleMarker(_bbIcon, show, AudioClips::ChipSound); }

void UIPlayerProfile::ToggleTurnIndicator(bool show) {
  _turnIndicator.setDisplayed(show);
  _turnHighlight.setDisplayed(show);
  _root.EnableClass("seat--turn", show);

  // The ring spins only while it shows, so that a table at rest needs no redrawing.
  _ringSpin.Kill();
  // The old spin has been killed by now even when the ring is to show, so two calls in a row leave
  // one spin running, not two.
  if (!show) return;
  UI::Element& ring = _turnHighlight.Get("turnHighlightToTurn");
  // Both ends are the same orientation, -360 and 0 degrees, so the endless loop has no visible
  // jump. Linear easing keeps the speed even across the seam.
  _ringSpin = ring.Animate({.from = -kFullTurnDegrees,
                            .to = 0,
                            .duration = kRingPeriod,
                            .ease = Ease::Linear,
                            .loops = TweenOptions::kForever,
                            .onUpdate = [&ring](double angle) { ring.style().setRotate(static_cast<float>(angle)); }});
}

void UIPlayerProfile::OnAssignedSmallBlind(const PlacedBet& bet) {
  PostBlind(bet);
  ToggleSBIcon(true);
}

void UIPlayerProfile::OnAssignedBigBlind(const PlacedBet& bet) {
  PostBlind(bet);
  ToggleBBIcon(true);
}

// A blind is the first bet of its seat, so the bet counts up from 0 while the stack counts down by
// its own two amounts.
void UIPlayerProfile::PostBlind(const PlacedBet& bet) {
  _stack.Count(bet.oldHandAmount, bet.newHandAmount);
  ShowBetPanel(0, bet.amount, TableEffects::kCountTime);
  SoundManager::Play(AudioClips::CardDrop, kBlindVolume);
}

void UIPlayerProfile::OnSetTurn() {
  SoundManager::Play(AudioClips::ButtonClick);
  ToggleTurnIndicator(true);
  // The number of the last turn is wiped and hidden until the first tick of this one arrives.
  _turnTimer.setText({});
  _turnTimer.setVisible(false);
  if (_isLocalPlayer) SetLit(true);
}

void UIPlayerProfile::OnTimeTicked(std::uint8_t timer) {
  // The 8-bit value is promoted to int here and prints as a number, not as a character.
  _turnTimer.setText(std::to_string(timer));
  _turnTimer.setVisible(true);
}

void UIPlayerProfile::OnCall(const PlacedBet& bet) { ShowWager("Call", bet, 0); }

void UIPlayerProfile::OnRaised(const PlacedBet& bet) { ShowWager("Raise", bet, bet.oldBetAmount); }

void UIPlayerProfile::OnAllIn(const PlacedBet& bet) {
  // Makes HideActionLabel keep the caption until the next hand.
  _wentAllIn = true;
  ShowWager("All In", bet, bet.oldBetAmount);
}

// Shared by call, raise and all-in. `countBetFrom` is merely where the label starts counting; the
// bet ends at `newBetAmount` in each case. A wager that empties the stack is shown and heard as an
// all-in whatever it was called: a raise that takes the stack from 300 to 0 reads "All In".
void UIPlayerProfile::ShowWager(const std::string& action, const PlacedBet& bet, int countBetFrom) {
  const bool isWholeStack = bet.newHandAmount == 0;
  ShowActionLabel(isWholeStack ? "All In" : action);
  _stack.Count(bet.oldHandAmount, bet.newHandAmount);
  ShowBetPanel(countBetFrom, bet.newBetAmount, TableEffects::kCountTime);
  SoundManager::Play(isWholeStack ? AudioClips::AllIn : AudioClips::ChipSound);
}

void UIPlayerProfile::OnChecked() {
  _checked = true;
  ShowActionLabel("Check");
  SoundManager::Play(AudioClips::DoubleTap);
}

void UIPlayerProfile::OnFold() {
  // Online, a fold reported for a player who is not active is ignored altogether.
  if (GameUtils::isOnlineGame() && !_playerDetail.isActive) return;
  SoundManager::Play(AudioClips::Fold);
  // Besides the styling, the flag keeps the caption up, stops UpdateBestHand from bringing the
  // panel back, and tells OnDeclareWinner that returned chips are no win.
  SetFolded(true);
  ShowActionLabel("Fold");
  if (_isLocalPlayer) ToggleBestHandPanel(false);
}

void UIPlayerProfile::SetFolded(bool folded) {
  _folded = folded;
  _root.EnableClass("seat--folded", folded);
}

UIPlayerProfile& UIPlayerProfile::ShowBetPanel(int oldBet, int newBet, Seconds tweenTime) {
  // Holds the final amount from the start, while the label is still counting. If a bet going from
  // 20 to 60 is collected halfway, TakeBet still yields 60.
  _betAmount = newBet;
  _bet.Count(oldBet, newBet, tweenTime);
  // The panel pops in when it first appears; a later bet in the same round just changes the
  // number.
  if (!std::exchange(_showingBetpanel, true)) {
    _betPanel.setVisible(true);
    TableEffects::PopIn(_betPanel, tweenTime);
  }
  return *this;
}

// Leaves `_betAmount` alone, so whoever ends a bet has to zero it as well, as TakeBet and
// ResetProfileForNewGame do.
UIPlayerProfile& UIPlayerProfile::HideBetPanel() {
  _showingBetpanel = false;
  _betPanel.setVisible(false);
  return *this;
}

UI::Element* UIPlayerProfile::TakeBet() {
  if (!_playerDetail.isActive || _betAmount == 0) return nullptr;
  // Zeroing the amount in the same step means a second call finds nothing to collect and returns
  // null.
  auto& chips = _betPanel.Emplace<UI::Label>(std::to_string(std::exchange(_betAmount, 0)));
  // The copy takes over the style classes to look like the label it replaces, and its absolute
  // position keeps it from pushing the panel's layout about.
  for (const std::string& styleClass : BetTextElement().classes()) chips.AddClass(styleClass);
  chips.style().setPosition(UI::Position::Absolute);
  _bet.Clear();
  HideBetPanel();
  return &chips;
}

UIPlayerProfile& UIPlayerProfile::ShowActionLabel(const std::string& action) {
  if (!std::exchange(_showingActionPanel, true)) {
    _actionPanel.setVisible(true);
    TableEffects::PopIn(_actionPanel, kCaptionPopTime);
  }
  _actionText.setText(action);
  // Styling goes by the caption's text, so these words must match those of the callers. The prefix
  // test covers both spellings in use, "All In" from ShowWager and "All-In" from
  // GetBeautifiedAction.
  _actionText.EnableClass("seat-action-text--fold", action == "Fold")
      .EnableClass("seat-action-text--raise", action == "Raise")
      .EnableClass("seat-action-text--all-in", action.starts_with("All"));
  return *this;
}

UIPlayerProfile& UIPlayerProfile::HideActionLabel() {
  // Lowered even when the caption stays up, so the next caption pops in afresh.
  _showingActionPanel = false;
  if (!_folded && !_wentAllIn) _actionPanel.setVisible(false);
  return *this;
}

void UIPlayerProfile::UpdateLastAction(GameUtils::ActionStates stateLastAction) {
  // None leaves the present caption as it is.
  if (stateLastAction != GameUtils::ActionStates::None) ShowActionLabel(GetBeautifiedAction(stateLastAction));
}

std::string UIPlayerProfile::GetBeautifiedAction(GameUtils::ActionStates stateLastAction) {
  using enum GameUtils::ActionStates;
  switch (stateLastAction) {
    case Call:
      return "Call";
    case Check:
      return "Check";
    case Raise:
      return "Raise";
    case Fold:
      return "Fold";
    case AllIn:
      return "All-In";
    default:
      return "None";
  }
}

}  // namespace Poker
