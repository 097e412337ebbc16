// What follows a hand: the rebuy offer, the countdown, and the ways in which a table comes to its end.
#include <fmt/core.h>

#include "flow/GameManager.h"
#include "foundation/Facade.h"
#include "foundation/PlayerPreference.h"
#include "foundation/SoundManager.h"
#include "foundation/TextHelpers.h"
#include "screens/shell/PokerUIElementsController.h"
#include "screens/table/GamePlayScreenUIElement.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr Seconds kPotLabelClearDelay = 1s;

PokerUIElementsController& Shell() { return *Facade::pokerUIElementsController(); }

}  // namespace

void GamePlayScreenUIElement::BindResults() {
  _addFundsPanel = &Get("RefillHandPanel");
  _addFundsPanelLabel = &Get<UI::Label>("RefillHandLabel");
  Get("AddCoins").OnClick([this] { AddFundsToLocalPlayer(); });

  _sitAndGoRewardPanel = &Get("SitAndGoRewardPanel");
  _sitAndGoRewardLabels = FindAll<UI::Label>("sitandgo_rewards");
  _sitAndGoRewardPanelContinueButton = &Get("SitAndGoRewardPanelContinueButton");
  _sitAndGoRewardPanelContinueButton->OnClick([this] { ContinueFromSitAndGoGameOver(); });
}

// Resets the table after a hand, then offers a rebuy if asked for. With enough coins in the wallet
// the panel names the amount to add; otherwise the player leaves the game and gets an alert.
void GamePlayScreenUIElement::OnGameOver(bool showAddFunds, int amountToBeAdded, bool hasEnoughFundsInWallet) {
  Shell().ToggleChatScreen(false);
  ToggleLocalPlayerControls(false);
  for (const auto& seat : _uiPlayerProfiles) seat->ResetProfileForNewGame();
  Later(kPotLabelClearDelay, [this] { _currentPot->Clear(); });
  ClearBoard();

  if (!showAddFunds) return;
  if (hasEnoughFundsInWallet) {
    ToggleAddFundsButton(true);
    _addFundsPanelLabel->setText(fmt::format("Add {} more Coins to continue.", amountToBeAdded));
  } else {
    // Leaving goes in two steps: OnLeaveGame(false) now, and OnLeaveGame(true) once the alert is
    // answered.
    Shell().OnLeaveGame(false);
    ShowPartingAlert("You don't have enough Coins.");
  }
}

void GamePlayScreenUIElement::ToggleAddFundsButton(bool show) { _addFundsPanel->setDisplayed(show); }

void GamePlayScreenUIElement::AddFundsToLocalPlayer() {
  SoundManager::Play(AudioClips::ButtonClick);
  // The offer goes before the funds are requested, so a second tap cannot ask twice.
  ToggleAddFundsButton(false);
  GameManager::instance->AddFundsFromUI();
}

void GamePlayScreenUIElement::OnNewGameCountdownTicked(int timer) {
  const Views view = GameUtils::activeViewName;
  // Chat and pause count as being at the table, because showing either one changes the active
  // view.
  const bool atTheTable = view == Views::GameScene || view == Views::ChatScreen || view == Views::PauseScreen;
  if (atTheTable && !DialogBox::isShowingDialog()) {
    DialogBox::ShowToastMessage(fmt::format("New Game Starts in {}", timer));
  }
}

void GamePlayScreenUIElement::OnNewGame() {
  ToggleAddFundsButton(false);
  // Closed without its callback, since the answer handlers here can leave the table.
  if (DialogBox::isShowingDialog() && GameUtils::isOnlineGame()) DialogBox::ForceHideDialogBoxWithoutCallback();
}

// Picks the ending for a table that cannot go on as it is. Sit-and-Go goes its own way; a lone
// player may stay and invite others, with no check of the coins; a player with fewer coins than
// the buy-in is sent off; the rest may stay or quit.
void GamePlayScreenUIElement::OnWonTable(int playerID, bool isOnlyPlayer, int playerCount) {
  if (GameUtils::IsSitAndGo()) {
    ShowSitAndGoWalkover(playerID, playerCount);
    return;
  }

  DialogBox::HideLoadingScreenWithoutCallback();
  if (isOnlyPlayer) {
    _showingStayQuitDialog = true;
    if (GameUtils::selectedGameMode == GameMode::OnlineRandom) {
      // Only at a random online table does dismissing the dialog count as quitting.
      AskStayOrQuit("Player Left", "Do you want to invite friends to the same table or find another table?",
                    "Main Menu", true);
    } else {
      AskStayOrQuit("Alert", "Do you want to invite friends to the same table or quit?", "Quit", false);
    }
  } else if (PlayerPreference::coins() < GameUtils::tableRule.buyIn) {
    Shell().OnLeaveGame(false);
    ShowPartingAlert("You don't have enough Coins to continue.");
  } else {
    AskStayOrQuit("Alert", "Not enough players to continue the same table.", "Quit", false);
  }
}

// The last player at a Sit-and-Go table takes the whole pool. Every client hears of it, and may hear of it again.
void GamePlayScreenUIElement::ShowSitAndGoWalkover(int playerID, int playerCount) {
  // Without this, a repeated event would pay the pool twice. OnSitAndGoComplete sets the flag at
  // the end of the first run. Five players at a buy-in of 200 make a pool of 1000.
  if (_sitAndGoSettled) return;
  const int pool = playerCount * GameUtils::tableRule.buyIn;
  if (GameManager::instance->IsLocalPlayer(playerID)) PlayerPreference::AddCoins(pool);
  OnSitAndGoComplete(true, {{playerID, pool}});
}

void GamePlayScreenUIElement::AskStayOrQuit(const std::string& header, const std::string& question,
                                            const std::string& quitText, bool cancelQuits) {
  const auto onAnswer = [this, cancelQuits](bool stay, bool cancelled) {
    _showingStayQuitDialog = false;
    // Stay keeps the player here. The quit button leaves in any case, a cancelled dialog only if
    // cancelQuits is set.
    if (!stay && (cancelQuits || !cancelled)) Shell().OnLeaveGame(true);
  };
  // The handler uses this, and the answer may come after the screen is gone, so Guard ties it to
  // the element's lifetime.
  DialogBox::ShowDialogBox(header, question, "Stay", quitText, false, lifetime().Guard(onAnswer));
}

void GamePlayScreenUIElement::ShowPartingAlert(const std::string& message) {
  DialogBox::ShowDialogBox("Alert", message, "OK", false, [](bool, bool) { Shell().OnLeaveGame(true); });
}

// The first number of a row has two meanings. During play it is a place counted from 0, so {0,
// 500} shows the ordinal of 1 with 500 coins; at the end it is a seat id, and the line carries
// that player's name. Labels without a row or a known seat are hidden.
void GamePlayScreenUIElement::OnSitAndGoComplete(bool inGameOverScreen, const PrizeTable& allPlayersHand) {
  _sitAndGoSettled = _sitAndGoSettled || inGameOverScreen;
  _sitAndGoRewardPanelContinueButton->setVisible(inGameOverScreen);
  for (std::size_t index = 0; index < _sitAndGoRewardLabels.size(); ++index) {
    std::string line;
    if (index < allPlayersHand.size()) {
      const auto [seatOrPlace, coins] = allPlayersHand[index];
      if (!inGameOverScreen) {
        line = fmt::format("{} winning: {}", ExtensionUtils::Ordinal(seatOrPlace + 1), coins);
      } else if (const auto* seat = GetUIPlayerProfile(seatOrPlace)) {
        line = fmt::format("{} won: {}", seat->playerName(), coins);
      }
    }
    // The line is tested here, before the next statement moves its text away.
    _sitAndGoRewardLabels[index]->setDisplayed(!line.empty());
    _sitAndGoRewardLabels[index]->setText(std::move(line));
  }
  ToggleSitAndGoRewardPanel(true);
}

void GamePlayScreenUIElement::ToggleSitAndGoRewardPanel(bool show) {
  _showingSitAndGoRewardPanel = show;
  _sitAndGoRewardPanel->setDisplayed(show);
}

void GamePlayScreenUIElement::ContinueFromSitAndGoGameOver() {
  ToggleSitAndGoRewardPanel(false);
  Shell().OnLeaveGame(true);
}

}  // namespace Poker
