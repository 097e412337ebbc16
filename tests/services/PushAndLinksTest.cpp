/*
 * Drives push messages and opened links into the game and checks the dialogs, toasts, room code
 * and scenes that result. Push messages arrive from a real thread while the game runs in stepped
 * frames, so a test sends a message with a visible toast last and waits for that toast before it
 * asserts. The link test uses the plain foundation fixture, where the launch link must be set
 * before the handler is added.
 */
#include <thread>

#include "ServicesTest.h"
#include "platform/runtime/Files.h"
#include "services/DeepLinkHandler.h"

namespace Poker::Testing {
namespace {

class PushTest : public ServicesTest {
 protected:
  // The push thread runs in real time, so this steps frames until a toast with `text` has come from it.
  void AwaitToast(const std::string& text) {
    // The limit is on the wall clock, since stepped time says nothing about how far the push
    // thread has got.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (dialogs.lastToast() != text && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
      // A step this small runs a frame while game time hardly moves.
      Step(1us);
    }
    ASSERT_EQ(dialogs.lastToast(), text);
    // Taking the awaited toast off uncovers the one before it, so `lastToast` then tells what the
    // message under test showed.
    dialogs.toasts.pop_back();
  }

  void Invite(const std::string& data) {
    // An ignored invitation leaves nothing to wait for. The second message is therefore a marker:
    // once its toast is up, the invitation before it has been handled.
    push->Deliver({.additionalData = {{{"data", data}}}});
    push->Deliver({.body = "delivered"});
    AwaitToast("delivered");
  }
};

TEST_F(PushTest, TheTokenIsStoredOncePermissionIsGiven) {
  push->SetPermission(false);
  Login();
  EXPECT_EQ(CloudText("push_token"), std::nullopt);
  push->SetPermission(true);
  Step();
  EXPECT_EQ(CloudText("push_token"), push->subscriptionId());
}

TEST_F(PushTest, AnInvitationReplacesTheOpenDialogAndIsAnswered) {
  Login();
  bool cancelled = false;
  DialogBox::ShowDialogBox("Alert", "Other", "OK", false, [&](bool, bool wasCancelled) { cancelled = wasCancelled; });
  Invite(R"({"senderName": "Ace", "roomName": "4821"})");
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(dialogs.lastMessage(), "Ace sent you a Request to join the Game.");
  dialogs.PressYes();
  EXPECT_EQ(dialogs.lastToast(), "Room Code 4821");
  EXPECT_EQ(GameUtils::selectedGameMode, GameMode::OnlinePrivate);
  EXPECT_TRUE(GameUtils::acceptingInvite);

  // Room 4821 was accepted above, so a second invitation to it gives a toast and no dialog.
  Invite(R"({"roomName": "4821"})");
  EXPECT_EQ(dialogs.lastToast(), "You are already connected to the same game.");
  EXPECT_FALSE(dialogs.isShowingDialog());

  // Markup in a sender's name must not reach the start of the message as a tag.
  Invite(R"({"senderName": "<size=900>", "roomName": "7777"})");
  EXPECT_FALSE(dialogs.lastMessage().starts_with("<size"));
  dialogs.PressCancel();
  EXPECT_FALSE(GameUtils::acceptingInvite);
  EXPECT_EQ(GameUtils::roomCode, "");
}

TEST_F(PushTest, AnInvitationLeavesTheVersionGateUp) {
  // The game is at 2 and the service asks for 3, so the login puts up the gate. The invitation
  // must add no dialog to the one recorded.
  theme.multiplayerGameVersion = 2;
  services.PatchRemoteConfig(R"({"gameversion": 3})");
  Login();
  Invite(R"({"senderName": "Ace", "roomName": "4821"})");
  ASSERT_EQ(dialogs.dialogs.size(), 1U);
  EXPECT_EQ(dialogs.lastMessage(), "Update the game to the latest version to continue playing.");
  EXPECT_TRUE(dialogs.isShowingDialog());
}

TEST_F(PushTest, ATableInPlayKeepsItsModeAndRoomCodeWhateverTheAnswer) {
  Login();
  // With the game scene active, neither Yes nor Cancel may touch the mode or the code "1234" that
  // the test began with.
  GameUtils::activeViewName = Views::GameScene;
  Invite(R"({"roomName": "4821"})");
  dialogs.PressYes();
  EXPECT_EQ(dialogs.lastToast(), "Room Code 4821");
  Invite(R"({"roomName": "7777"})");
  dialogs.PressCancel();
  EXPECT_EQ(GameUtils::selectedGameMode, GameMode::Offline);
  EXPECT_EQ(GameUtils::roomCode, "1234");
}

TEST_F(PushTest, MalformedInvitationsAreIgnoredAndAnEmptyRoomClearsTheCode) {
  Login();
  DialogBox::ShowDialogBox("Alert", "Other");
  // The last case has a usable room, but its numeric sender spoils the whole invitation.
  for (const char* data : {"", "{", "[]", R"({"roomName": {}})", R"({"senderName": 3, "roomName": "4821"})"}) {
    Invite(data);
    EXPECT_TRUE(dialogs.isShowingDialog() && dialogs.lastMessage() == "Other") << data;
    EXPECT_EQ(GameUtils::roomCode, "1234") << data;
  }
  Invite(R"({"roomName": ""})");
  EXPECT_FALSE(dialogs.isShowingDialog());
  EXPECT_EQ(GameUtils::roomCode, "");
}

TEST_F(PushTest, FilesDroppedInTheDataFolderAreDelivered) {
  const auto inbox = dataFolder.path() / "push";
  // The broken file must not hold up those after it. The last one carries the toast that the test
  // waits for.
  Files::WriteAtomically(inbox / "1.json", "{ half written");
  Files::WriteAtomically(inbox / "2.json", R"({"additionalData": {"data": {"senderName": "Kit", "roomName": "55"}}})");
  Files::WriteAtomically(inbox / "3.json", R"({"body": "Hello"})");
  Login();
  AwaitToast("Hello");
  EXPECT_EQ(dialogs.lastMessage(), "Kit sent you a Request to join the Game.");
  EXPECT_FALSE(std::filesystem::exists(inbox / "3.json"));
}

using DeepLinkTest = FoundationTest;

TEST_F(DeepLinkTest, OnlyTheTwoLinkedScenesAreOpened) {
  std::vector<std::string> opened;
  for (const char* name : {"scene1", "scene2", "scene3"}) {
    scene().Define(name, [&opened, name](Scene&) { opened.emplace_back(name); });
  }
  Application::launchLink = "poker://open?scene1";
  scene().Add<DeepLinkHandler>();
  Application::launchLink.clear();
  for (const char* link : {"poker://open?scene3", "scene1", "poker://?x?scene1", "poker://open?scene2?more"}) {
    Step();
    Application::onLinkOpened.Raise(link);
  }
  Step();
  EXPECT_THAT(opened, testing::ElementsAre("scene1", "scene2"));
  EXPECT_EQ(DeepLinkHandler::Instance()->deeplinkURL, "poker://open?scene2?more");
}

}  // namespace
}  // namespace Poker::Testing
