#include "pending_form_parts.h"

#include "mainwindow/form1_parameters.h"

PendingFormParts& FormParts() {
  static PendingFormParts parts;
  return parts;
}

// Stand-ins until the factory defaults and the overview panel are built.
void TForm1Parameters::SetDefaultParameters() {
  ++FormParts().setDefaultsCalls;
  if (FormParts().onSetDefaults) FormParts().onSetDefaults(*this);
}

void TForm1Parameters::UpdateDtmfKeyLabels() { ++FormParts().dtmfLabelCalls; }

ScriptedDialogs::ScriptedDialogs() : backend_(new platform::dialogs::ScriptedBackend) {
  previous_ = platform::dialogs::InstallBackend(
      std::unique_ptr<platform::dialogs::Backend>(backend_));
  FormParts() = PendingFormParts{};
}

ScriptedDialogs::~ScriptedDialogs() { platform::dialogs::InstallBackend(std::move(previous_)); }
