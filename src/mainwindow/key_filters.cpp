#include "mainwindow/key_filters.h"

namespace {

constexpr char kBackspace = 8;

bool IsDigit(char key) { return key >= '0' && key <= '9'; }

// Keeps the key when it is a digit, Backspace or one of `extra`; else discards it.
void KeepDigitsAnd(char& key, const char* extra) {
  if (IsDigit(key) || key == kBackspace) return;
  for (const char* e = extra; *e; ++e)
    if (key == *e) return;
  key = 0;
}

}  // namespace

void Edit1KeyPress(char& key) { KeepDigitsAnd(key, ""); }

void Edit2KeyPress(char& key) { KeepDigitsAnd(key, "*"); }

void Edit30KeyPress(char& key) { KeepDigitsAnd(key, "*#"); }

void Edit8KeyPress(char& key) {
  switch (key) {
    case 'p': key = 'P'; return;
    case 'r': key = 'R'; return;
    case 'f': key = 'F'; return;
    case 'H': case 'h': key = '*'; return;
    case 'K': case 'k': key = '#'; return;
    default: KeepDigitsAnd(key, "*#PRF");
  }
}

void Memo1KeyPress(char& key) { key = 0; }
