// pending_form_parts.h - records the calls the codecs make into the factory defaults and the
// DTMF key labels, which are built in their own files elsewhere. Until those land, the test
// definitions in pending_form_parts_test.cpp stand in for them.
#pragma once

#include <functional>

class TForm1Parameters;

struct PendingFormParts {
  int setDefaultsCalls = 0;
  int dtmfLabelCalls = 0;
  std::function<void(TForm1Parameters&)> onSetDefaults;  // what the stand-in defaults do
};

PendingFormParts& FormParts();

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
