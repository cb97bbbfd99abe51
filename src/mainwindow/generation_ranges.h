// generation_ranges.h - the value ranges of the time lists that differ between the hardware
// generations, switched by the generation check box CheckBox38.
#pragma once

#include <string>
#include <vector>

class TForm1;

// The items of the press-time lists (ComboBox22, ComboBox23, ComboBox64, ComboBox65) and of
// ComboBox60 for the newer (true) or older generation.
std::vector<std::string> PressTimeItems(bool newerGeneration);
std::vector<std::string> FilteringTimeItems(bool newerGeneration);

// Refills ComboBox60 (time to make an alarm call despite filtering) and the press-time lists
// ComboBox22, ComboBox23 with their twins ComboBox64, ComboBox65 for the generation that
// CheckBox38 stands for, keeping each selection (or the last item when it no longer fits).
void changeComboRanges(TForm1& form);

// Refills those lists for the newer (true) or older generation, keeping each selection as
// changeComboRanges does, and records the generation they were built for.
void ApplyComboRanges(TForm1& form, bool newerGeneration);

// Rebuilds those lists when the generation in use (the identified device's, else the box's)
// is not the one they were built for: a press time of an older device above the newer
// range, or a filtering time read through the other generation's list, would read as no
// selection or as another value.
void FollowDeviceGeneration(TForm1& form);

// CheckBox38's click handler (also run when start-up checks the box from code).
void CheckBox38Click(TForm1& form);
