// key_filters.h - the key filters (OnKeyPress) of the parameter pages: which characters a
// keystroke may add to a box. A refused key is set to 0; an accepted key may be replaced.
// Backspace (8) passes every filter of an edit.
#pragma once

// Service password and confirm codes: digits only.
void Edit1KeyPress(char& key);
// Two-character codes (hang-up code, codes of the option module): digits and "*".
void Edit2KeyPress(char& key);
// Digits, "*" and "#".
void Edit30KeyPress(char& key);
// Telephone numbers: digits, "*", "#", "P", "R", "F"; "p", "r", "f" become upper case,
// "H"/"h" become "*" and "K"/"k" become "#" (the letters on a keypad without those keys).
void Edit8KeyPress(char& key);
// Read-only texts and lists that can only be chosen from: every key is discarded.
void Memo1KeyPress(char& key);
