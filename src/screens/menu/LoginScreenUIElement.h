// The profile screen: the player's name and avatar, an editor for each, and the statistics.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/shell/UIScreenElement.h"

namespace Poker {

struct PlayerStatsData;
namespace UI {
class Label;
class TextField;
}  // namespace UI

class LoginScreenUIElement : public UIScreenElement {
 public:
  LoginScreenUIElement();

  void ShowScreen(std::function<void()> onComplete = {}) override;
  // Shows the stored name and avatar.
  void Init();
  // Saves the pending name on the way.
  void GoBackToMainMenu();

 private:
  // At most one editor is open.
  enum class Editor { None, Name, Photo };

  void OnChildrenLoaded() override;
  void BindAvatarChoices();
  void BindAccountButtons();
  void ShowEditor(Editor editor);

  void FetchAndShowStats();
  void ShowStats(const PlayerStatsData& stats);
  void ShowStatsAnimation();

  void ToggleShowEditPlayerName();
  void SubmitNameChange();
  void SaveNow();

  void ToggleShowEditProfilePhoto();
  void SelectProfilePhoto(int index);
  void MarkProfilePhoto(int index);

  UI::Element* _playerProfilePhoto = nullptr;
  UI::Element* _changePlayerProfileButton = nullptr;
  UI::Element* _editPlayerNameElement = nullptr;
  UI::Label* _playerNameLabel = nullptr;
  UI::Element* _editPlayerNamePanelElement = nullptr;
  UI::TextField* _playerNameTextField = nullptr;
  UI::Element* _editPlayerPhotoPanelElement = nullptr;
  UI::Element* _statsWindow = nullptr;
  std::vector<UI::Element*> _profilePhotos;  // By avatar index; null where the layout has no choice.
  std::vector<UI::Element*> _statsList;      // Empty until statistics have arrived.

  std::string _changedName;  // What the player typed, waiting to be saved.
  Editor _editor = Editor::None;
};

}  // namespace Poker
