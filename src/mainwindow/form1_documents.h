// form1_documents.h - the File commands that keep the window's parameters in settings files:
// New, Open, Save and Save as. The current file is the window's SettingsFileName.
#pragma once

#include "ui/menu_item.h"

class TForm1;

class TForm1Documents {
 public:
  TForm1Documents();
  virtual ~TForm1Documents() = default;
  TForm1Documents(const TForm1Documents&) = delete;
  TForm1Documents& operator=(const TForm1Documents&) = delete;

  // Menu "File".
  ui::MenuItem New1{"New1"};
  ui::MenuItem Open1{"Open1"};
  ui::MenuItem Save1{"Save1"};
  ui::MenuItem Saveas1{"Saveas1"};

  // New: the factory defaults, and no current file (Save then asks for a name).
  void New1Click();
  // Open: asks for a file, checks its name ("*.GDL", 8 characters at least) and loads it.
  void Open1Click();
  // Save: writes the current file, or runs Save as when there is none.
  void Save1Click();
  // Save as: asks for a name (and before replacing a file) and writes the file. While
  // SaveOnClose is set (the user wants to save at shut-down) it offers the current file.
  void Saveas1Click();
  // The last Save as chose a file and could not write it (its message has been shown).
  bool SaveasFailed = false;

 protected:
  // Hooks the commands to their menu items; called once the window stands.
  void WireDocumentHandlers();

 private:
  TForm1& Self();
};
