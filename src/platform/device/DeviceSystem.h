// What the application may ask of the operating system: links, the clipboard, the screen saver and the vibration motor.
#pragma once

#include <memory>

#include "platform/runtime/Application.h"

namespace Poker::Device {

// The result is `Application::systemServices` while it lives. It needs an open window.
std::unique_ptr<SystemServices> OpenDeviceSystem();

}  // namespace Poker::Device
