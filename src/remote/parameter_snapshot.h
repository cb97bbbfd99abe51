// parameter_snapshot.h - the main window's parameter controls as they stand, kept whole so that
// they can be put back exactly. "Return previous value" after a remote read gives back what the
// controls showed before it: an image of them would not do, since decoding it changes controls
// (two lists share an item of the older layout) and loses what the image cannot hold.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/colors.h"
#include "link/kept_read_data.h"

class TForm1;

class ParameterSnapshot {
 public:
  // Every control of the settings file's records, the display labels and status lamps that an
  // image read fills, the kept status bits, the service password as a read gave it and what
  // the window kept of the cable device's bytes.
  static ParameterSnapshot Take(const TForm1& form);
  // Puts them back as a loaded settings file does: the generation box first, then the rest in
  // record order (a box or radio button that changes runs its click handler, as a user's click
  // would, so twins follow).
  void Restore(TForm1& form) const;

 private:
  // One value per record: a box's state, a radio position (-1: none), a list index, a text, or
  // a mask of boxes.
  std::vector<int> numbers_;
  std::vector<std::string> texts_;
  std::vector<std::string> labels_;
  controls::TColor lamp1_ = 0, lamp4_ = 0;
  int statusBit0_ = 0, statusBit1_ = 0;
  std::optional<std::string> passwordAsRead_;
  std::optional<KeptRead> keptRead_;
};
