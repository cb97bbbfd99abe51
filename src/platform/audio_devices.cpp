/*
 * Answers the output count from an installed counter when one is set, and otherwise asks Qt
 * Multimedia for its list of audio outputs.
 */
#include "platform/audio_devices.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace platform::audio {

namespace {

std::function<int()>& Counter() {
  static std::function<int()> counter;
  return counter;
}

}  // namespace

int OutputDeviceCount() {
  if (const auto& counter = Counter()) return counter();
  return static_cast<int>(QMediaDevices::audioOutputs().size());
}

std::function<int()> InstallOutputDeviceCounter(std::function<int()> counter) {
  std::function<int()> previous = std::move(Counter());
  Counter() = std::move(counter);
  return previous;
}

}  // namespace platform::audio
