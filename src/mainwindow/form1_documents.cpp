// The File commands New, Open, Save and Save as.
#include "mainwindow/form1_documents.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "mainwindow/form1.h"
#include "mainwindow/settings_file.h"
#include "mainwindow/startup_collaborators.h"
#include "platform/dialogs.h"

namespace {

namespace dialogs = platform::dialogs;

// Shorter names are taken as no name at all (a cancelled dialog gives the empty name).
constexpr size_t kShortestFileName = 8;

std::string Trimmed(std::string text) {
  auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && isSpace(text.back())) text.pop_back();
  const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
  return std::string(first, text.end());
}

// The part after the last "." (the whole name without one), trimmed, is "GDL" in any case.
bool HasSettingsExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  std::string extension = Trimmed(dot == std::string::npos ? name : name.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension == "GDL";
}

std::string FileNamePart(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ShowFileName(TForm1& f) {
  f.StatusBar1.SetPanelText(2, f.TxtFile + ": " + FileNamePart(f.SettingsFileName));
}

// The file-type entry of the dialogs: the language text with the settings files' pattern.
std::string SettingsFilter(const TForm1& f) {
  return Trimmed(f.MsgFileFilterText) + " (*.GDL *.gdl)";
}

bool FileExists(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::exists(name, ignored);
}

}  // namespace

TForm1Documents::TForm1Documents() {
  New1.SetCaption("New");
  Open1.SetCaption("Open");
  Save1.SetCaption("Save");
  Saveas1.SetCaption("Save as ..");
}

TForm1& TForm1Documents::Self() { return static_cast<TForm1&>(*this); }

void TForm1Documents::WireDocumentHandlers() {
  New1.OnClick = [this] { New1Click(); };
  Open1.OnClick = [this] { Open1Click(); };
  Save1.OnClick = [this] { Save1Click(); };
  Saveas1.OnClick = [this] { Saveas1Click(); };
}

// New starts a document with no file: a later Save asks for a name instead of putting the
// defaults over the file last opened or saved.
void TForm1Documents::New1Click() {
  TForm1& f = Self();
  f.SetDefaultParameters();
  f.SettingsFileName.clear();
  ShowFileName(f);
}

void TForm1Documents::Open1Click() {
  TForm1& f = Self();
  dialogs::FileDialogRequest request;
  request.title = f.MsgOpenSettingsFile;
  request.filter = SettingsFilter(f) + ";;*.* (*)";
  f.UpdateAppFolder();
  request.initialDir = f.ProgramDir;
  request.defaultSuffix = "GDL";
  const std::string previous = f.SettingsFileName;
  const std::string chosen = dialogs::OpenFile(request).value_or("");
  // A name refused here (none chosen, too short, not a settings file) never becomes the
  // window's file: the window then holds none, so neither the status bar nor Save as names it.
  const auto refuse = [&f](const std::string& message) {
    f.SettingsFileName.clear();
    ShowFileName(f);
    dialogs::ShowMessage(message);
  };
  if (chosen.size() < kShortestFileName) return refuse(f.MsgFileNotSelected);
  if (!HasSettingsExtension(chosen)) return refuse(f.MsgFileNotForProgram);
  f.SettingsFileName = chosen;
  try {
    LoadSettingsFile(f);
  } catch (...) {
    // Nothing was loaded, so the window still holds the file it held before: a later Save
    // must go there, not over the file that was refused.
    f.SettingsFileName = previous;
    throw;
  }
  ShowFileName(f);
}

void TForm1Documents::Save1Click() {
  TForm1& f = Self();
  if (f.SettingsFileName.size() < kShortestFileName)
    Saveas1.Click();
  else
    SaveSettingsFile(f);
}

void TForm1Documents::Saveas1Click() {
  TForm1& f = Self();
  SaveasFailed = false;
  dialogs::FileDialogRequest request;
  request.title = f.MsgSaveSettingsFile;
  request.filter = SettingsFilter(f);
  request.defaultSuffix = "GDL";
  request.confirmOverwrite = false;  // asked below, with the language texts
  f.UpdateAppFolder();
  if (f.SaveOnClose && !f.SettingsFileName.empty())
    request.initialName = f.SettingsFileName;  // a full name: the dialog opens in its folder
  else
    request.initialDir = f.ProgramDir;
  for (;;) {
    const std::optional<std::string> chosen = dialogs::SaveFile(request);
    if (!chosen || chosen->empty()) return;
    f.SettingsFileName = *chosen;
    if (!FileExists(f.SettingsFileName)) break;
    // Enter must not replace a file.
    if (dialogs::AskDefaultNo(f.MsgReplaceFile, f.MsgFileExists) == dialogs::Answer::Yes) break;
    f.SettingsFileName.clear();
  }
  ShowFileName(f);
  SaveasFailed = true;
  SaveSettingsFile(f);
  SaveasFailed = false;
}

void ClickSaveas1(TForm1& form) { form.Saveas1.Click(); }
