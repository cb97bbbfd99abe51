// modal_loop_dialogs.h - message boxes that behave like the real ones for the window around
// them: each shows a modal window of its own, which takes the activation and the focus, and
// runs its own event loop until the user answers (QMessageBox::exec does the same). Timers,
// posted events and window activation all move on while the box is up, so code that relies on
// the box returning at once is caught here; a scripted back end would hide it.
//
// Answers and the record of every message are those of the scripted back end.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/virtual_clock.h"

class ModalLoopBackend : public platform::dialogs::ScriptedBackend {
 public:
  // How long the user looks at a box before answering it.
  int readingMs = 30;
  // Boxes shown so far that ran their own loop to the end.
  int loopsRun = 0;
  // With a virtual clock, each box stays up while `openForMs` of that clock pass, stepped
  // from inside the box's own loop: the window's timers fire behind the box as they do behind
  // a real one, however long the user takes.
  platform::VirtualClock* clock = nullptr;
  uint64_t openForMs = 0;

  platform::dialogs::Answer Message(const std::string& caption, const std::string& text,
                                    platform::dialogs::Buttons buttons,
                                    platform::dialogs::Icon icon,
                                    std::optional<platform::dialogs::Answer> defaultButton) override {
    const platform::dialogs::Answer answer =
        ScriptedBackend::Message(caption, text, buttons, icon, defaultButton);
    QDialog box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(caption));
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(QString::fromStdString(text), &box));
    auto* button = new QPushButton(QStringLiteral("OK"), &box);
    layout->addWidget(button);
    button->setDefault(true);
    box.setModal(true);
    uint64_t passed = 0;
    QTimer step;
    if (clock && openForMs > 0) {
      static constexpr uint64_t kStepMs = 50;  // static: the step reads it after this block ends
      QObject::connect(&step, &QTimer::timeout, &box, [&] {
        const uint64_t ms = std::min(kStepMs, openForMs - passed);
        passed += ms;
        clock->Advance(ms);
        if (passed >= openForMs) {
          step.stop();
          box.done(QDialog::Accepted);
        }
      });
      step.start(0);
    } else {
      QTimer::singleShot(readingMs, &box, [&box] { box.done(QDialog::Accepted); });
    }
    box.exec();
    ++loopsRun;
    return answer;
  }
};

// Installs the back end for one test and restores the previous one afterwards.
class ModalLoopDialogs {
 public:
  ModalLoopDialogs() {
    auto backend = std::make_unique<ModalLoopBackend>();
    backend_ = backend.get();
    previous_ = platform::dialogs::InstallBackend(std::move(backend));
  }
  ~ModalLoopDialogs() { platform::dialogs::InstallBackend(std::move(previous_)); }
  ModalLoopDialogs(const ModalLoopDialogs&) = delete;
  ModalLoopDialogs& operator=(const ModalLoopDialogs&) = delete;

  std::vector<std::string> Texts() const { return backend_->Texts(); }
  ModalLoopBackend& operator*() const { return *backend_; }
  ModalLoopBackend* operator->() const { return backend_; }

 private:
  ModalLoopBackend* backend_;
  std::unique_ptr<platform::dialogs::Backend> previous_;
};
