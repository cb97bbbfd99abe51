// overview_twins.h - the overview panel: twin controls that repeat the most used page
// controls. The page controls hold the values; the overview shows them and passes edits back.
#pragma once

#include <vector>

class TForm1;
namespace ui {
class Control;
}

// Copies every page value into its overview twin (the status poll runs it at every tick).
// A twin refreshed here does not run its click handler: a refresh shows a value, it is not
// an edit, so it never writes a page control back, and no page control changes here.
// The overview's test boxes are the twins of the older page's tests under the older
// generation and of the numbers' Enabled boxes under the newer one.
void MirrorPagesToOverview(TForm1& form);

// Binds the overview twins' click and change handlers, which copy the twin's value back to
// its page control (and to the controls that stand for the same setting elsewhere), and the
// page's own: a telephone number the technician empties there is disabled, and the
// technician's click on an Enabled box of a test or external-power number carries its state
// to the function box.
void WireOverviewTwins(TForm1& form);

// Unchecks the Enabled box of every newer-generation telephone number without digits, and the
// test or call box it stands for. For the commands that put values into the pages, never for
// the poll.
void DisableEmptyNumbers(TForm1& form);

// The overview controls that show `page` (none for a control without a twin).
std::vector<ui::Control*> OverviewTwinsOf(TForm1& form, const ui::Control& page);
