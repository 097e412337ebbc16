// Stands in for the push service. From a thread of its own, as a real one would, it delivers what is handed to
// `Deliver` and every JSON file dropped into the folder "push" of the data folder:
//
//   {"body": "Come and play", "additionalData": {"data": {"senderName": "Ace", "roomName": "4821"}}}
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtime/Cancellation.h"
#include "platform/sdk/Push.h"

namespace Poker::Sdk {

class LocalPush final : public Push {
 public:
  // It waits until there is a listener.
  void Deliver(PushNotification notification);
  // What the player does in the system's settings. After a refusal there, requests are refused too.
  void SetPermission(bool granted);

  void Initialize(const PushOptions& options) override;
  void SetListener(PushListener* listener) override;
  bool hasPermission() const override { return _permission == Permission::Granted; }
  void RequestPermission(std::function<void(bool granted)> answer) override;
  std::string subscriptionId() const override { return hasPermission() ? _subscriptionId : ""; }
  // Everything is delivered straight to the app, so there is no tray to clear.
  void ClearAllNotifications() override {}

 private:
  enum class Permission { NotAsked, Granted, Refused };

  void Run(const std::stop_token& stop, const std::filesystem::path& inbox);

  std::atomic<Permission> _permission = Permission::NotAsked;
  std::string _subscriptionId;

  std::mutex _mutex;  // Guards the next two, and is held while the listener is called.
  PushListener* _listener = nullptr;
  std::vector<PushNotification> _waiting;
  std::condition_variable_any _wake;

  Lifetime _lifetime;
  std::jthread _thread;
};

}  // namespace Poker::Sdk
