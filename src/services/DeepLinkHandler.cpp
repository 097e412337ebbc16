/*
 * Stores each link it receives and loads a scene if the text after the first question mark names
 * one of two known scenes. The launch link is handled once on creation, and later ones arrive
 * through the subscription.
 */
#include "services/DeepLinkHandler.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Scene.h"

namespace Poker {

void DeepLinkHandler::OnCreate() {
  sceneObject().KeepAcrossScenes();
  _linkOpened = Application::onLinkOpened.Subscribe(this, &DeepLinkHandler::onDeepLinkActivated);
  if (!Application::launchLink.empty()) onDeepLinkActivated(Application::launchLink);
}

void DeepLinkHandler::onDeepLinkActivated(const std::string& url) {
  deeplinkURL = url;
  const size_t mark = url.find('?');
  if (mark == std::string::npos) return;
  const std::string rest = url.substr(mark + 1);
  // The name ends at a second question mark or at the end of the link: "x?scene1?y" gives
  // "scene1".
  const std::string sceneName = rest.substr(0, rest.find('?'));
  if (sceneName == "scene1" || sceneName == "scene2") Scene::Current().Load(sceneName);
}

}  // namespace Poker
