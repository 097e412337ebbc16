// The push-notification service.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Poker::Sdk {

struct PushNotification {
  std::string title{};
  std::string body{};
  std::optional<std::map<std::string, std::string>> additionalData{};
};

struct PushOptions {
  std::string appId{};
  bool consentRequired = false;
  bool verboseLog = false;
};

// Called on any thread.
class PushListener {
 public:
  virtual ~PushListener() = default;

  // The player opened the notification, or it came while the app was in the foreground.
  virtual void HandleNotification(const PushNotification& notification) = 0;
  virtual void OnPermissionChanged(bool granted) = 0;
  virtual void OnSubscriptionChanged() = 0;
};

class Push {
 public:
  virtual ~Push() = default;

  virtual void Initialize(const PushOptions& options) = 0;
  // When this returns, the previous listener is not being called and never will be again.
  virtual void SetListener(PushListener* listener) = 0;

  virtual bool hasPermission() const = 0;
  // May send the player to the system's settings. Answers on the main thread.
  virtual void RequestPermission(std::function<void(bool granted)> answer) = 0;
  // Empty until the device is subscribed.
  virtual std::string subscriptionId() const = 0;

  virtual void ClearAllNotifications() = 0;
};

}  // namespace Poker::Sdk
