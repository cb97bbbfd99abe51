// page_handlers.h - handlers of the newer generation's pages: the service view of the device
// page, the voice-report select buttons, the input and output selectors, the status lamps,
// the line-polarity confirmation and the confirm-key list.
#pragma once

class TForm1;

// Shows or hides the service view of the device page by ServiceMode (the about window's
// gesture calls it after switching the mode).
void TabSheet21Show(TForm1& form);

// Voice reports: "Select all" and "Deselect all".
void Button4Click(TForm1& form);
void Button5Click(TForm1& form);

// The selected output or input number becomes the third character of its code labels.
void ComboBox87Change(TForm1& form);
void ComboBox84Change(TForm1& form);

// The lamps "S" and "A" toggle the status bits kept from the last read.
void LuxLabel1DblClick(TForm1& form);
void LuxLabel4DblClick(TForm1& form);

// Under the newer protocol the dial-mode buttons are hidden and the line-polarity
// confirmation is what the user sets; both live in image item 1.
void CheckBox146Click(TForm1& form);

// Binds the handlers above to their controls.
void WirePageHandlers(TForm1& form);
