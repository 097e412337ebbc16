// The menu's panel for playing with friends: one half joins a room by its code, the other creates a room.
#pragma once

#include "screens/menu/RuleModePicker.h"

namespace Poker {

namespace UI {
class Label;
class Slider;
class TextField;
}  // namespace UI

class PrivateGamePanel {
 public:
  static constexpr const char* INPUTFIELD_PLACE_HOLDER = "Enter The Room Code";
  static constexpr std::size_t ROOMCODELENGTH = 4;

  explicit PrivateGamePanel(UI::Element& root);

  // For each time the panel opens.
  void Init();
  void OnJoinRoomFailed();

 private:
  void OnRaiseSliderChange(int value);
  void IncreaseBetAmount();
  void DecreaseBetAmount();
  void UpdateStakeLabel();
  int smallBlind() const;
  int buyIn() const;
  void CreateRoom() const;

  void OnFocusInJoinGame();
  void OnFocusOutJoinGame();
  void OnSubmittedJoinGame();
  void JoinRoom();
  void ResetJoinFieldAfter(Seconds delay);

  UI::Element& _root;
  RuleModePicker _modes;
  UI::Slider& _stakeSliderInt;
  UI::Element& _createGameStakesSliderMinusButton;
  UI::Element& _createGameStakesSliderPlusButton;
  UI::Label& _stakeLabel;
  UI::TextField& _joinGameInputField;
  int _selectedSmallBlindAmount = 0;
  bool _tappedOnJoin = false;
  Lifetime _lifetime;
};

}  // namespace Poker
