/*
 * Implements the application's system services with SDL. The constructor opens the first haptic
 * device, if there is one, and registers the object in Application::systemServices; the destructor
 * clears that pointer, so only one such object should live at a time.
 */
#include "platform/device/DeviceSystem.h"

#include "platform/device/Sdl.h"
#include "platform/runtime/Log.h"

namespace Poker::Device {
namespace {

class DeviceSystem final : public SystemServices {
 public:
  DeviceSystem() {
    if (_haptics.running() && SDL_NumHaptics() > 0) _motor.reset(SDL_HapticOpen(0));
    // Without rumble support the motor is closed again, and Vibrate then does nothing.
    if (_motor && SDL_HapticRumbleInit(_motor.get()) != 0) _motor.reset();
    Application::systemServices = this;
  }
  ~DeviceSystem() override { Application::systemServices = nullptr; }

  void OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
  }

  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

  std::string ClipboardText() override {
    // SDL allocates this text, and the caller must release it with SDL_free.
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
  }

  void KeepScreenAwake(bool awake) override { (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)(); }

  void Vibrate(float strength, Seconds duration) override {
    // SDL wants whole milliseconds: 2 s becomes 2000.
    if (_motor) SDL_HapticRumblePlay(_motor.get(), strength, static_cast<Uint32>(duration / 1ms));
  }

 private:
  // Declared before _motor, so that the subsystem starts before the device is opened and ends
  // after it is closed.
  Subsystem _haptics{SDL_INIT_HAPTIC};
  Owned<SDL_Haptic, SDL_HapticClose> _motor;
};

}  // namespace

std::unique_ptr<SystemServices> OpenDeviceSystem() { return std::make_unique<DeviceSystem>(); }

}  // namespace Poker::Device
