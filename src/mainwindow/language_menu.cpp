/*
 * Fills the Language menu from the .lng files of a folder. The constructor adds all eleven items
 * to Language1 hidden and then shows only az11, captioned "none". ListLanguageFiles gives slots 1
 * upward the sorted file names without extension, shows those items and stores each full path.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "mainwindow/form1_language_menu.h"

namespace {

// A name must have at least one character before ".lng"; each name character is lowered before
// comparing, so "Dutch.LNG" matches.
bool EndsWithLngIgnoringCase(const std::string& name) {
  static const std::string kExtension = ".lng";
  if (name.size() <= kExtension.size()) return false;
  return std::equal(kExtension.rbegin(), kExtension.rend(), name.rbegin(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
}

// A folder that cannot be opened yields no names. Non-regular entries are skipped, and sorting
// fixes the menu order.
std::vector<std::string> LanguageFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (EndsWithLngIgnoringCase(name) && entry.is_regular_file(error)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TForm1LanguageMenu::TForm1LanguageMenu()
    : items_{&az11, &a11, &a21, &a31, &a41, &a51, &a61, &a71, &a81, &a91, &a01},
      slots_{&LanguageSlot1, &LanguageSlot2, &LanguageSlot3, &LanguageSlot4,
             &LanguageSlot5, &LanguageSlot6, &LanguageSlot7, &LanguageSlot8,
             &LanguageSlot9, &LanguageSlot10, &LanguageSlot11} {
  for (ui::MenuItem* item : items_) {
    Language1.Add(item);
    item->SetVisible(false);
  }
  az11.SetCaption("none");
  az11.SetVisible(true);
}

void TForm1LanguageMenu::ListLanguageFiles(const std::string& folder) {
  const std::vector<std::string> names = LanguageFileNames(folder);
  // Files beyond kSlots are left out; slot n takes names[n - 1], and size() - 4 drops the
  // extension.
  for (int slot = 1; slot <= kSlots && slot <= static_cast<int>(names.size()); ++slot) {
    const std::string& name = names[slot - 1];
    LanguageItem(slot).SetCaption(name.substr(0, name.size() - 4));
    LanguageItem(slot).SetVisible(true);
    // The folder is joined directly, so it must end with a separator.
    LanguageSlot(slot) = folder + name;
  }
}
