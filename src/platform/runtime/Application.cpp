/*
 * Passes life-cycle changes on to the components of the current scene, and requests to the system
 * on to `systemServices` where that is set.
 */
#include "platform/runtime/Application.h"

#include <malloc.h>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Scene.h"

namespace Poker {

bool Application::isDevelopmentBuild() { return POKER_DEVELOPMENT_BUILD != 0; }

void Application::Shutdown() {
  // Components hear of the quit before `Clear`, while the scene still holds them.
  Scene::Current().ForEachNewestFirst([](Component& component) { component.OnApplicationQuit(); });
  Scene::Current().Clear();
  // One empty frame sends what the components said last and releases what they let go of.
  FrameLoop::Step(Duration::zero());
  onShutdown.Raise();
  // Reset last, so that a `Quit` called during the shutdown does not carry over into the next
  // start.
  _quitRequested = false;
  _paused = false;
}

void Application::SetPaused(bool paused) {
  // Stores the new state before anyone is told, so `isPaused` already agrees inside the callbacks.
  // Repeating the current state tells nobody.
  if (paused == std::exchange(_paused, paused)) return;
  Scene::Current().ForEachNewestFirst([](Component& component) { component.OnApplicationPause(_paused); });
}

void Application::ReleaseUnusedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Application::OpenUrl(const std::string& url) {
  if (systemServices != nullptr) systemServices->OpenUrl(url);
}

void Application::SetClipboardText(const std::string& text) {
  if (systemServices != nullptr) systemServices->SetClipboardText(text);
}

std::string Application::ClipboardText() { return systemServices != nullptr ? systemServices->ClipboardText() : ""; }

void Application::KeepScreenAwake(bool awake) {
  if (systemServices != nullptr) systemServices->KeepScreenAwake(awake);
}

void Application::Vibrate(float strength, Seconds duration) {
  if (systemServices != nullptr) systemServices->Vibrate(strength, duration);
}

}  // namespace Poker
