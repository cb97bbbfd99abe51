#include "mainwindow/command_result.h"

#include "mainwindow/form1.h"

void ShowCommandResult(TForm1& form, const std::string& text) {
  form.StatusBar1.SetPanelText(kResultPanel, text);
}
