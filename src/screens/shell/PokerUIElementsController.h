// The app shell: the root of the screens. It starts the app, switches between the screens, routes the back key and
// relays the table events. Each section below has its source file, named Shell<topic>.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/AppShell.h"
#include "foundation/GameModes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Timer.h"
#include "screens/shell/Fade.h"
#include "services/ServiceScreens.h"
#include "table/GameRecords.h"
#include "table/PlayerDetail.h"

namespace Poker {

class ChatScreenUIElement;
class GamePlayScreenUIElement;
class GameRulesScreenUIElement;
class LoginScreenUIElement;
class MainMenuScreenElement;
class PauseScreenUIElement;
class RewardClocks;
class SignUpScreenUIElement;

class PokerUIElementsController : public Singleton<PokerUIElementsController>, public AppShell, public ServiceScreens {
 public:
  // `screens` is the tree of layouts/Main, in a panel. It must outlive this component.
  PokerUIElementsController(UI::Element& screens, RewardClocks& rewardClocks);

  // ---- StartUp

  void Login();
  void OnLogout();
  void OnLowMemory();
  void QuitNow();

  // ---- BackKey

  // At most one press a second counts.
  void OnBackKey();

  // ---- Screens

  // Without `tween` the menu appears at once, and does not become the active screen.
  void ShowMainMenu(bool tween);
  // The profile screen.
  void ShowLoginScreen();
  void TogglePauseScreen(bool show);
  void ToggleChatScreen(bool show);
  void ShowGameRules();
  void HideGameRules();
  void ShowBlackOverlay(Seconds time, std::function<void()> onComplete = {});
  void HideBlackOverlay(Seconds time, std::function<void()> onComplete = {});

  void UpdateMainMenuProfileData();
  void CloseBetPanel();
  void TogglePauseScreenAddFundsButton(bool show);
  void InitializeIAPItems(const std::vector<Sdk::StoreProduct>& products) override;
  // The image of an avatar index; one that names no picture gives the first.
  const std::string& GetProfileSprite(int id) const;

  GamePlayScreenUIElement& gamePlayScreenUIElement() const { return _gamePlayScreenUIElement; }
  PauseScreenUIElement& pauseScreenUIElement() const { return _pauseScreenUIElement; }
  bool isChatWindowOpen() const;
  bool isShowingGameScene() const;
  bool isShowingMainMenuScene() const;
  // Also true while it fades out.
  bool isShowingBlackOverlay() const;

  // ---- Tables: going to one and leaving it

  // False when the table was not set up.
  bool PlayOffline(RuleMode mode);
  // Asks first.
  void LeaveGame();
  void OnLeaveGame(bool goToMainMenu) override;
  void OnResetPlayers() override;
  void OnJoinedLate() override { _gameStarted = true; }
  bool gameStarted() const override { return _gameStarted; }
  void SubscribeForceStartGameEvent() override;
  void UnSubscribeForceStartGameEvent() override;

  AIPlayerProfile GetRandomAIProfile(bool forOnline, std::span<const std::string> namesAtTable) override;
  void ReturnRandomAIProfile(std::string playerName, int avatarID, bool forOnline);
  void ResetAIProfiles();
  std::string GetRandomPlayerName() const;

  // ---- Relay: from the table events to the table screen

  // To be called before a table is set up. Calling it again doubles nothing.
  void SubscribeAllGameEvents();
  void UnsubscribeAllGameEvents();
  void AssignLocalPlayer(int seatIdValue) override;

  // ---- Rating

  void Rate();
  void ShowRateUsRequestDialog();
  void RateNow();

 private:
  static constexpr auto kCoverFade = 1s;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Runs `step` after a time that ignores the time scale.
  void After(Seconds delay, std::function<void()> step) const;
  // The same for a step that is dropped when the player leaves the table.
  void AfterAtTable(Seconds delay, std::function<void()> step) const;

  void OnLogin(bool success, int coins);
  void OnFetchedGameData(bool success);

  void GoBack();
  void AskToQuit();

  void ShowInterstitialThen(std::function<void()> next);
  void ReturnToMainMenu();
  void ShowTable(bool emptySeats);
  void OnFailedToLoadGame(const std::string& message);
  void OnJoinedOnlineGame(bool success, const std::string& message);
  void OnCreatedPrivateRoom(bool success, const std::string& message);
  void OnJoinedPrivateRoom(bool success, const std::string& message);
  void OnCanStartPrivateGame(int count);
  void OnCantStartAPrivateGameAnymore();

  void SubscribeLastingEvents();
  void SubscribeSeatEvents();
  void SubscribeHandEvents();
  void SubscribeSessionEvents();
  // The table screen is subscribed directly to the events that need nothing more of the shell.
  void OnReceivedTextChat(int playerID, const std::string& message);
  void OnStartGame(const std::vector<Core::PlayerDetail>& playerDetails, RuleMode rule);
  void OnAddToHand(int playerId, int cardId, int setType);
  void OnPlayerTimedOut(int playerId);
  void OnFinishedRound(int oldAmount, int newAmount, const std::vector<Core::Pot>& pots);
  void OnOpenCommunityCard(int cardId, const Core::BestPossibleHands& bestPossibleHands);
  void OnDeclareWinner(int playerId, int amount, int oldHandAmount, int newHandAmount, const std::string& splitPot);
  void OnGameOver(bool showAddFunds, int amountToBeAdded, bool hasEnoughFundsInWallet);
  void OnNewGame();
  void OnToggleBlankScreen(bool show);

  void AskIfEnjoyingTheGame();

  // What the floors below ask for.
  void OnManualDisconnect() override;
  std::string accountID() const override;
  void OnPotWon(int amount) override;
  void OnPlayedGameStat() override;
  bool isMainMenuShowing() const override { return isShowingMainMenuScene(); }
  bool isChatScreenOpen() const override { return isChatWindowOpen(); }

  SignUpScreenUIElement& _signUpScreenUIElement;
  MainMenuScreenElement& _mainMenuScreenElement;
  LoginScreenUIElement& _loginScreenElement;
  GameRulesScreenUIElement& _gameRulesScreenUIElement;
  GamePlayScreenUIElement& _gamePlayScreenUIElement;
  ChatScreenUIElement& _chatScreenUIElement;
  PauseScreenUIElement& _pauseScreenUIElement;
  Fade _blackOverlayPanel;
  RewardClocks& _rewardClocks;

  std::vector<AIPlayerProfile> _aiPlayerProfilesToUse;
  std::vector<AIPlayerProfile> _onlinePlayerProfilesToUse;

  bool _gameStarted = false;
  bool _playingOfflineGame = false;
  bool _screenBlanked = false;
  Timer _escapeLocked;

  Subscriptions _lastingEvents;
  Subscriptions _gameEvents;
  Subscriptions _startButtonEvents;
  CancellationSource _tableSteps;
};

}  // namespace Poker
