// audio_devices.h - how many sound outputs the machine has (the tone samples need one).
#pragma once

#include <functional>

namespace platform::audio {

// The number of audio output devices the desktop offers; 0 when there is none.
int OutputDeviceCount();

// Replaces what answers OutputDeviceCount (tests); an empty function restores the real one.
// Returns the one it replaced.
std::function<int()> InstallOutputDeviceCounter(std::function<int()> counter);

}  // namespace platform::audio
