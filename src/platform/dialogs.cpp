/*
 * Shows the program's dialogs through a swappable Backend. The free functions forward to
 * Current(), which starts as the Qt back end and can be replaced through InstallBackend, as the
 * tests do with ScriptedBackend. QtBackend maps the Icon, Buttons and Answer enums to Qt values
 * and back, parents each dialog to Owner() and widens message boxes whose title would be cut.
 * ScriptedBackend records each message in shown and pops queued answers, file names and printer
 * choices, falling back to fixed results when a queue is empty. The application title is a static
 * string that SetApplicationTitle sets and ShowMessage and the error messages read.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace platform::dialogs {
namespace {

// Built from data and size, so the UTF-8 bytes are decoded as they are, embedded null bytes
// included.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The window a dialog belongs to: the active one, else the program's visible main window (a
// message raised by a timer may come while no window of the program is active).
QWidget* Owner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  // Otherwise the first visible main window in Qt's list of top-level widgets; with none, the
  // dialog has no parent.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && qobject_cast<QMainWindow*>(top)) return top;
  return nullptr;
}

// A message box sizes itself for its text; the window system then cut a longer title short.
// It is widened (as far as the screen allows) to show the whole title beside the title bar's
// icon and buttons.
class TitledMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // The box sizes itself again whenever its layout changes; the title's room comes after.
  bool event(QEvent* event) override {
    // The base class handles the event first, so the box has already sized itself before the
    // title's room is added.
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) Widen();
    return handled;
  }

 private:
  void Widen() {
    // Pixels allowed beside the title. For example, a title 300 px wide wants 440; on a screen 400
    // px wide that becomes 400, and a 350 px box is widened to 400.
    constexpr int kTitleBarExtras = 140;
    int wanted = fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarExtras;
    if (const QScreen* shown = screen()) wanted = std::min(wanted, shown->availableGeometry().width());
    // Once wide enough nothing changes, so the layout requests that follow setFixedSize end here
    // instead of widening again.
    if (width() >= wanted) return;
    // Centred again over its window, frame included.
    const QPoint centre = parentWidget() ? parentWidget()->window()->frameGeometry().center()
                                         : frameGeometry().center();
    // The frame's extra size over the client area, added back below so the framed box, not just
    // its client area, is centred.
    const QSize frame = frameGeometry().size() - size();
    setFixedSize(wanted, height());
    move(centre.x() - (wanted + frame.width()) / 2, centre.y() - (height() + frame.height()) / 2);
  }
};

class QtBackend : public Backend {
 public:
  Answer Message(const std::string& caption, const std::string& text, Buttons buttons,
                 Icon icon, std::optional<Answer> defaultButton) override {
    // Owned by its window, so it opens centred over it.
    TitledMessageBox box(Owner());
    box.setWindowTitle(Q(caption));
    box.setText(Q(text));
    switch (icon) {
      case Icon::Information: box.setIcon(QMessageBox::Information); break;
      case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
      case Icon::Error: box.setIcon(QMessageBox::Critical); break;
      case Icon::Question: box.setIcon(QMessageBox::Question); break;
      case Icon::None: break;
    }
    switch (buttons) {
      case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
      case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (defaultButton) {
      switch (*defaultButton) {
        case Answer::Ok: box.setDefaultButton(QMessageBox::Ok); break;
        case Answer::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
        case Answer::Yes: box.setDefaultButton(QMessageBox::Yes); break;
        case Answer::No: box.setDefaultButton(QMessageBox::No); break;
      }
    }
    switch (box.exec()) {
      case QMessageBox::Yes: return Answer::Yes;
      case QMessageBox::No: return Answer::No;
      case QMessageBox::Cancel: return Answer::Cancel;
      // Any result other than Yes, No or Cancel maps to Ok.
      default: return Answer::Ok;
    }
  }

  std::optional<std::string> OpenFile(const FileDialogRequest& r) override {
    QString name = QFileDialog::getOpenFileName(Owner(), Q(r.title),
                                                Start(r), Q(r.filter));
    // An empty name is what Qt returns when the user cancels.
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
  }

  std::optional<std::string> SaveFile(const FileDialogRequest& r) override {
    // A dialog object rather than Qt's static call, so the suffix and the overwrite option can be
    // set.
    QFileDialog dialog(Owner(), Q(r.title), Start(r), Q(r.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!r.defaultSuffix.empty()) dialog.setDefaultSuffix(Q(r.defaultSuffix));
    // The caller asks about overwriting itself, so Qt asks nothing.
    if (!r.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
  }

  bool ChoosePrinter(void* printer) override {
    // The pointer is cast to QPrinter, so the caller passes one; the dialog writes the user's
    // choices into it.
    QPrintDialog dialog(static_cast<QPrinter*>(printer), Owner());
    return dialog.exec() == QDialog::Accepted;
  }

 private:
  // A folder "/home/t" with the name "a.GDL" gives "/home/t/a.GDL"; with either part missing, the
  // other alone is used, and with both missing the result is empty.
  static QString Start(const FileDialogRequest& r) {
    if (r.initialName.empty()) return Q(r.initialDir);
    if (r.initialDir.empty()) return Q(r.initialName);
    return Q(r.initialDir + "/" + r.initialName);
  }
};

std::unique_ptr<Backend>& Current() {
  // Created on first use as the Qt back end.
  static std::unique_ptr<Backend> backend = std::make_unique<QtBackend>();
  return backend;
}

// Empty until SetApplicationTitle is called.
std::string& Title() {
  static std::string title;
  return title;
}

}  // namespace

void SetApplicationTitle(const std::string& title) { Title() = title; }
const std::string& ApplicationTitle() { return Title(); }

void ShowMessage(const std::string& text) {
  Current()->Message(ApplicationTitle(), text, Buttons::Ok, Icon::None, std::nullopt);
}

Answer MessageBox(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
                  std::optional<Answer> defaultButton) {
  // The free function takes text before caption; the back end takes caption first.
  return Current()->Message(caption, text, buttons, icon, defaultButton);
}

Answer AskDefaultNo(const std::string& text, const std::string& caption, Icon icon) {
  return MessageBox(text, caption, Buttons::YesNo, icon, Answer::No);
}

std::optional<std::string> OpenFile(const FileDialogRequest& request) {
  return Current()->OpenFile(request);
}

std::optional<std::string> SaveFile(const FileDialogRequest& request) {
  return Current()->SaveFile(request);
}

bool ChoosePrinter(void* printer) { return Current()->ChoosePrinter(printer); }

std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend) {
  // A null argument becomes a fresh Qt back end before the swap, so Current() never holds null.
  if (!backend) backend = std::make_unique<QtBackend>();
  std::swap(backend, Current());
  return backend;
}

Answer ScriptedBackend::Message(const std::string& caption, const std::string& text,
                                Buttons buttons, Icon icon, std::optional<Answer> defaultButton) {
  // Recorded before answering, so every message appears in shown whether or not an answer was
  // queued.
  shown.push_back({caption, text, buttons, icon, defaultButton});
  if (!answers.empty()) {
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  // With the queue empty, a YesNoCancel box whose default is No answers No; with no default, Ok
  // and OkCancel boxes answer Ok, the others Yes.
  if (defaultButton) return *defaultButton;
  return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

std::optional<std::string> ScriptedBackend::OpenFile(const FileDialogRequest&) {
  // A queued nullopt also stands for a cancelled dialog.
  if (fileNames.empty()) return std::nullopt;
  auto name = fileNames.front();
  fileNames.pop_front();
  return name;
}

std::optional<std::string> ScriptedBackend::SaveFile(const FileDialogRequest& request) {
  // Saves share the fileNames queue with opens, so both take names in the order the calls come.
  return OpenFile(request);
}

bool ScriptedBackend::ChoosePrinter(void*) {
  if (printerChoices.empty()) return false;
  bool choice = printerChoices.front();
  printerChoices.pop_front();
  return choice;
}

std::vector<std::string> ScriptedBackend::Texts() const {
  std::vector<std::string> texts;
  for (const auto& s : shown) texts.push_back(s.text);
  return texts;
}

}  // namespace platform::dialogs
