// The runtime's audio output, on the sound device.
#pragma once

#include <memory>

#include "platform/runtime/Audio.h"

namespace Poker::Device {

// The result is `AudioOutput::current` while it lives. Null when there is no sound device: the game is then silent.
std::unique_ptr<AudioOutput> OpenMixerAudio();

}  // namespace Poker::Device
