// form1_language_menu.h - the Language menu: one item per language file found beside the
// program (at most eleven), and the language file in use.
#pragma once

#include <array>
#include <string>

#include "ui/menu_item.h"

class TForm1LanguageMenu {
 public:
  static constexpr int kSlots = 11;

  TForm1LanguageMenu();
  virtual ~TForm1LanguageMenu() = default;
  TForm1LanguageMenu(const TForm1LanguageMenu&) = delete;
  TForm1LanguageMenu& operator=(const TForm1LanguageMenu&) = delete;

  // Full path of the language file to load.
  std::string LanguageFile;

  ui::MenuItem Language1{"Language1"};
  // One item per slot, in menu order; az11 shows "none" until a file fills it.
  ui::MenuItem az11{"az11"}, a11{"a11"}, a21{"a21"}, a31{"a31"}, a41{"a41"}, a51{"a51"},
      a61{"a61"}, a71{"a71"}, a81{"a81"}, a91{"a91"}, a01{"a01"};
  // Full paths of the language files found, slot by slot (empty: no file).
  std::string LanguageSlot1, LanguageSlot2, LanguageSlot3, LanguageSlot4, LanguageSlot5,
      LanguageSlot6, LanguageSlot7, LanguageSlot8, LanguageSlot9, LanguageSlot10,
      LanguageSlot11;

  // Slot n (1..11): its menu item and its path.
  ui::MenuItem& LanguageItem(int slot) { return *items_[slot - 1]; }
  std::string& LanguageSlot(int slot) { return *slots_[slot - 1]; }

  // Fills the slots from the files "*.lng" (any case) in `folder` (ending in "/"), in name
  // order: caption = file name without its extension, item shown, slot = full path. Files
  // after the eleventh get no item; slots without a file keep their design state.
  void ListLanguageFiles(const std::string& folder);

 private:
  std::array<ui::MenuItem*, kSlots> items_;
  std::array<std::string*, kSlots> slots_;
};
