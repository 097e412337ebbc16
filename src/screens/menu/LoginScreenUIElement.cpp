/*
 * Runs the profile screen, where the player edits a name and an avatar and sees game statistics.
 * OnChildrenLoaded looks up the elements and wires the taps, so it must come before the other
 * methods, which rely on the stored pointers. A typed name takes two steps: the text field's
 * change event notes it in _changedName, and SaveNow cleans, stores and sends it when the editor
 * closes or the player goes back. An avatar is stored at the tap. Statistics are fetched at each
 * showing and fill rows that the animation reveals one by one.
 */
#include "screens/menu/LoginScreenUIElement.h"

#include <fmt/core.h>

#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "foundation/SoundManager.h"
#include "platform/runtime/Utf8.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "screens/menu/MenuEffects.h"
#include "screens/menu/MenuText.h"
#include "screens/shell/Guards.h"
#include "screens/shell/PokerUIElementsController.h"
#include "services/AdsManager.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

using namespace Guards;

constexpr auto kFirstStatDelay = 10ms;
constexpr auto kStatInterval = 100ms;
constexpr float kStatTapVolume = 0.1F;

PokerUIElementsController& Shell() { return *Facade::pokerUIElementsController(); }

// One of the two ways in which a player gives up the account on this device.
struct AccountExit {
  const char* button;
  const char* title;
  const char* question;
  const char* confirmation;
  const char* progress;
  // A pointer to member, so that one Offer can serve both exits; both calls take just a completion
  // callback.
  void (UGSManager::*perform)(std::function<void()> onComplete);
};

constexpr AccountExit kAccountExits[] = {
    {.button = "LogoutButton",
     .title = "Logout",
     .question = "Are you sure you want to logout?",
     .confirmation = "Logout",
     .progress = "Logging out...",
     .perform = &UGSManager::SignOut},
    {.button = "DeleteAccountButton",
     .title = "Delete Account",
     .question = "Deleting the account will delete all your data. Are you sure you want to delete the account?",
     .confirmation = "Delete",
     .progress = "Please wait",
     .perform = &UGSManager::DeleteAccount},
};

void Offer(const AccountExit& exit) {
  if (!IsConnected(Probe::Full)) return;
  // The entry can be captured by reference because kAccountExits has static storage and outlives
  // the dialog. Both exits end alike: the loading screen goes and the shell is told of a logout.
  DialogBox::ShowDialogBox(exit.title, exit.question, exit.confirmation, "Cancel", false, [&exit](bool yes, bool) {
    if (!yes) return;
    DialogBox::ShowLoadingScreen(exit.progress);
    (Facade::ugs()->*exit.perform)([] {
      DialogBox::HideLoadingScreenWithoutCallback();
      Shell().OnLogout();
    });
  });
}

}  // namespace

LoginScreenUIElement::LoginScreenUIElement() : UIScreenElement(Views::LoginScreen) {}

void LoginScreenUIElement::OnChildrenLoaded() {
  Get("BackButton").OnClick([this] { GoBackToMainMenu(); });
  if (UI::Element* side = Find("BackButtonSide")) side->OnClick([this] { GoBackToMainMenu(); });

  UI::Element& profile = Get("PlayerProfile");
  _playerProfilePhoto = &profile.Get("ProfilePhoto");
  _playerNameLabel = &profile.Get<UI::Label>("playerName");
  _changePlayerProfileButton = &profile.Get("ChangePhotoButton");
  _changePlayerProfileButton->OnClick([this] { ToggleShowEditProfilePhoto(); });
  _editPlayerNameElement = &profile.Get("editPlayerName");
  _editPlayerNameElement->OnClick([this] { ToggleShowEditPlayerName(); });

  _editPlayerNamePanelElement = &Get("EditPlayerName");
  _playerNameTextField = &_editPlayerNamePanelElement->Get<UI::TextField>("EditNameTextField");
  _playerNameTextField->On<UI::ChangeEvent<std::string>>([this] { SubmitNameChange(); });
  _playerNameTextField->On<UI::SubmitEvent>([this] { ToggleShowEditPlayerName(); });

  _editPlayerPhotoPanelElement = &Get("EditPlayerPhoto");
  _statsWindow = &Get("StatsWindow");
  BindAvatarChoices();
  BindAccountButtons();
  // Shuts both editors when the screen gets its geometry, which also gives them their hidden first
  // state, and again at any later change of geometry.
  On<UI::GeometryChangedEvent>([this] { ShowEditor(Editor::None); });
}

void LoginScreenUIElement::BindAvatarChoices() {
  for (const std::string& avatar : Facade::assetCollection()->playerProfiles) {
    const auto index = static_cast<int>(_profilePhotos.size());
    // A missing choice still takes its place in the list, so that position and avatar index stay
    // equal: without photo_2, photo_3 is still at 3.
    UI::Element* choice =
        _profilePhotos.emplace_back(_editPlayerPhotoPanelElement->Find(fmt::format("photo_{}", index)));
    if (choice == nullptr) continue;
    choice->style().setBackgroundImage(avatar);
    choice->OnClick([this, index] { SelectProfilePhoto(index); });
  }
}

// The buttons are wired up, but not offered: an anonymous account cannot be signed in to again.
void LoginScreenUIElement::BindAccountButtons() {
  for (const AccountExit& exit : kAccountExits) {
    UI::Element& button = Get(exit.button);
    button.OnClick([&exit] { Offer(exit); });
    button.setDisplayed(false);
  }
}

void LoginScreenUIElement::ShowScreen(std::function<void()> onComplete) {
  UIScreenElement::ShowScreen(std::move(onComplete));
  FetchAndShowStats();
  // Plays over the rows of an earlier visit when the answer to the fetch is still on its way; on a
  // first visit there are none yet and nothing moves.
  ShowStatsAnimation();
  if (AdsManager* ads = Facade::adsManager()) ads->HideBanner();
}

void LoginScreenUIElement::Init() {
  const std::string name = PlayerPreference::playerName();
  _playerNameLabel->setText(std::string(Utf8::Prefix(name, MenuText::kMaxNameLength)));
  _playerProfilePhoto->style().setBackgroundImage(Shell().GetProfileSprite(PlayerPreference::avatarIndex()));
}

void LoginScreenUIElement::GoBackToMainMenu() {
  MenuEffects::Click();
  ShowEditor(Editor::None);
  // Blurring before the save lets a change that the field reports on losing focus reach
  // _changedName in time.
  _playerNameTextField->Blur();
  SaveNow();
  Shell().ShowMainMenu(true);
  Shell().UpdateMainMenuProfileData();
}

void LoginScreenUIElement::ShowEditor(Editor editor) {
  const auto show = [](UI::Element& panel, UI::Element& toggle, bool open) {
    panel.setDisplayed(open);
    panel.style().setOpacity(open ? 1 : 0);
    toggle.EnableClass("editing", open);
  };
  _editor = editor;
  show(*_editPlayerNamePanelElement, *_editPlayerNameElement, editor == Editor::Name);
  show(*_editPlayerPhotoPanelElement, *_changePlayerProfileButton, editor == Editor::Photo);
  _statsWindow->setDisplayed(editor != Editor::Photo);
}

// ---- Statistics

void LoginScreenUIElement::FetchAndShowStats() {
  Facade::ugs()->GetPlayerStats(lifetime().Guard([this](bool success, const PlayerStatsData& stats) {
    Get("StatsScrollView").setDisplayed(success);
    if (success) ShowStats(stats);
  }));
}

void LoginScreenUIElement::ShowStats(const PlayerStatsData& stats) {
  const std::pair<const char*, int> figures[] = {
      {"Games Played", stats.gamesPlayed()},
      {"Total Pots Won", stats.totalPotWon},
      {"Highest Funds In Wallet", stats.highestFundsInWallet},
      {"Texas Hold'Em Games Played", stats.texasHoldEmGamePlayed},
      {"Omaha Games Played", stats.omahaGamesPlayed},
      {"Sit And Go Games Played", stats.sitAndGoGamesPlayed},
      {"Fold Or All In Games Played", stats.foldOrAllInGamesPlayed},
  };
  _statsList.clear();
  for (const auto& [header, value] : figures) {
    // The list's size is the number of the next row, so the order of `figures` decides which row
    // each one gets, and an eighth figure needs a GameStatsItem_7 in the layout.
    UI::Element& row = Get(fmt::format("GameStatsItem_{}", _statsList.size()));
    row.Get<UI::Label>("HeaderLabel").setText(header);
    row.Get<UI::Label>("ContentLabel").setText(MenuText::GroupDigits(value));
    _statsList.push_back(&row);
  }
}

void LoginScreenUIElement::ShowStatsAnimation() {
  if (!isVisible()) return;

  Seconds delay = kFirstStatDelay;
  for (UI::Element* row : _statsList) {
    // Rows are hidden now and shown at 10ms, 110ms, 210ms and so on, so seven rows are all out
    // after 610ms.
    row->setDisplayed(false);
    row->Schedule(delay, [row] {
      SoundManager::Play(AudioClips::ButtonTap, kStatTapVolume);
      row->setDisplayed(true);
    });
    delay += kStatInterval;
  }
}

// ---- Name

void LoginScreenUIElement::ToggleShowEditPlayerName() {
  MenuEffects::Click();
  if (_editor == Editor::Name) {
    ShowEditor(Editor::None);
    SaveNow();
  } else {
    ShowEditor(Editor::Name);
    _playerNameTextField->setValue(PlayerPreference::playerName());
  }
}

void LoginScreenUIElement::SubmitNameChange() {
  MenuEffects::Click();
  _changedName = MenuText::Trim(_playerNameTextField->value());
}

void LoginScreenUIElement::SaveNow() {
  // Offline, the name stays in _changedName for a later save to pick up.
  if (!IsConnected(Probe::Full)) return;

  _changedName = MenuText::CleanPlayerName(_changedName);
  const std::string name = _changedName;
  if (name.size() < MenuText::kMinNameLength) {
    // Empty means that nothing was typed, or that nothing was left after cleaning, and is passed
    // over quietly.
    if (!name.empty()) DialogBox::ShowToastMessage("Enter a valid name.");
    _changedName.clear();  // Or every later save would refuse it again.
    // Set without notice, as the change handler would put the stored name into _changedName just
    // after it was cleared.
    _playerNameTextField->SetValueWithoutNotify(PlayerPreference::playerName());
    return;
  }
  PlayerPreference::setPlayerName(name);
  _playerNameLabel->setText(name);
  _playerNameTextField->setValue(name);
  Facade::ugs()->SetPlayerDetail(name, PlayerPreference::avatarIndex());
}

// ---- Avatar

void LoginScreenUIElement::ToggleShowEditProfilePhoto() {
  MenuEffects::Click();
  ShowEditor(_editor == Editor::Photo ? Editor::None : Editor::Photo);
  MarkProfilePhoto(PlayerPreference::avatarIndex());
}

void LoginScreenUIElement::SelectProfilePhoto(int index) {
  MenuEffects::Click();
  MarkProfilePhoto(index);
  PlayerPreference::setAvatarIndex(index);
  _playerProfilePhoto->style().setBackgroundImage(Shell().GetProfileSprite(index));
  // SetPlayerDetail takes name and avatar together, so the stored name goes along unchanged; a
  // name still pending is not sent.
  Facade::ugs()->SetPlayerDetail(PlayerPreference::playerName(), index);
}

void LoginScreenUIElement::MarkProfilePhoto(int index) {
  for (std::size_t i = 0; i < _profilePhotos.size(); ++i) {
    if (_profilePhotos[i] == nullptr) continue;
    // Each choice is set or cleared, so the former one loses its mark. std::cmp_equal compares
    // signed with unsigned by value, so a negative index marks none.
    _profilePhotos[i]->EnableClass("profile_edit_preview_selected", std::cmp_equal(i, index));
  }
}

}  // namespace Poker
