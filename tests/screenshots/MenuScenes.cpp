/*
 * Takes pictures of the main menu and of what opens from it. A scene launches the app, reaches its
 * state by taps or by changing stored data, lets time pass for the screen to settle, and saves.
 * Scenes with an open panel go through SaveOpened, which repeats the whole path for each window
 * size.
 */
#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/PlayerPreference.h"
#include "screens/shell/PokerUIElementsController.h"
#include "services/UGSManager.h"
#include "support/MenuTest.h"
#include "support/Screenshot.h"

namespace Poker::Testing {
namespace {

class MenuScenes : public MenuTest {
 public:
  // A change of size closes the menu's panels, so a scene with one open is played anew for each picture.
  void SaveOpened(const std::string& name, std::initializer_list<std::string_view> taps) {
    for (const Device::PixelSize window : {kDesktopWindow, kTallPhone}) {
      // The size has to be set before the relaunch and the taps, because a later change would
      // close the panel they open.
      ui.panel().setSize(Device::Viewport(window).canvasSize());
      Relaunch();
      for (const std::string_view path : taps) TapAndWait(path);
      SaveScreenshot(ui.panel(), name, window);
    }
  }
};

TEST_F(MenuScenes, Boot) {
  // Start and a short wait are used here instead of Launch, to catch the app while it is still
  // booting.
  app.Start();
  Advance(50ms);
  app.Save("boot");
}

TEST_F(MenuScenes, SignUp) {
  Launch();
  // The sign-up screen is reached by logging out of an app that has already launched.
  Facade::pokerUIElementsController()->OnLogout();
  Advance(1s);
  app.Save("sign-up");
}

TEST_F(MenuScenes, Menu) {
  Launch();
  app.Save("menu");
}

TEST_F(MenuScenes, RichPlayerUnderANotch) {
  Launch();
  ui.panel().setSafeArea({.top = 64, .bottom = 32});
  PlayerPreference::setPlayerName("Mohammad");
  PlayerPreference::setCoins(1'288'000);
  // The name and coins are written after the menu was built, so it has to be told to read them
  // again.
  Facade::pokerUIElementsController()->UpdateMainMenuProfileData();
  Advance(kSettleTime);
  app.Save("menu-notch");
}

TEST_F(MenuScenes, Stakes) { SaveOpened("menu-stakes", {"TexasHoldemOnlineRandom"}); }
TEST_F(MenuScenes, PrivateRoom) { SaveOpened("menu-private-room", {"PlayWithFriends/item"}); }
TEST_F(MenuScenes, Offline) { SaveOpened("menu-offline", {"PlayOfflineModeButton"}); }
// The taps run in order, and a later one may need what an earlier one opened: here the panel must
// be open before its Music switch can be tapped.
TEST_F(MenuScenes, Settings) { SaveOpened("menu-settings", {"SettingsButton", "SettingsPanel/Music"}); }
TEST_F(MenuScenes, Store) { SaveOpened("menu-store", {"CoinsButton"}); }
TEST_F(MenuScenes, Purchase) { SaveOpened("menu-test-purchase", {"CoinsButton", "IAP_Item_3"}); }
TEST_F(MenuScenes, NameEditor) { SaveOpened("profile-name", {"ChangePhotoButton", "editPlayerName"}); }
TEST_F(MenuScenes, AvatarEditor) {
  // The menu and the profile screen both have a ChangePhotoButton. The first tap opens the
  // profile, and the longer path then picks the button inside it.
  SaveOpened("profile-avatar", {"ChangePhotoButton", "ProfileScreen/ChangePhotoButton"});
}

TEST_F(MenuScenes, Profile) {
  Launch();
  const PlayerStatsData stats{.totalPotWon = 48'250,
                              .highestFundsInWallet = 1'204'500,
                              .texasHoldEmGamePlayed = 912,
                              .omahaGamesPlayed = 140,
                              .sitAndGoGamesPlayed = 36,
                              .foldOrAllInGamesPlayed = 75};
  // The figures are pushed before the profile is opened, so that they are in place when it is
  // drawn.
  Facade::ugs()->PushData(GameUtils::PTD_STATS, stats.ToJson());
  Step();
  TapAndWait("ChangePhotoButton");
  app.Save("profile");
}

TEST_F(MenuScenes, RewardedAdvert) {
  Launch();
  TapAndWait("WatchVideoButton");
  app.Save("menu-advert-offer");
  app.TapButton("Watch");
  Advance(2s);
  app.Save("menu-advert");
}

}  // namespace
}  // namespace Poker::Testing
