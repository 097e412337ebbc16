// One of the six places round the table: who sits there, their stack, bet, cards and turn. It wraps an instance of
// layouts/Seat and shows what the table screen tells it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flow/TableRecords.h"
#include "foundation/GameUtils.h"
#include "screens/table/TableEffects.h"
#include "screens/table/UICard.h"
#include "table/PlayerDetail.h"

namespace Poker {

class GamePlayScreenUIElement;

class UIPlayerProfile {
 public:
  UIPlayerProfile(UI::Element& root, GamePlayScreenUIElement& screen);

  UI::Element& root() const { return _root; }
  // The place on screen, 0..5, counted clockwise from the local player.
  int id() const { return _id; }
  const Core::PlayerDetail& PlayerDetail() const { return _playerDetail; }
  // Also known for a player who was seated without a record.
  const std::string& playerName() const;
  bool IsLocalPlayer() const { return _isLocalPlayer; }
  bool Checked() const { return _checked; }
  int BetAmount() const { return _betAmount; }
  UI::Label& BetTextElement() const { return _bet.label(); }
  UI::Vec2 BetTextElementPosition() const { return BetTextElement().LocalToWorld({}); }

  // Who sits here (UIPlayerProfile.cpp).

  // Empties the seat and offers the invitation. Whatever was still to be shown for its player is dropped.
  UIPlayerProfile& ResetPlayerToDefault(int index);
  // Clears the last hand.
  UIPlayerProfile& ResetProfileForNewGame();
  UIPlayerProfile& UpdateProfile(const Core::PlayerDetail& playerDetail, int relativeLocalId);
  UIPlayerProfile& UpdateProfile(bool isLocalPlayer, const std::string& playerName, int avatarId, int handAmount,
                                 const std::string& ugsID, bool active);
  UIPlayerProfile& UpdateProfile(int coins);
  void OnAssignedSeat(const SeatAssignment& seat);
  void OnSitAtTheTable(int playerid, const std::string& playerName, int avatarIndex);
  void OnLeftTableCompletely(int playerid) { ResetPlayerToDefault(playerid); }
  void SetIsLocalPlayer() { _isLocalPlayer = true; }
  void OnAddFunds(int oldHandAmount, int newHandAmount, bool isActive);
  void OnOutOfFunds();
  void OnBuynInChanged(int buyInAmount);
  void InviteToGame();
  static void ShowNativeShare();

  // The betting (UIPlayerProfileBetting.cpp).

  void ToggleDealerIcon(bool show);
  void ToggleSBIcon(bool show);
  void ToggleBBIcon(bool show);
  void ToggleTurnIndicator(bool show);
  void OnAssignedSmallBlind(const PlacedBet& bet);
  void OnAssignedBigBlind(const PlacedBet& bet);
  void OnSetTurn();
  void OnTimeTicked(std::uint8_t timer);
  void OnTurnEnded() { ToggleTurnIndicator(false); }
  void OnCall(const PlacedBet& bet);
  void OnChecked();
  void OnFold();
  void OnRaised(const PlacedBet& bet);
  void OnAllIn(const PlacedBet& bet);
  UIPlayerProfile& ShowBetPanel(int oldBet, int newBet, Seconds tweenTime);
  UIPlayerProfile& HideBetPanel();
  // Takes the bet away from the seat, as a loose label lying where it was. Null when there is none to collect.
  UI::Element* TakeBet();
  UIPlayerProfile& ShowActionLabel(const std::string& action);
  // The caption of a fold or an all-in stays for the rest of the hand.
  UIPlayerProfile& HideActionLabel();
  void UpdateLastAction(GameUtils::ActionStates stateLastAction);
  static std::string GetBeautifiedAction(GameUtils::ActionStates stateLastAction);

  // Cards and the showdown (UIPlayerProfileCards.cpp).

  UIPlayerProfile& OnAddToHand(int cardid);
  UIPlayerProfile& UpdateBestHand(int handRank);
  UIPlayerProfile& UpdateBestHand(int handRank, bool isLocalPlayer);
  UIPlayerProfile& ToggleBestHandPanel(bool show);
  void OnToggleBestHandPanel(bool show) { ToggleBestHandPanel(show); }
  void OnDeclareWinner(int amount, int oldHandAmount, int newHandAmount);
  static void AnimatedMoveTo(UI::Element* element, UI::Vec2 endPosition, Seconds tweenDuration);

 private:
  void SetLit(bool lit);
  void SetFolded(bool folded);
  void OfferAsFriend(UI::Element& button);
  void PostBlind(const PlacedBet& bet);
  void ShowWager(const std::string& action, const PlacedBet& bet, int countBetFrom);
  void FlyFromDeck(UI::Element& card) const;
  void HideCardBacks();
  void CollectWinnings(int amount, int oldHandAmount, int newHandAmount, bool wins);
  void PlayWinAnimation();

  GamePlayScreenUIElement& _screen;
  UI::Element& _root;
  UI::Element& _profilePhoto;
  UI::Element* _inviteButton;
  UI::Label& _nameLabel;
  UI::Element& _dealerIcon;
  UI::Element& _sbIcon;
  UI::Element& _bbIcon;
  UI::Element& _betPanel;
  UI::Element& _opponentHand;
  UI::Element& _localHand;
  UI::Element& _turnIndicator;
  UI::Element& _turnHighlight;
  UI::Label& _turnTimer;
  UI::Element& _actionPanel;
  UI::Label& _actionText;
  UI::Element& _animation;
  UI::Element& _bestHandPanel;
  UI::Label& _bestHandLabel;
  std::vector<UI::Element*> _cardBacks;
  TableEffects::Counter _stack;
  TableEffects::Counter _bet;

  int _id = 0;
  Core::PlayerDetail _playerDetail;
  bool _isLocalPlayer = false;
  std::vector<UICard> _uiCards;
  std::size_t _opponentDummyCardsInHand = 0;
  int _bestHand = -1;
  int _betAmount = 0;
  bool _checked = false;
  bool _folded = false;
  bool _wentAllIn = false;
  bool _showingBetpanel = false;
  bool _showingActionPanel = false;
  bool _invitePanelIsOpen = false;
  Tween _ringSpin;

  // Ends when the seat is emptied, and with it the delayed steps shown for its player.
  CancellationSource _occupancy;
};

}  // namespace Poker
