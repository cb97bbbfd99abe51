/*
 * Builds the concrete devices on SimParameterDevice: each passes its kind letter, a starting image
 * and an element count, for example 255 for the older alarm's 256-byte image. The alarm also
 * chooses its identification reply by generation.
 */
#include "sim/sim_devices.h"

namespace sim {

namespace {

// A plausible stored image: every item its own low byte, with the validity marker 85 at
// item 16 where the device keeps one.
std::string SampleImage(size_t size, bool withMarker) {
  std::string image(size, '\0');
  // Item i (1-based) holds its own low byte, so item 1 is 1 and item 256 is 0.
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<char>((i + 1) & 0xFF);
  if (withMarker && size >= 16) image[15] = static_cast<char>(85);
  return image;
}

}  // namespace

SimAlarm::SimAlarm(Generation generation)
    : SimParameterDevice('V',
                         SampleImage(generation == Generation::Older ? kOlderImageSize
                                                                     : kNewerImageSize,
                                     true),
                         generation == Generation::Older ? kOlderImageSize - 1
                                                         : kNewerImageSize),
      generation_(generation) {}

// The older alarm answers only 'V' and returns an empty string for anything else. The newer one
// gives 'V' the version 99 and every other request its newer identification.
std::string SimAlarm::IdentificationReply(uint8_t request) const {
  if (generation_ == Generation::Older) {
    return request == 'V' ? OlderIdentification(Ident().version)
                          : std::string();
  }
  return request == 'V' ? OlderIdentification(99) : NewerIdentification();
}

SimOption::SimOption() : SimParameterDevice('B', SampleImage(kBlockSize, true), kBlockSize) {}

SimSwitch::SimSwitch() : SimParameterDevice('Z', SampleImage(kBlockSize, false), kBlockSize) {}

// The voice module has no image and a count of 0, so a read request gets no block.
SimVoiceModule::SimVoiceModule() : SimParameterDevice('L', std::string(), 0) {}

}  // namespace sim
