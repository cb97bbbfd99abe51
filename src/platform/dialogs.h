// dialogs.h - message boxes, confirmations, file dialogs and printer choice.
//
// The real back end shows Qt dialogs; the scripted back end of the tests records every message
// and hands out queued answers. All program code goes through the free functions below.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::dialogs {

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
  std::string title;
  std::string filter;       // "Settings files (*.GDL);;All files (*)"
  std::string initialDir;
  std::string initialName;
  std::string defaultSuffix;  // "GDL"
  bool confirmOverwrite = true;  // save dialogs: false when the caller asks itself
};

class Backend {
 public:
  virtual ~Backend() = default;
  // defaultButton is the answer Enter gives; none: the platform's first button.
  virtual Answer Message(const std::string& caption, const std::string& text, Buttons buttons,
                         Icon icon, std::optional<Answer> defaultButton) = 0;
  // An empty result means the user cancelled.
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
  // Lets the user choose a printer (or a PDF file); false when cancelled.
  virtual bool ChoosePrinter(void* printer) = 0;
};

// The application title shown on plain messages ("ORVEK  Quendra").
void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();

// A plain message with an OK button and the application title as caption.
void ShowMessage(const std::string& text);
Answer MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
                  Icon icon = Icon::None, std::optional<Answer> defaultButton = std::nullopt);
// A Yes/No question whose default (Enter) is No: for every question that may overwrite or
// change something the user keeps.
Answer AskDefaultNo(const std::string& text, const std::string& caption, Icon icon = Icon::Question);
std::optional<std::string> OpenFile(const FileDialogRequest& request);
std::optional<std::string> SaveFile(const FileDialogRequest& request);
bool ChoosePrinter(void* printer);

// Installs a back end (nullptr restores the Qt dialogs); returns the one it replaced.
std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend);

// The back end of the tests: every message is recorded, answers and file names are queued.
class ScriptedBackend : public Backend {
 public:
  struct Shown {
    std::string caption;
    std::string text;
    Buttons buttons;
    Icon icon;
    std::optional<Answer> defaultButton;
  };
  std::vector<Shown> shown;                         // every message, in order
  std::deque<Answer> answers;  // next answers; empty: the default button, else Ok / Yes
  std::deque<std::optional<std::string>> fileNames; // next file dialog results; empty: cancelled
  std::deque<bool> printerChoices;                  // empty: cancelled

  Answer Message(const std::string& caption, const std::string& text, Buttons buttons,
                 Icon icon, std::optional<Answer> defaultButton) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  bool ChoosePrinter(void* printer) override;

  // Texts of every message shown so far.
  std::vector<std::string> Texts() const;
};

}  // namespace platform::dialogs
