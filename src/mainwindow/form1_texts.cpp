/*
 * Gives each TForm1 field row of the text table its English text; all other rows are skipped.
 */
#include "mainwindow/form1_texts.h"

#include <cstring>

#include "mainwindow/text_table.h"

TForm1Texts::TForm1Texts() {
  for (const TextRow& row : TextTable()) {
    if (row.target.kind != TextTargetKind::Field || std::strcmp(row.target.window, "TForm1") != 0)
      continue;
    *row.target.field(*this) = ComposeText(row, row.english);
  }
}
