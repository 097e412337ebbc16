// Opens the scene that a link names, whether the link started the app or came while it runs.
#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"

namespace Poker {

class DeepLinkHandler : public Singleton<DeepLinkHandler> {
 public:
  static DeepLinkHandler* Instance() { return instance; }

  void onDeepLinkActivated(const std::string& url);

  // The last link handled.
  std::string deeplinkURL = "[none]";

 protected:
  void OnCreate() override;

 private:
  Subscription _linkOpened;
};

}  // namespace Poker
