// Registers the device for push notifications, and turns one that invites to a private room into a dialog.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"
#include "platform/sdk/Push.h"

namespace Poker {

class PushNotificationController : public Component, private Sdk::PushListener {
 public:
  explicit PushNotificationController(Sdk::Push& push) : _push(push) {}

  void Init();

  // The game sends no notifications: both complete at once.
  static Task InviteAsync(std::string toUseID, std::string message, std::string data, std::string toPlayerName);
  static Task SendResponse(std::string toUseID, std::string message);

  // Who sent the last invitation.
  const std::string& senderID() const { return _senderID; }
  const std::string& senderName() const { return _senderName; }
  const std::string& senderPushID() const { return _senderPushID; }

  // This device's push subscription id, once it is known.
  std::string localUserID;

 protected:
  void OnDisable() override;

 private:
  Task InitAsync();
  void SubscribeToEvents();
  void HandleNotification(const Sdk::PushNotification& notification) override;
  void OnPermissionChanged(bool granted) override;
  void OnSubscriptionChanged() override;
  void OnMainThread(std::function<void()> action) const;
  void StoreToken();
  void ShowNotification(const Sdk::PushNotification& notification);
  void ShowInvitation(const std::string& data);
  void AnswerInvitation(const std::string& roomName, bool accepted) const;

  Sdk::Push& _push;
  std::string _appID;
  std::string _senderID;
  std::string _senderName;
  std::string _senderPushID;
  // While the push service knows this listener: a copy of the component's lifetime that other threads may read.
  std::optional<CancellationToken> _listening;
};

}  // namespace Poker
