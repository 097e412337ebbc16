// The running program as the operating system sees it: its life cycle, and the few things it may ask of the system.
#pragma once

#include <string>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Event.h"

namespace Poker {

// What the device does for the application. A table server has none.
class SystemServices {
 public:
  virtual ~SystemServices() = default;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;
  virtual void KeepScreenAwake(bool awake) = 0;
  // `strength` is from 0 to 1. Most desktops have no motor.
  virtual void Vibrate(float /*strength*/, Seconds /*duration*/) {}
};

class Application {
 public:
  // True only in a build configured with POKER_DEVELOPMENT_BUILD.
  static bool isDevelopmentBuild();

  // Asks the owner of the frame loop to stop after this frame and call `Shutdown`.
  static void Quit() { _quitRequested = true; }
  static bool quitRequested() { return _quitRequested; }

  // Tells the components that the application quits, destroys the scene and raises `onShutdown`. Afterwards the
  // application can be started anew.
  static void Shutdown();

  // Tells the components that the application went to the background or came back.
  static void SetPaused(bool paused);
  static bool isPaused() { return _paused; }

  // Hands the free parts of the heap back to the system.
  static void ReleaseUnusedMemory();

  // These do nothing while there are no `systemServices`.
  static void OpenUrl(const std::string& url);
  static void SetClipboardText(const std::string& text);
  static std::string ClipboardText();
  static void KeepScreenAwake(bool awake);
  static void Vibrate(float strength, Seconds duration);

  static inline SystemServices* systemServices = nullptr;

  // Wishes that the owner of the frame loop follows.
  static inline int targetFrameRate = 60;
  static inline bool runInBackground = false;

  static inline Event<> onBackKey;
  static inline Event<> onLowMemory;
  static inline Event<> onShutdown;

  // The link the application was opened with, and those opened while it runs.
  static inline std::string launchLink;
  static inline Event<const std::string&> onLinkOpened;

 private:
  static inline bool _quitRequested = false;
  static inline bool _paused = false;
};

}  // namespace Poker
