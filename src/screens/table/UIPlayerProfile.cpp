/*
 * Fills and empties a seat. An occupant arrives through one of the UpdateProfile overloads, which
 * end in the one that sets the stack, and leaves through ResetPlayerToDefault, which also cancels
 * the delayed steps still due for them. The player record, the lit or dark photo and the
 * "seat--empty" class change together on the way. Clearing a hand is a separate step, so it can
 * also run between hands while the player stays seated.
 */
#include "screens/table/UIPlayerProfile.h"

#include <fmt/core.h>

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "foundation/SoundManager.h"
#include "foundation/ThemeSettings.h"
#include "platform/runtime/Task.h"
#include "screens/shell/Guards.h"
#include "screens/shell/Invitation.h"
#include "screens/shell/PokerUIElementsController.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

// OnAddToHand turns up one back for each hidden card and looks it up with at(), so there must be
// at least as many backs as an Omaha hand has cards.
constexpr int kCardBackCount = 4;
constexpr UI::Vec2 kCardBackSize{32, 50};
constexpr int kShownNameLength = 8;
constexpr UI::Color kDarkTint{0.1F, 0.1F, 0.1F, 1};
constexpr Seconds kInviteDebounce = 1s;

std::string RoomInvitation() {
  const std::string& product = Facade::themeSettings()->platformDataAndroid.gameTitle;
  return fmt::format(
      "Hi there!\nI want to play {} with you!\n Please download and install the game.\n{}\nAfter installing the game, "
      "tap on Play with Friends button, enter this Room code: {}, and tap on the Join button. \n\nThanks.",
      product, PlayerPreference::shareUrlAvailablePlatformsMessage(), GameUtils::roomCode);
}

}  // namespace

// Members are initialised in the order of their declaration in the class, not of this list. The
// timer, the action text and the bet label are looked up inside panels found earlier, so those
// panels must stay declared before them. The invite button is the one element that may be absent,
// hence Find and the null checks.
UIPlayerProfile::UIPlayerProfile(UI::Element& root, GamePlayScreenUIElement& screen)
    : _screen(screen),
      _root(root),
      _profilePhoto(root.Get("profilePhoto")),
      _inviteButton(root.Find("inviteButton")),
      _nameLabel(root.Get<UI::Label>("playerName")),
      _dealerIcon(root.Get("dealerIcon")),
      _sbIcon(root.Get("sbIcon")),
      _bbIcon(root.Get("bbIcon")),
      _betPanel(root.Get("BetPanelUXML").Get("panel")),
      _opponentHand(root.Get("OpponentPlayerHand")),
      _localHand(root.Get("LocalPlayerHand")),
      _turnIndicator(root.Get("turnIndicator")),
      _turnHighlight(root.Get("turnHighlight")),
      _turnTimer(_turnHighlight.Get<UI::Label>("turnTimer")),
      _actionPanel(root.Get("actionLabelPanel")),
      _actionText(_actionPanel.Get<UI::Label>("actionTextLabel")),
      _animation(root.Get("animation")),
      _bestHandPanel(root.Get("BestHandPanel")),
      _bestHandLabel(root.Get<UI::Label>("BestHandLabel")),
      _stack(root.Get<UI::Label>("coins")),
      _bet(_betPanel.Get<UI::Label>("Text")) {
  for (int index = 0; index < kCardBackCount; ++index) {
    UI::Element& back = root.Get(fmt::format("opponentDummyHand{}", index));
    back.style().setSize(kCardBackSize.x, kCardBackSize.y);
    _cardBacks.push_back(&back);
  }
  if (_inviteButton != nullptr) _inviteButton->OnClick([this] { InviteToGame(); });
  OfferAsFriend(root.Get("AddFriendButton"));
  root.Get("disabledPlayer").setDisplayed(false);
  // Comes last because the reset also hides the card backs collected above.
  ResetPlayerToDefault(0);
}

// The button stays hidden for as long as the services have no friends list.
void UIPlayerProfile::OfferAsFriend(UI::Element& button) {
  button.setVisible(false);
  // The id is read at the tap, so the request goes to whoever sits here then. The guard drops a
  // reply that arrives after the button is gone.
  button.OnClick([this, &button] {
    UGSManager::AddFriendAsync(_playerDetail.ugsID, button.lifetime().Guard([&button](bool added) {
      if (added) button.setVisible(false);
    }));
  });
}

const std::string& UIPlayerProfile::playerName() const {
  // The label holds the name after Truncate, so the fallback can be shorter than the player's full
  // name.
  return _playerDetail.pName.empty() ? _nameLabel.text() : _playerDetail.pName;
}

UIPlayerProfile& UIPlayerProfile::ResetPlayerToDefault(int index) {
  // Ends the delayed collection of winnings and the win animation, so that neither plays for the
  // next player. The animation would otherwise hide itself on completion, which is why it is
  // hidden by hand below.
  _occupancy.Reset();
  TableEffects::StopChips(_root);
  _animation.setDisplayed(false);
  ResetProfileForNewGame();

  _playerDetail = {.seatId = index};
  _stack.Clear();
  _nameLabel.setText({});
  SetLit(false);
  _root.AddClass("seat--empty");
  _profilePhoto.setDisplayed(false);
  if (_inviteButton != nullptr) _inviteButton->setDisplayed(true);
  return *this;
}

UIPlayerProfile& UIPlayerProfile::ResetProfileForNewGame() {
  ToggleDealerIcon(false);
  ToggleSBIcon(false);
  ToggleBBIcon(false);
  ToggleTurnIndicator(false);

  // The faces point into elements that the two hands own, so they are dropped before those
  // elements are.
  _uiCards.clear();
  _localHand.Clear();
  _opponentHand.Clear();
  _opponentHand.setVisible(false);
  HideCardBacks();
  // Goes with hiding the backs: the next hidden card takes the first back again.
  _opponentDummyCardsInHand = 0;
  ToggleBestHandPanel(false);

  // HideActionLabel leaves the caption up while the seat is folded or all in, so both flags have
  // to be cleared before it is called at the end.
  _checked = false;
  _wentAllIn = false;
  SetFolded(false);
  _betAmount = 0;
  _bet.Clear();
  return HideActionLabel().HideBetPanel();
}

UIPlayerProfile& UIPlayerProfile::UpdateProfile(const Core::PlayerDetail& playerDetail, int relativeLocalId) {
  _id = relativeLocalId;
  _playerDetail = playerDetail;
  return UpdateProfile(GameManager::instance->IsLocalPlayer(playerDetail.seatId), playerDetail.pName,
                       playerDetail.guestAvatarId, playerDetail.amount, playerDetail.ugsID, playerDetail.isActive);
}

// Writes the name to the label only. playerName() falls back on that label as long as the record
// has no name of its own.
UIPlayerProfile& UIPlayerProfile::UpdateProfile(bool isLocalPlayer, const std::string& playerName, int avatarId,
                                                int handAmount, const std::string& ugsID, bool active) {
  _isLocalPlayer = isLocalPlayer;
  _playerDetail.ugsID = ugsID;
  _playerDetail.isActive = active;

  _root.RemoveClass("seat--empty");
  if (_inviteButton != nullptr) _inviteButton->setDisplayed(false);
  _profilePhoto.setDisplayed(true);
  _profilePhoto.style().setBackgroundImage(Facade::assetCollection()->Avatar(avatarId));
  _nameLabel.setText(GameUtils::Truncate(playerName, kShownNameLength));
  SetLit(active);
  ToggleBestHandPanel(false);
  return UpdateProfile(handAmount);
}

UIPlayerProfile& UIPlayerProfile::UpdateProfile(int coins) {
  _stack.Set(coins);
  return *this;
}

void UIPlayerProfile::OnAssignedSeat(const SeatAssignment& seat) {
  UpdateProfile(seat.isLocalPlayer, seat.playerName, seat.avatarId, seat.handAmount, seat.ugsID, seat.active);
}

void UIPlayerProfile::OnSitAtTheTable(int playerid, const std::string& playerName, int avatarIndex) {
  // The reset comes first so that nothing of an earlier occupant remains. It stores `playerid` as
  // the seat id. The stack starts at 0, and because the player is active, OnBuynInChanged can show
  // the chosen buy-in at once.
  ResetPlayerToDefault(playerid).UpdateProfile(true, playerName, avatarIndex, 0, {}, true);
}

void UIPlayerProfile::OnAddFunds(int oldHandAmount, int newHandAmount, bool isActive) {
  // Offline, the seat is lit whatever `isActive` says.
  _stack.Count(oldHandAmount, newHandAmount);
  SetLit(isActive || !GameUtils::isOnlineGame());
}

void UIPlayerProfile::OnOutOfFunds() { SetLit(false); }

void UIPlayerProfile::OnBuynInChanged(int buyInAmount) {
  if (_playerDetail.isActive) _stack.Set(buyInAmount);
}

void UIPlayerProfile::SetLit(bool lit) { _profilePhoto.style().setImageTint(lit ? UI::Color::White() : kDarkTint); }

void UIPlayerProfile::InviteToGame() {
  // The flag swallows further taps for kInviteDebounce, before the click sound, so a double tap
  // makes one sound and opens one share sheet. It is lowered by time, not by the sheet closing.
  if (std::exchange(_invitePanelIsOpen, true)) return;
  _root.Schedule(kInviteDebounce, [this] { _invitePanelIsOpen = false; });

  SoundManager::Play(AudioClips::ButtonClick);
  if (GameUtils::IsSitAndGo() && Facade::pokerUIElementsController()->gameStarted()) {
    DialogBox::ShowToastMessage("You can't invite.The game is already started.");
  } else {
    ShowNativeShare();
  }
}

void UIPlayerProfile::ShowNativeShare() {
  if (Guards::IsConnected(Guards::Probe::Full, Guards::Notice::AlertInPlaceOfOverlay)) {
    ShareInvitation(RoomInvitation());
  }
}

}  // namespace Poker
