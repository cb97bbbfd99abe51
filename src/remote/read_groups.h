// read_groups.h - the three groups of a remote read and the image items each one covers, and
// taking the items of the groups read into the main window's controls.
#pragma once

#include <array>
#include <string>

class TForm1;

// Groups 1 (basic parameters: items 1..80 and 241..256), 2 (emergency numbers: items 81..176)
// and 3 (the other numbers: items 177..240), at 0..2.
using ReadGroups = std::array<bool, 3>;
int ReadGroupOfItem(int item);

// Applies the fields of the 256-item `image` that lie wholly in `groups`; every other control
// keeps its value exactly.
// With group 1 an image without its validity marker is refused with the memory error message
// and nothing changes (false); after group 1 the status lamps show the kept status bits.
bool ApplyReadGroups(TForm1& form, const std::string& image, const ReadGroups& groups);
