// form1_identity.h - what the last identification reply told about the device on the cable,
// and the display controls it colours. Filled by DecodeIdentification, shown by the status
// poll and the generation-dependent view. The device kind itself is the caption of Label108.
#pragma once

#include <cstdint>
#include <string>

#include "controls/group_box.h"
#include "controls/label.h"
#include "mainwindow/form_labels.h"
#include "ui/menu_item.h"

class TForm1Identity {
 public:
  TForm1Identity() = default;
  virtual ~TForm1Identity() = default;
  TForm1Identity(const TForm1Identity&) = delete;
  TForm1Identity& operator=(const TForm1Identity&) = delete;

  // Set by every identification reply; the poll clears it at the end of each tick.
  bool IdentReceived = false;
  // FirmwareVersionText and ResetCounterText are in TForm1LinkState (the encoder uses them).
  bool FirmwareAbove37 = false;
  std::string ServiceTimeText;      // in hours
  std::string CounterText;
  std::string SerialNumberText;     // five digits (older reply) or ten (newer)
  std::string IdentText1, IdentText2, IdentText3, IdentText4, IdentText5;
  std::string IdentText6;           // supply voltage, "12,3 "
  std::string IdentText7;           // battery voltage
  int BrandCode = 0;
  int ModelCode = 0;
  int FeatureBits = 0;
  int MeasuredLevel = 0;            // supply, tenths of a volt (newer protocol)
  int ReferenceLevel = 0;           // battery, tenths of a volt (newer protocol)

  // Main menu "Communicator": its caption names the kind of device found.
  ui::MenuItem Communicator1{"Communicator1"};
  // Supply and battery lamps.
  ColouredLabel Label218{"Label218"};
  ColouredLabel Label220{"Label220"};
  // Input and output state lamps (newer protocol), by bit 0..6 of the 'P' value.
  controls::TLuxLabel LuxLabel11{"LuxLabel11"};  // "IN 1"
  controls::TLuxLabel LuxLabel12{"LuxLabel12"};  // "IN 2"
  controls::TLuxLabel LuxLabel28{"LuxLabel28"};  // "SHAFT"
  controls::TLuxLabel LuxLabel27{"LuxLabel27"};  // "CAR"
  controls::TLuxLabel LuxLabel29{"LuxLabel29"};  // "FILTER"
  controls::TLuxLabel LuxLabel19{"LuxLabel19"};  // "OUT1"
  controls::TLuxLabel LuxLabel20{"LuxLabel20"};  // "OUT2"
};
