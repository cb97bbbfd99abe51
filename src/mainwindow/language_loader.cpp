// The text loader and the Language menu: every text of every window from the chosen
// language file, by the table of texts.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "link/kept_read.h"
#include "mainwindow/form1.h"
#include "mainwindow/form2.h"
#include "mainwindow/logo_file_name.h"
#include "mainwindow/page_handlers.h"
#include "mainwindow/text_table.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/profile.h"
#include "platform/program_dir.h"
#include "platform/version.h"
#include "ui/lists.h"
#include "ui/text_controls.h"


namespace {

namespace fs = std::filesystem;

constexpr const char* kEnglishFile = "English.lng";
constexpr const char* kLanguageFileError = "Language file error";
constexpr int kLanguageSlots = 11;

bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

// The key's text, or null when the file lacks it (or its section, or the file is missing).
// The profile reader answers an absent key with the default it is given, so two different
// defaults tell an absent key from a present one.
std::optional<std::string> ReadKey(const platform::profile::ProfileFile& file,
                                   const std::string& section, int key) {
  const std::string name = std::to_string(key);
  std::string value = file.ReadString(section, name, "0");
  if (value != "0") return value;
  if (file.ReadString(section, name, "1") == "1") return std::nullopt;
  return value;
}

// A control's caption or text. A memo's text is its lines joined by line breaks.
std::string ControlText(ui::Control& control) {
  if (auto* captioned = dynamic_cast<ui::CaptionControl*>(&control)) return captioned->Caption();
  if (auto* memo = dynamic_cast<ui::Memo*>(&control)) {
    std::string text;
    for (size_t i = 0; i < memo->Lines().size(); ++i)
      text += (i ? "\r\n" : "") + memo->Lines()[i];
    return text;
  }
  if (auto* edit = dynamic_cast<ui::Edit*>(&control)) return edit->Text();
  return {};
}

void SetControlText(ui::Control& control, const std::string& text) {
  if (auto* captioned = dynamic_cast<ui::CaptionControl*>(&control)) {
    captioned->SetCaption(text);
  } else if (auto* memo = dynamic_cast<ui::Memo*>(&control)) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
      lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    memo->SetLines(std::move(lines));
  } else if (auto* edit = dynamic_cast<ui::Edit*>(&control)) {
    edit->SetText(text);
  }
}

// The main window's title label shows the topic selected in the tree.
template <class Window>
void ShowSelectedTopic(Window& window) {
  if constexpr (requires { window.Label1.SetCaption(std::string()); }) {
    if (const ui::TreeNode* node = window.TreeView1.Selected())
      window.Label1.SetCaption(node->Text());
  }
}

// "1.00" of version 1.0.0.0: the first four characters of the "%d.%02d.%02d.%02d" form.
std::string ShortVersion() {
  const platform::version::Fields v = platform::version::Product();
  char text[64];
  std::snprintf(text, sizeof text, "%d.%02d.%02d.%02d", v.major, v.minor, v.release, v.build);
  return std::string(text).substr(0, 4);
}

struct ItemList {
  ui::ComboBox* box;
  std::vector<std::string> items;
};

// The item lists are rebuilt from their texts; each keeps the item it showed, or no item: a
// list that cannot show what the device holds must not come to show a value nobody chose.
void RebuildItemLists(TForm1& f, const std::vector<ItemList>& lists) {
  for (const ItemList& list : lists) {
    std::vector<std::string> items = list.items;
    if (list.box == &f.ComboBox83) {
      items.push_back(f.TxtOutput + "1 " + f.TxtOnceCounter);
      items.push_back(f.TxtOutput + "1 " + f.TxtRepeatedlyCounter);
    }
    const int index = list.box->ItemIndex();
    list.box->SetItems(std::move(items));
    list.box->SetItemIndex(index);
  }
}

}  // namespace

TForm1& TForm1Language::Self() { return static_cast<TForm1&>(*this); }

void TForm1Language::LoadLanguage() {
  TForm1& f = Self();
  const std::string dir = platform::ProgramDir();

  // A chosen file that is gone falls back to English. "Config.ini" is kept: it holds the
  // window bounds, the folders and the log switch, and the choice is stored again at close.
  if (!IsFile(LanguageFile) && IsFile(dir + "Config.ini")) {
    LanguageFile = platform::FindFileIgnoringCase(dir, kEnglishFile).value_or(dir + kEnglishFile);
    if (!IsFile(LanguageFile)) {
      platform::dialogs::ShowMessage(kLanguageFileError);
      f.WriteLog(kLanguageFileError);
    }
  }
  f.WriteLog("Language: " + LanguageFile);
  // The notes of what the device holds are made again over the new hints.
  LiftKeptHints(f);

  const platform::profile::ProfileFile file(LanguageFile);
  std::map<std::pair<std::string, int>, std::optional<std::string>> read;
  std::vector<ItemList> lists;
  bool nodesChanged = false;
  for (const TextRow& row : TextTable()) {
    auto [it, added] = read.try_emplace({row.section, row.key});
    if (added) it->second = ReadKey(file, row.section, row.key);
    const std::string shown = ComposeText(row, it->second.value_or(row.english));

    const TextTarget& target = row.target;
    switch (target.kind) {
      case TextTargetKind::Field:
        if (std::string* field = target.field(f)) *field = shown;
        break;
      case TextTargetKind::WindowCaption:
        if (ui::Form* window = target.form(f)) window->SetCaption(shown);
        break;
      case TextTargetKind::TreeNode: {
        const std::vector<ui::TreeNode*> nodes = f.TreeView1.AllNodes();
        if (target.node < static_cast<int>(nodes.size())) {
          nodes[target.node]->SetText(shown);
          nodesChanged = true;
        }
        break;
      }
      default: {
        ui::Control* control = target.control(f);
        if (!control) break;
        if (target.kind == TextTargetKind::Caption) {
          SetControlText(*control, shown);
        } else if (target.kind == TextTargetKind::Append) {
          SetControlText(*control, ControlText(*control) + shown);
        } else if (target.kind == TextTargetKind::Hint) {
          control->SetHint(shown);
        } else if (auto* box = dynamic_cast<ui::ComboBox*>(control)) {
          auto list = std::find_if(lists.begin(), lists.end(),
                                   [box](const ItemList& l) { return l.box == box; });
          if (list == lists.end()) list = lists.insert(lists.end(), ItemList{box, {}});
          list->items.push_back(shown);
        }
      }
    }
  }
  if (nodesChanged) f.TreeView1.NodesChanged();

  ShowSelectedTopic(f);
  f.SetCaption(f.TitleText + " V" + ShortVersion());
  // The about box shows the logo the language names when that file is beside the program.
  if (Form2) Form2->LoadLogo(LogoFileName);
  RebuildItemLists(f, lists);
  // The code labels and counter functions name the input and output chosen, as their lists
  // set them.
  if (f.ComboBox84.ItemIndex() >= 0) ComboBox84Change(f);
  if (f.ComboBox87.ItemIndex() >= 0) ComboBox87Change(f);
  RenewKeptHints(f);
}

void TForm1Language::FillLanguageMenu() {
  const std::string dir = platform::ProgramDir();
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.size() > 4 && lower.ends_with(".lng") && IsFile(dir + name))
      names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  for (int n = 0; n < kLanguageSlots && n < static_cast<int>(names.size()); ++n) {
    const std::string& name = names[static_cast<size_t>(n)];
    SlotItem(n)->SetCaption(name.substr(0, name.size() - 4));
    SlotItem(n)->SetVisible(true);
    *Slot(n) = dir + name;
  }
}

std::string* TForm1Language::Slot(int index) {
  std::string* paths[kLanguageSlots] = {&LanguageSlot1, &LanguageSlot2, &LanguageSlot3,
                                        &LanguageSlot4, &LanguageSlot5, &LanguageSlot6,
                                        &LanguageSlot7, &LanguageSlot8, &LanguageSlot9,
                                        &LanguageSlot10, &LanguageSlot11};
  return paths[index];
}

ui::MenuItem* TForm1Language::SlotItem(int index) {
  ui::MenuItem* items[kLanguageSlots] = {&az11, &a11, &a21, &a31, &a41, &a51,
                                         &a61,  &a71, &a81, &a91, &a01};
  return items[index];
}

void TForm1Language::ChooseSlot(int index) {
  LanguageFile = *Slot(index);
  LoadLanguage();
}

// The first item reads "none" while no file was found, and then does nothing.
void TForm1Language::az11Click() {
  if (LanguageSlot1.size() >= 5) ChooseSlot(0);
}
void TForm1Language::a11Click() { ChooseSlot(1); }
void TForm1Language::a21Click() { ChooseSlot(2); }
void TForm1Language::a31Click() { ChooseSlot(3); }
void TForm1Language::a41Click() { ChooseSlot(4); }
void TForm1Language::a51Click() { ChooseSlot(5); }
void TForm1Language::a61Click() { ChooseSlot(6); }
void TForm1Language::a71Click() { ChooseSlot(7); }
void TForm1Language::a81Click() { ChooseSlot(8); }
void TForm1Language::a91Click() { ChooseSlot(9); }
void TForm1Language::a01Click() { ChooseSlot(10); }

void TForm1Language::WireLanguageMenu() {
  Language1.SetCaption("Language");
  az11.SetCaption("none");
  void (TForm1Language::*handlers[kLanguageSlots])() = {
      &TForm1Language::az11Click, &TForm1Language::a11Click, &TForm1Language::a21Click,
      &TForm1Language::a31Click,  &TForm1Language::a41Click, &TForm1Language::a51Click,
      &TForm1Language::a61Click,  &TForm1Language::a71Click, &TForm1Language::a81Click,
      &TForm1Language::a91Click,  &TForm1Language::a01Click};
  for (int n = 0; n < kLanguageSlots; ++n) {
    ui::MenuItem* item = SlotItem(n);
    item->SetVisible(n == 0);
    item->OnClick = [this, handler = handlers[n]] { (this->*handler)(); };
    Language1.Add(item);
  }
  Self().Option1.Add(&Language1);
}
