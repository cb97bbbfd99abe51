// scripted_dialogs.h - installs the scripted dialogs back end for one test and restores the
// previous one afterwards, so handler failures can be read back as shown messages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"

class ScriptedDialogs {
 public:
  ScriptedDialogs() {
    auto backend = std::make_unique<platform::dialogs::ScriptedBackend>();
    scripted_ = backend.get();
    previous_ = platform::dialogs::InstallBackend(std::move(backend));
  }
  ~ScriptedDialogs() { platform::dialogs::InstallBackend(std::move(previous_)); }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  // Texts of every message shown so far.
  std::vector<std::string> Texts() const { return scripted_->Texts(); }

  platform::dialogs::ScriptedBackend& operator*() const { return *scripted_; }
  platform::dialogs::ScriptedBackend* operator->() const { return scripted_; }

 private:
  platform::dialogs::ScriptedBackend* scripted_;
  std::unique_ptr<platform::dialogs::Backend> previous_;
};
