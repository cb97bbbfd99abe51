/*
 * Builds ImageValueProblem records for list, radio-button and dial-text controls whose value
 * cannot be written, and shows one as a refusal dialog. Each *Problem function returns nullopt
 * when its control holds an acceptable value. Otherwise it returns the control's name, the
 * caller's meaning, the offending text and what is allowed.
 */
#include "link/write_refusal.h"

#include <string>

#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "platform/dialogs.h"
#include "ui/buttons.h"
#include "ui/lists.h"

std::optional<ImageValueProblem> ListProblem(const ui::ComboBox& list, const char* meaning) {
  if (list.ItemIndex() >= 0) return std::nullopt;
  return ImageValueProblem{list.Name(), meaning, list.Text(), platform::Added().AllowedListValue};
}

std::optional<ImageValueProblem> RadioProblem(const std::vector<const ui::RadioButton*>& buttons,
                                              const char* meaning) {
  std::string choices;
  for (const ui::RadioButton* button : buttons) {
    // Any checked button settles the group, so captions are joined only when none is checked;
    // empty captions are skipped, and captions "A" and "B" give "A, B".
    if (button->Checked()) return std::nullopt;
    if (button->Caption().empty()) continue;
    choices += (choices.empty() ? "" : ", ") + button->Caption();
  }
  const platform::AddedTexts& texts = platform::Added();
  return ImageValueProblem{buttons.empty() ? std::string() : buttons.front()->Name(), meaning, "",
                           choices.empty() ? texts.AllowedChoice
                                           : platform::Fill(texts.AllowedOneOf, choices)};
}

std::optional<ImageValueProblem> DialProblem(const std::string& control, const std::string& text,
                                             DialAlphabet alphabet, int count,
                                             const char* meaning) {
  // An unwritable character is reported against the alphabet; a writable text that is too long is
  // reported against the field's character count.
  if (!DialTextWritable(text, alphabet, count))
    return ImageValueProblem{control, meaning, text, DialAlphabetText(alphabet)};
  if (DialTextFits(text, alphabet, count)) return std::nullopt;
  return ImageValueProblem{control, meaning, text,
                           platform::Fill(platform::Added().AllowedAtMost,
                                          std::to_string(DialFieldCharacters(alphabet, count)))};
}

void ShowWriteRefusal(const TForm1& form, const ImageValueProblem& problem) {
  // Without a held value the line reads meaning: "text"; with one, RefusedValueHeld is filled with
  // meaning, text and held.
  const std::string value =
      problem.held.empty()
          ? problem.meaning + ": \"" + problem.text + "\""
          : platform::Fill(platform::Added().RefusedValueHeld, problem.meaning, problem.text,
                           problem.held);
  platform::dialogs::ShowMessage(form.MsgParameterValueNotValid + "\r\n" + value + "\r\n" +
                                 problem.allowed);
}
