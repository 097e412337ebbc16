/*
 * Registers the device for push messages, uploads its subscription id and turns incoming
 * notifications into toasts or invitations to a private game. Init starts the service, settles the
 * permission and only then sets the listener. What the listener hears is queued for the main
 * thread, where the id is stored or the notification shown. An accepted invitation is noted in the
 * shared game state of GameUtils, from which the room is joined later.
 */
#include "services/PushNotificationController.h"

#include "foundation/Facade.h"
#include "foundation/GameUtils.h"
#include "foundation/JSONHelper.h"
#include "foundation/MainThreadDispatcher.h"
#include "foundation/PlayerPreference.h"
#include "platform/runtime/Application.h"
#include "platform/ui/RichText.h"
#include "services/UGSManager.h"
#include "toolkit/DialogBox.h"

namespace Poker {
namespace {

constexpr auto kInvitationToastLength = 3s;

struct Invitation {
  std::string senderID;
  std::string senderName;
  std::string senderPushID;
  std::string roomName;
};

// The field names are those of the invitation payload, so they must match what the inviting side
// writes.
void from_json(const Json& json, Invitation& invitation) {
  JSONHelper::ReadField(json, "senderID", invitation.senderID);
  JSONHelper::ReadField(json, "senderName", invitation.senderName);
  JSONHelper::ReadField(json, "senderPushID", invitation.senderPushID);
  JSONHelper::ReadField(json, "roomName", invitation.roomName);
}

// A table in play sends its moves by the game mode and reconnects by the room code, so it keeps its own.
bool IsAtATable() {
  const Views view = GameUtils::activeViewName;
  return view == Views::GameScene || view == Views::ChatScreen || view == Views::PauseScreen;
}

void NoteInvitation(const std::string& roomName) {
  // Set even at a table, although the mode and the room code there stay untouched.
  GameUtils::acceptingInvite = true;
  if (IsAtATable()) return;
  GameUtils::selectedGameMode = GameMode::OnlinePrivate;
  GameUtils::roomCode = roomName;
}

void ForgetInvitation() {
  GameUtils::acceptingInvite = false;
  // At a table the code belongs to the game in play, so it is kept.
  if (!IsAtATable()) GameUtils::roomCode.clear();
}

}  // namespace

void PushNotificationController::Init() {
  _appID = Facade::themeSettings()->oneSignalID;
  InitAsync();
}

Task PushNotificationController::InitAsync() {
  _push.Initialize({.appId = _appID, .consentRequired = false, .verboseLog = Application::isDevelopmentBuild()});
  if (_push.hasPermission()) {
    // StoreToken returns early while an id is held, so clearing it makes every Init read and
    // upload the id again.
    localUserID.clear();
    StoreToken();
  } else {
    const Completion<> answered;
    // Either answer ends the wait, so the listener is set after a refusal too and can hear of a
    // permission granted later.
    _push.RequestPermission([answered](bool /*granted*/) { answered.Resolve(); });
    co_await answered.async();
  }
  SubscribeToEvents();
}

void PushNotificationController::SubscribeToEvents() {
  // OnMainThread guards its actions with this token, so it must exist before the listener can be
  // called.
  if (!_listening) _listening = lifetime().token();
  _push.SetListener(this);
}

void PushNotificationController::OnDisable() {
  if (!_listening) return;
  // The listener goes first, because a call arriving after the token is gone would find nothing to
  // guard its action with.
  _push.SetListener(nullptr);
  _listening.reset();
}

// Without a dispatcher the action is dropped.
void PushNotificationController::OnMainThread(std::function<void()> action) const {
  if (MainThreadDispatcher* dispatcher = MainThreadDispatcher::instance) {
    action = _listening->Guard(std::move(action));
    dispatcher->Enqueue(std::move(action));
  }
}

void PushNotificationController::OnPermissionChanged(bool granted) {
  if (granted) OnSubscriptionChanged();
}

void PushNotificationController::OnSubscriptionChanged() {
  OnMainThread([this] { StoreToken(); });
}

void PushNotificationController::StoreToken() {
  if (!localUserID.empty()) return;
  // An empty id leaves the field empty, so the next subscription change tries again.
  localUserID = _push.subscriptionId();
  if (!localUserID.empty() && UGSManager::instance != nullptr) {
    UGSManager::instance->PushData(GameUtils::PTD_PUSH_TOKEN, localUserID);
  }
}

void PushNotificationController::HandleNotification(const Sdk::PushNotification& notification) {
  // The notification is captured by value, since the action runs after this call has returned and
  // the reference may no longer be valid.
  OnMainThread([this, notification] { ShowNotification(notification); });
}

void PushNotificationController::ShowNotification(const Sdk::PushNotification& notification) {
  // Plain notifications show their body, and those with a "data" entry are read as invitations.
  // Any other additional data shows nothing, but the notifications are cleared in all three cases.
  if (!notification.additionalData) {
    // The body comes from outside the app, so its markup is escaped and shown as plain text.
    DialogBox::ShowToastMessage(UI::EscapeRichText(notification.body));
  } else if (notification.additionalData->contains("data")) {
    ShowInvitation(notification.additionalData->at("data"));
  }
  _push.ClearAllNotifications();
}

void PushNotificationController::ShowInvitation(const std::string& data) {
  const std::optional<Invitation> invitation = JSONHelper::TryDeSerializeJSON<Invitation>(data);
  // Data that cannot be read is ignored before any open dialog or the last sender is touched.
  if (!invitation) return;
  // An invitation replaces whatever dialog is open, even if it turns out to need none itself.
  if (DialogBox::isShowingDialog()) DialogBox::ForceHideDialogBox();
  _senderID = invitation->senderID;
  _senderName = invitation->senderName;
  _senderPushID = invitation->senderPushID;

  const std::string& roomName = invitation->roomName;
  // An empty room name withdraws an earlier invitation. With room code "1234" held, an invitation
  // to "1234" only shows the toast, and one to "5678" asks the player.
  if (roomName.empty()) {
    ForgetInvitation();
  } else if (roomName == GameUtils::roomCode) {
    DialogBox::ShowToastMessage("You are already connected to the same game.", kInvitationToastLength);
  } else {
    // The room name is copied into the callback, as the invitation is gone by the time the player
    // answers. Only the response counts, so a dialog that closes without a yes is a rejection.
    DialogBox::ShowDialogBox("Private Game", UI::EscapeRichText(_senderName) + " sent you a Request to join the Game.",
                             "Join", true, lifetime().Guard([this, roomName](bool response, bool /*cancelled*/) {
                               AnswerInvitation(roomName, response);
                             }));
  }
}

// Accepting only notes the room: the player joins it by its code, from the private game panel.
void PushNotificationController::AnswerInvitation(const std::string& roomName, bool accepted) const {
  // The toast shows the code because the player needs it to join.
  if (accepted) {
    DialogBox::ShowToastMessage("Room Code " + UI::EscapeRichText(roomName), kInvitationToastLength);
    NoteInvitation(roomName);
  } else {
    ForgetInvitation();
  }
  SendResponse(_senderPushID,
               PlayerPreference::playerName() + (accepted ? " Accepted your request." : " Rejected your request."));
}

Task PushNotificationController::InviteAsync(std::string, std::string, std::string, std::string) { co_return; }

Task PushNotificationController::SendResponse(std::string, std::string) { co_return; }

}  // namespace Poker
