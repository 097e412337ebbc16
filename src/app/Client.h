// The game as the player runs it: the boot and main scenes on a panel. The owner of the panel steps the frames.
#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Event.h"
#include "platform/sdk/Bundle.h"

namespace Poker {

class Scene;

namespace UI {
class Element;
class Panel;
}  // namespace UI

class Client {
 public:
  // How long the boot screen stays.
  static constexpr auto kBootDelay = 600ms;

  // The boot scene loads with the next frame.
  explicit Client(UI::Panel& panel);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  // Quits the application, and waits a moment for its last writes to reach the backend.
  ~Client();

  Sdk::Bundle& sdk() { return _sdk; }

 private:
  void BuildBootScene(Scene& scene);
  void BuildMainScene(Scene& scene);
  void OnBackKey();
  static bool IsSignedIn();
  void NoteSignedInMenu();
  void NoteSettledMenu();

  UI::Element& _stage;
  // Before the services, so that it still finds the advert or sheet up that they close on the same key.
  Subscription _backKey;
  Sdk::Bundle _sdk;
  Subscriptions _startWatch;
  bool _signedIn = false;
};

}  // namespace Poker
