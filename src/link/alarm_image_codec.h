// alarm_image_codec.h - the main window's parameter controls to the Alarm parameter image
// and back, item by item on the layout of alarm_image_layout.h.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "link/parameter_array.h"
#include "link/write_refusal.h"

class TForm1;

// Checks every edit the current layout converts: a number out of its item's range, a dial
// text with a character its writer cannot store. The first that cannot be written, or none.
// Nothing is shown and nothing changes.
std::optional<ImageValueProblem> ValidateAlarmImage(const TForm1& form);
// The same for the first `length` items, whatever ImageLength says.
std::optional<ImageValueProblem> ValidateAlarmImage(const TForm1& form, int length);
// What a write to the device checks before its first byte, item by item: the above, and the
// entry rules of the pages (the service password's four digits) and every list of the layout
// having a selection.
std::optional<ImageValueProblem> ValidateAlarmWrite(const TForm1& form);

// Fills SendArray items 1..ImageLength from the controls (the layout by NewProtocol).
// A parameter that cannot be written refuses the whole encode before any item is stored:
// a message names it and the result is false. ImageLength of 0 or less stores nothing.
bool EncodeAlarmImage(TForm1& form);
bool EncodeAlarmImage();  // on Form1
// The same for items 1..`length` into `out`, for a transfer of its own: the cable's SendArray
// and ImageLength stay as they are.
bool EncodeAlarmImage(const TForm1& form, int length, ParameterArray& out);

// Applies ReplyImage to the controls. A reply whose length differs from ImageLength, or
// whose marker item is not 85, is refused with a message and loads nothing: the controls and
// the kept read stay as they were. True when the image was applied.
bool DecodeAlarmImage(TForm1& form);
bool DecodeAlarmImage();  // on Form1

// The write to the device on the cable. After a read of that device (KeepAlarmRead), every
// field nobody has changed since goes back byte for byte as read and only a changed field is
// checked or encoded from the controls (kept_read.h); with nothing kept, as ValidateAlarmWrite
// and EncodeAlarmImage.
std::optional<ImageValueProblem> ValidateAlarmCableWrite(const TForm1& form);
bool EncodeAlarmCableImage(TForm1& form);
// Stores in `out` only the items the window writes from the identification (service time,
// reset counter, firmware version, serial number), as the window shows it now.
void EncodeAlarmIdentification(const TForm1& form, ParameterArray& out);
// Keeps the image just decoded from the device on the cable (DecodeAlarmImage drops it).
void KeepAlarmRead(TForm1& form);
// Keeps what a write the device confirmed sent (items 1..255 or 1..436) as what it holds.
void KeepAlarmWrite(TForm1& form, const std::string& written);

// Applies only the fields of `image` whose items all satisfy `taken` (the parts of the image a
// remote read verified); every other control keeps its value. What is taken counts as
// changed for the next write to the cable's device: when the window keeps an Alarm's read of
// this layout, every field taken (with the status lamps' bits); for any kept read, every
// control whose value the take changed. The image must hold the items taken; nothing is
// checked or shown.
void DecodeAlarmImageItems(TForm1& form, const std::string& image,
                           const std::function<bool(int item)>& taken);
