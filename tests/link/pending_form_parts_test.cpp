#include "pending_form_parts.h"

ScriptedDialogs::ScriptedDialogs() : backend_(new platform::dialogs::ScriptedBackend) {
  previous_ = platform::dialogs::InstallBackend(
      std::unique_ptr<platform::dialogs::Backend>(backend_));
}

ScriptedDialogs::~ScriptedDialogs() { platform::dialogs::InstallBackend(std::move(previous_)); }
