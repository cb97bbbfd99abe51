// entry_rules.h - the entry rules of the parameter pages: key filters on the edits and lists,
// exit rules that check a code or the password when the focus leaves it (a message and the
// focus back, or a repaired text), and the default choice of a list left empty (one that stands
// for bytes the device holds and it cannot show keeps them).
#pragma once

class TForm1;

// Binds every rule to its control (called once by the main window's constructor).
void WireEntryRules(TForm1& form);
