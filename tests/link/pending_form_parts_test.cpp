#include "pending_form_parts.h"

#include "mainwindow/form1_parameters.h"

PendingFormParts& FormParts() {
  static PendingFormParts parts;
  return parts;
}

// Stand-ins until the factory defaults and the overview panel are built; weak, so that the
// real ones win once they are linked in (and these tests then need their real effects).
__attribute__((weak)) void TForm1Parameters::SetDefaultParameters() {
  ++FormParts().setDefaultsCalls;
  if (FormParts().onSetDefaults) FormParts().onSetDefaults(*this);
}

__attribute__((weak)) void TForm1Parameters::UpdateDtmfKeyLabels() { ++FormParts().dtmfLabelCalls; }

ScriptedDialogs::ScriptedDialogs() : backend_(new platform::dialogs::ScriptedBackend) {
  previous_ = platform::dialogs::InstallBackend(
      std::unique_ptr<platform::dialogs::Backend>(backend_));
  FormParts() = PendingFormParts{};
}

ScriptedDialogs::~ScriptedDialogs() { platform::dialogs::InstallBackend(std::move(previous_)); }
