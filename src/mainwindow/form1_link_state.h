// form1_link_state.h - the main window's state around a parameter transfer: the generation
// flags, the received image and the identification values the Alarm encoder writes back.
#pragma once

#include <string>

#include "link/parameter_array.h"

class TForm1LinkState {
 public:
  // Generation flags: the newer generation's user interface and its protocol (436-item image).
  bool NewGeneration = false;
  bool NewProtocol = false;

  // Item count of the current Alarm transfer: 256 or 436 for a read, 255 or 436 for a write.
  int ImageLength = 0;
  // The received reply; item i is character i + 1 (one byte per char).
  std::string ReplyImage;
  // The outgoing image, filled by the encoders; it keeps its elements between encodes.
  ParameterArray SendArray;

  // Identification values that the Alarm encoder writes into the image.
  std::string FirmwareVersionText;
  std::string ResetCounterText;
};
