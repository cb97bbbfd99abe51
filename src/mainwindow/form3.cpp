/*
 * Builds the help window with its built-in English help; SetHelpText joins the given parts into
 * one memo line with nothing placed between parts.
 */
#include "mainwindow/form3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : ui::Form("Form3", "Help") {
  // The English help until a language file replaces it.
  SetHelpText({"Control program using the right mouse button.",
               "In a field such as time, treewiev settings,",
               "and automatic day / night mode features can be used in the hidden menu, "
               "right-mouse button.",
               ""});
}

void TForm3::SetHelpText(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += part;
  Memo1.SetLines({text});
}
