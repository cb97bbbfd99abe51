// pending_form_parts.h - scripted dialogs for the codec tests (the codecs show messages).
#pragma once

// Dialogs scripted for one test: every message is recorded.
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"

class ScriptedDialogs {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs();
  std::vector<std::string> Texts() const { return backend_->Texts(); }

 private:
  platform::dialogs::ScriptedBackend* backend_;
  std::unique_ptr<platform::dialogs::Backend> previous_;
};
