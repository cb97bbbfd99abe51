/*
 * Checks the File menu commands (New, Open, Save, Save as) against real files in a temporary
 * directory. Each test installs a RecordingDialogs backend. It replays queued file names and
 * answers and records every file-dialog request in order, so tests can check titles, suffixes and
 * initial names. SavedWith writes genuine settings files from a separate form, with a marker value
 * in Edit17. A load can then be seen in the fixture form. The backend is installed before the form
 * gets its defaults and the previous backend is restored in the destructor.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "mainwindow/form1.h"
#include "mainwindow/settings_file.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"

namespace {

namespace dialogs = platform::dialogs;

// Scripted dialogs that also keep every file dialog's request.
class RecordingDialogs : public dialogs::ScriptedBackend {
 public:
  // Opens and saves are appended in call order. A test reading `back()` sees the latest dialog of
  // either kind.
  std::vector<dialogs::FileDialogRequest> requests;
  std::optional<std::string> OpenFile(const dialogs::FileDialogRequest& r) override {
    requests.push_back(r);
    return ScriptedBackend::OpenFile(r);
  }
  std::optional<std::string> SaveFile(const dialogs::FileDialogRequest& r) override {
    requests.push_back(r);
    return ScriptedBackend::OpenFile(r);  // the same queue of names
  }
};

class FileCommandsTest : public ::testing::Test {
 protected:
  FileCommandsTest() {
    auto backend = std::make_unique<RecordingDialogs>();
    // Keeps a non-owning pointer before ownership moves into InstallBackend. The pointer is valid
    // until the destructor puts the previous backend back.
    dialogs_ = backend.get();
    previous_ = dialogs::InstallBackend(std::move(backend));
    form_->SetDefaultParameters();
  }
  // Reinstalls the backend that was active before, so later tests never reach this fixture's
  // destroyed one.
  ~FileCommandsTest() override { dialogs::InstallBackend(std::move(previous_)); }

  std::string PathOf(const std::string& name) { return dir_.path().toStdString() + "/" + name; }
  std::string FileBytes(const std::string& path) {
    return platform::ReadWholeFile(path).value_or("<none>");
  }
  // A settings file of the window's current state with one edit text changed.
  std::string SavedWith(const std::string& name, const std::string& edit17) {
    // A separate form, so writing the file does not touch the fixture form. The Edit17 value shows
    // afterwards which file was loaded.
    TForm1 other;
    other.SetDefaultParameters();
    other.Edit17.SetText(edit17);
    other.SettingsFileName = PathOf(name);
    SaveSettingsFile(other);
    return other.SettingsFileName;
  }

  // Declared first, so the directory and its files are removed only after the form and backend
  // members are destroyed.
  QTemporaryDir dir_;
  std::unique_ptr<TForm1> form_ = std::make_unique<TForm1>();
  RecordingDialogs* dialogs_;
  std::unique_ptr<dialogs::Backend> previous_;
};

}  // namespace

TEST_F(FileCommandsTest, TheFileMenuStartsWithTheFourCommands) {
  const auto& items = form_->File1.Items();
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[0], &form_->New1);
  EXPECT_EQ(items[1], &form_->Open1);
  EXPECT_EQ(items[2], &form_->Save1);
  EXPECT_EQ(items[3], &form_->Saveas1);
  EXPECT_EQ(form_->Saveas1.Caption(), "Save as ..");
}

TEST_F(FileCommandsTest, OpenChecksTheNameBeforeItLoads) {
  // Traced cases: a cancel and a missing "a.GDL" both give "File not selected". A name with the
  // wrong extension gives the other refusal. "Lower.gdl" loads, so the extension check accepts
  // lower case. A refusal leaves Edit17 at "0" and clears the file name set before.
  const std::string loadable = SavedWith("Lower.gdl", "41");
  SavedWith("Other.TXT", "42");
  struct Case {
    std::optional<std::string> chosen;
    const char* message;  // empty: loaded
    std::string nameAfter;
  };
  const Case cases[] = {
      {std::nullopt, "File not selected", ""},
      {"a.GDL", "File not selected", ""},  // a refused name is never the window's file
      {PathOf("Other.TXT"), "File not for Tessarin", ""},
      {loadable, "", loadable},
  };
  for (const Case& c : cases) {
    form_->Edit17.SetText("0");
    form_->SettingsFileName = PathOf("Before.GDL");
    dialogs_->shown.clear();
    dialogs_->fileNames.push_back(c.chosen);
    form_->Open1.Click();
    const auto texts = dialogs_->Texts();
    // An empty message string marks the case that must load.
    if (*c.message) {
      ASSERT_EQ(texts.size(), 1u) << c.message;
      EXPECT_EQ(texts[0], c.message);
      EXPECT_EQ(form_->Edit17.Text(), "0");
    } else {
      EXPECT_TRUE(texts.empty());
      EXPECT_EQ(form_->Edit17.Text(), "41");
      // Panel 2 shows only the file's base name, not its folder.
      EXPECT_EQ(form_->StatusBar1.PanelText(2), "File: Lower.gdl");
    }
    EXPECT_EQ(form_->SettingsFileName, c.nameAfter);
  }
  // Only the last request is checked; every case goes through the same Open dialog.
  const dialogs::FileDialogRequest& request = dialogs_->requests.back();
  EXPECT_EQ(request.title, "Open file with Alarm settings");
  EXPECT_EQ(request.defaultSuffix, "GDL");
  EXPECT_NE(request.filter.find("Tessarin - Rezi ruvuzazezodo (*.GDL"), std::string::npos);
}

// A refused file leaves the window as it was, so the current file stays the one it came from:
// a later Save must not overwrite the refused file.
TEST_F(FileCommandsTest, OpeningADamagedFileShowsWhyAndKeepsTheCurrentFile) {
  // The damaged file has valid bytes on disk but no settings format. The refusal shows an error
  // naming it, keeps the current file and Edit17, and leaves its bytes untouched.
  const std::string damaged = PathOf("Damaged.GDL");
  ASSERT_TRUE(platform::WriteFileAtomically(damaged, "not a settings file"));
  const std::string current = SavedWith("Current.GDL", "7");
  form_->SettingsFileName = current;
  form_->Edit17.SetText("8");
  dialogs_->fileNames.push_back(damaged);
  form_->Open1.Click();

  ASSERT_EQ(dialogs_->shown.size(), 1u);
  EXPECT_EQ(dialogs_->shown[0].icon, dialogs::Icon::Error);
  EXPECT_NE(dialogs_->shown[0].text.find("Damaged.GDL"), std::string::npos);
  EXPECT_EQ(form_->SettingsFileName, current);
  EXPECT_EQ(form_->Edit17.Text(), "8");
  EXPECT_EQ(FileBytes(damaged), "not a settings file");
}

// New starts a document of its own: the file opened before must not receive the defaults.
TEST_F(FileCommandsTest, NewForgetsTheFileSoSaveAsksForANameAndTheOldFileStays) {
  const std::string path = SavedWith("Kept.GDL", "5");
  const std::string before = FileBytes(path);
  dialogs_->fileNames.push_back(path);
  form_->Open1.Click();
  ASSERT_EQ(form_->Edit17.Text(), "5");
  ASSERT_EQ(form_->StatusBar1.PanelText(2), "File: Kept.GDL");
  form_->Edit17.SetText("6");
  form_->New1.Click();
  EXPECT_EQ(form_->SettingsFileName, "");
  EXPECT_EQ(form_->StatusBar1.PanelText(2), "File: ");
  // After New, Edit17 reads 70 and no file is current.
  EXPECT_EQ(form_->Edit17.Text(), "70");  // the factory default

  // The queue is empty here. The dialog returns no name, so nothing is written.
  form_->Save1.Click();  // the name dialog is cancelled
  // Two requests: one from the earlier Open and one from this Save. The old file's bytes stay the
  // same.
  ASSERT_EQ(dialogs_->requests.size(), 2u);
  EXPECT_EQ(dialogs_->requests[1].title, "Save file with Tessarin settings");
  EXPECT_EQ(FileBytes(path), before);

  const std::string other = PathOf("Defaults.GDL");
  dialogs_->fileNames.push_back(other);
  form_->Save1.Click();
  TForm1 defaults;
  defaults.SetDefaultParameters();
  // The file saved after New matches a form that holds only factory defaults.
  EXPECT_EQ(FileBytes(other), EncodeSettingsFile(defaults));
  EXPECT_EQ(FileBytes(path), before);
}

TEST_F(FileCommandsTest, SaveWithoutAFileAsksForOne) {
  form_->SettingsFileName.clear();
  const std::string path = PathOf("New.GDL");
  dialogs_->fileNames.push_back(path);
  form_->Save1.Click();
  EXPECT_EQ(form_->SettingsFileName, path);
  // Save writes the form's current encoding under the chosen name and makes it the current file.
  EXPECT_EQ(FileBytes(path), EncodeSettingsFile(*form_));
  EXPECT_EQ(form_->StatusBar1.PanelText(2), "File: New.GDL");
  const dialogs::FileDialogRequest& request = dialogs_->requests.at(0);
  EXPECT_EQ(request.title, "Save file with Tessarin settings");
  EXPECT_EQ(request.initialName, "");
  // The dialog does not confirm the overwrite itself, since the command asks separately.
  EXPECT_FALSE(request.confirmOverwrite);  // the command asks itself
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingAFile) {
  const std::string existing = SavedWith("Existing.GDL", "1");
  const std::string before = FileBytes(existing);
  form_->Edit17.SetText("2");

  // No: the dialog comes again; a cancel then leaves no current file and nothing written.
  dialogs_->fileNames = {existing, std::nullopt};
  dialogs_->answers = {dialogs::Answer::No};
  form_->Saveas1.Click();
  ASSERT_EQ(dialogs_->shown.size(), 1u);
  EXPECT_EQ(dialogs_->shown[0].text, "Replace file ?");
  EXPECT_EQ(dialogs_->shown[0].caption, "File is exists");
  EXPECT_EQ(dialogs_->shown[0].buttons, dialogs::Buttons::YesNo);
  EXPECT_EQ(dialogs_->requests.size(), 2u);
  EXPECT_EQ(form_->SettingsFileName, "");
  EXPECT_EQ(FileBytes(existing), before);

  dialogs_->fileNames = {existing};
  dialogs_->answers = {dialogs::Answer::Yes};
  form_->Saveas1.Click();
  EXPECT_EQ(form_->SettingsFileName, existing);
  EXPECT_EQ(FileBytes(existing), EncodeSettingsFile(*form_));
}

// Enter answers the question with its default button, No: the file is not replaced.
TEST_F(FileCommandsTest, EnterAtReplaceFileKeepsTheFile) {
  const std::string existing = SavedWith("Existing.GDL", "1");
  const std::string before = FileBytes(existing);
  form_->Edit17.SetText("2");
  dialogs_->fileNames = {existing, std::nullopt};
  // With no scripted answer, the backend takes the question's default button, which is No.
  form_->Saveas1.Click();  // no scripted answer: the default button
  ASSERT_EQ(dialogs_->shown.size(), 1u);
  EXPECT_EQ(dialogs_->shown[0].defaultButton, dialogs::Answer::No);
  EXPECT_EQ(FileBytes(existing), before);
  EXPECT_EQ(form_->SettingsFileName, "");
}

TEST_F(FileCommandsTest, SaveAsAtShutDownOffersTheCurrentFile) {
  form_->SettingsFileName = PathOf("Current.GDL");
  form_->Saveas1.Click();  // cancelled
  // Without SaveOnClose, the dialog opens with no name offered.
  EXPECT_EQ(dialogs_->requests.back().initialName, "");
  form_->SaveOnClose = true;
  form_->Saveas1.Click();
  EXPECT_EQ(dialogs_->requests.back().initialName, PathOf("Current.GDL"));
  EXPECT_EQ(form_->SettingsFileName, PathOf("Current.GDL"));  // a cancel changes nothing
}

TEST_F(FileCommandsTest, ASaveThatFailsSaysSo) {
  // The folder does not exist, so the write fails. The message includes the file's name.
  const std::string path = PathOf("missing-folder/Settings.GDL");
  dialogs_->fileNames.push_back(path);
  form_->Saveas1.Click();
  ASSERT_EQ(dialogs_->shown.size(), 1u);
  EXPECT_NE(dialogs_->shown[0].text.find("could not be saved"), std::string::npos);
  EXPECT_NE(dialogs_->shown[0].text.find("Settings.GDL"), std::string::npos);
}
