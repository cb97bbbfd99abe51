// generation_ranges.h - the value ranges of the lists that differ between the hardware
// generations: the time lists switched by the generation check box CheckBox38 and the number
// of communicators (or rings) that the status poll switches.
#pragma once

#include <string>
#include <vector>

class TForm1;
namespace ui {
class ComboBox;
}

// The items of the press-time lists (ComboBox22, ComboBox23, ComboBox64, ComboBox65) and of
// ComboBox60 for the newer (true) or older generation.
std::vector<std::string> PressTimeItems(bool newerGeneration);
std::vector<std::string> FilteringTimeItems(bool newerGeneration);
// The items of ComboBox16 and its twin ComboBox61: "1".."9" newer, "1".."5" older.
std::vector<std::string> CommunicatorNumberItems(bool newerGeneration);

// Gives `list` new items and selects the value it showed again. A value the new items do not
// hold leaves the list without a selection, so that a write names it instead of storing some
// other value; a list without a selection stays without one.
void RefillKeepingValue(ui::ComboBox& list, const std::vector<std::string>& items);

// Refills ComboBox60 (time to make an alarm call despite filtering) and the press-time lists
// ComboBox22, ComboBox23 with their twins ComboBox64, ComboBox65 for the generation that
// CheckBox38 stands for, keeping each value as RefillKeepingValue does.
void changeComboRanges(TForm1& form);

// Refills those lists for the newer (true) or older generation, keeping each value, and
// records the generation they were built for.
void ApplyComboRanges(TForm1& form, bool newerGeneration);

// True while an Alarm is identified: its identification tells the generation. With none (no
// answer, a pulled cable, a hold that stops the poll's requests) the lists stay as they are.
bool GenerationIdentified(const TForm1& form);

// Rebuilds those lists when an identified Alarm is of the other generation than the one they
// were built for: a press time of an older device above the newer range, or a filtering time
// read through the other generation's list, would read as no selection or as another value.
// With no Alarm identified nothing changes.
void FollowDeviceGeneration(TForm1& form);

// CheckBox38's click handler (also run when start-up checks the box from code).
void CheckBox38Click(TForm1& form);
