// form1_language.h - the user-interface language of the main window: the current language
// file, the files the Language menu offers, the menu itself and the text loader.
// LoadLanguage and the menu handlers are defined in language_loader.cpp.
#pragma once

#include <string>

#include "ui/menu_item.h"

class TForm1;

class TForm1Language {
 public:
  TForm1Language() = default;
  virtual ~TForm1Language() = default;
  TForm1Language(const TForm1Language&) = delete;
  TForm1Language& operator=(const TForm1Language&) = delete;

  // Full path of the current language file.
  std::string LanguageFile;
  // Full paths of the language files found at start-up, in menu order; empty where fewer exist.
  std::string LanguageSlot1, LanguageSlot2, LanguageSlot3, LanguageSlot4, LanguageSlot5,
      LanguageSlot6, LanguageSlot7, LanguageSlot8, LanguageSlot9, LanguageSlot10, LanguageSlot11;

  // Menu "Language": the k-th item chooses the k-th slot. Only az11 is shown ("none") until
  // FillLanguageMenu finds files.
  ui::MenuItem Language1{"Language1"};
  ui::MenuItem az11{"az11"}, a11{"a11"}, a21{"a21"}, a31{"a31"}, a41{"a41"}, a51{"a51"},
      a61{"a61"}, a71{"a71"}, a81{"a81"}, a91{"a91"}, a01{"a01"};

  // Reads LanguageFile and sets every text of every window from it; a missing file, section or
  // key gives the English text.
  void LoadLanguage();

  // Start-up: one item per "*.lng" file of the program folder (at most 11), captioned with the
  // file's name without its extension.
  void FillLanguageMenu();

  // Language menu commands: take the item's slot as LanguageFile and load it.
  void az11Click();
  void a11Click();
  void a21Click();
  void a31Click();
  void a41Click();
  void a51Click();
  void a61Click();
  void a71Click();
  void a81Click();
  void a91Click();
  void a01Click();

 protected:
  // Puts the Language menu under "Option" and hooks its handlers; called once the window stands.
  void WireLanguageMenu();

 private:
  TForm1& Self();
  std::string* Slot(int index);  // 0..10
  ui::MenuItem* SlotItem(int index);
  void ChooseSlot(int index);
};
