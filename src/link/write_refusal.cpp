#include "link/write_refusal.h"

#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "ui/lists.h"

std::optional<ImageValueProblem> ListProblem(const ui::ComboBox& list, const char* meaning) {
  if (list.ItemIndex() >= 0) return std::nullopt;
  return ImageValueProblem{list.Name(), meaning, list.Text(), "one of the values of its list"};
}

std::optional<ImageValueProblem> DialProblem(const std::string& control, const std::string& text,
                                             DialAlphabet alphabet, int count,
                                             const char* meaning) {
  if (DialTextWritable(text, alphabet, count)) return std::nullopt;
  return ImageValueProblem{control, meaning, text, DialAlphabetText(alphabet)};
}

void ShowWriteRefusal(const TForm1& form, const ImageValueProblem& problem) {
  platform::dialogs::ShowMessage(form.MsgParameterValueNotValid + "\r\n" + problem.meaning +
                                 ": \"" + problem.text + "\"\r\n" + problem.allowed);
}
