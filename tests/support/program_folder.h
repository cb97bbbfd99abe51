// program_folder.h - a program folder of its own for a test that starts the whole window: the
// English language file beside it, an empty command line, and both put back at the end.
#pragma once

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "mainwindow/text_table.h"
#include "platform/atomic_file.h"
#include "platform/command_line.h"
#include "platform/program_dir.h"

namespace support {

class ProgramFolder {
 public:
  ProgramFolder() : path_(dir_.path().toStdString() + "/") {
    platform::SetProgramDir(path_);
    platform::SetCommandLineArguments(&arguments_);
    platform::WriteFileAtomically(path_ + "English.lng", EnglishLanguageFileText());
  }
  ~ProgramFolder() {
    platform::SetCommandLineArguments(nullptr);
    platform::SetProgramDir({});
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // The folder with its trailing separator.
  const std::string& Path() const { return path_; }

 private:
  QTemporaryDir dir_;
  std::string path_;
  std::vector<std::string> arguments_;
};

}  // namespace support
