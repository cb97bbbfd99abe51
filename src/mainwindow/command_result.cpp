/*
 * Shows a command's outcome in the result panel and remembers whether it concerns parameters.
 */
#include "mainwindow/command_result.h"

#include "mainwindow/form1_parameters.h"

void ShowCommandResult(TForm1Parameters& form, const std::string& text, ResultAbout about) {
  form.StatusBar1.SetPanelText(kResultPanel, text);
  form.ResultAboutParameters = about == ResultAbout::Parameters;
}

void ForgetParameterResult(TForm1Parameters& form) {
  // A voice-message result stays when the parameters are replaced.
  if (form.ResultAboutParameters) form.StatusBar1.SetPanelText(kResultPanel, "");
}
