// overview_twins.h - the overview panel: twin controls that repeat the most used page
// controls. The page controls hold the values; the overview shows them and passes edits back.
#pragma once

class TForm1;

// Copies every page value into its overview twin (the status poll runs it at every tick).
// A twin refreshed here does not run its click handler: a refresh shows a value, it is not
// an edit, so it never writes a page control back. The page controls it does change on
// purpose are the Enabled boxes of empty newer-generation telephone numbers and the test and
// external-power boxes that follow those Enabled boxes.
// The overview's test boxes are the twins of the older page's tests under the older
// generation and of the tests page's boxes under the newer one.
void MirrorPagesToOverview(TForm1& form);

// Binds the overview twins' click and change handlers, which copy the twin's value back to
// its page control (and to the controls that stand for the same setting elsewhere).
void WireOverviewTwins(TForm1& form);
