#include "mainwindow/entry_rules.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "link/kept_read.h"
#include "mainwindow/entry_messages.h"
#include "mainwindow/form1.h"
#include "mainwindow/key_filters.h"

namespace {

using P = TForm1Parameters;
using KeyFilter = void (*)(char&);

// What leaving an edit checks.
enum class ExitRule {
  None,
  Password,  // 4 characters, else a warning and the focus back
  Code,      // 2 characters or none; 1 character: a message and the focus back
};

struct EditRule {
  ui::Edit P::*edit;
  KeyFilter keys;
  ExitRule exit = ExitRule::None;
};

// Every edit with a rule. Edit7, Edit18 and Edit19 check their own code when left (they
// share the handler of Edit23, Edit24 and Edit26, which tested only its own box).
const EditRule kEditRules[] = {
    {&P::Edit1, Edit1KeyPress, ExitRule::Password},
    {&P::Edit3, Edit1KeyPress},
    {&P::Edit4, Edit1KeyPress},
    {&P::Edit5, Edit1KeyPress},
    {&P::Edit6, Edit1KeyPress},
    {&P::Edit22, Edit1KeyPress},
    {&P::Edit2, Edit2KeyPress, ExitRule::Code},
    {&P::Edit7, Edit2KeyPress, ExitRule::Code},
    {&P::Edit17, Edit2KeyPress, ExitRule::Code},
    {&P::Edit18, Edit2KeyPress, ExitRule::Code},
    {&P::Edit19, Edit2KeyPress, ExitRule::Code},
    {&P::Edit20, Edit2KeyPress, ExitRule::Code},
    {&P::Edit21, Edit2KeyPress, ExitRule::Code},
    {&P::Edit23, Edit2KeyPress, ExitRule::Code},
    {&P::Edit24, Edit2KeyPress, ExitRule::Code},
    {&P::Edit26, Edit2KeyPress, ExitRule::Code},
    {&P::Edit30, Edit30KeyPress},
    // Number parameters of the newer generation (0..99): digits only.
    {&P::Edit76, Edit1KeyPress},
    {&P::Edit77, Edit1KeyPress},
    {&P::Edit82, Edit1KeyPress},
    // Telephone numbers: the older generation's page and overview, then the newer's.
    {&P::Edit8, Edit8KeyPress},  {&P::Edit9, Edit8KeyPress},  {&P::Edit10, Edit8KeyPress},
    {&P::Edit11, Edit8KeyPress}, {&P::Edit12, Edit8KeyPress}, {&P::Edit13, Edit8KeyPress},
    {&P::Edit14, Edit8KeyPress}, {&P::Edit15, Edit8KeyPress}, {&P::Edit16, Edit8KeyPress},
    {&P::Edit25, Edit8KeyPress}, {&P::Edit27, Edit8KeyPress}, {&P::Edit28, Edit8KeyPress},
    {&P::Edit29, Edit8KeyPress}, {&P::Edit31, Edit8KeyPress}, {&P::Edit32, Edit8KeyPress},
    {&P::Edit33, Edit8KeyPress}, {&P::Edit34, Edit8KeyPress}, {&P::Edit35, Edit8KeyPress},
    {&P::Edit36, Edit8KeyPress}, {&P::Edit37, Edit8KeyPress}, {&P::Edit38, Edit8KeyPress},
    {&P::Edit39, Edit8KeyPress}, {&P::Edit40, Edit8KeyPress}, {&P::Edit41, Edit8KeyPress},
    {&P::Edit42, Edit8KeyPress}, {&P::Edit43, Edit8KeyPress}, {&P::Edit44, Edit8KeyPress},
    {&P::Edit45, Edit8KeyPress}, {&P::Edit46, Edit8KeyPress}, {&P::Edit47, Edit8KeyPress},
    {&P::Edit48, Edit8KeyPress}, {&P::Edit49, Edit8KeyPress}, {&P::Edit50, Edit8KeyPress},
    {&P::Edit51, Edit8KeyPress}, {&P::Edit52, Edit8KeyPress}, {&P::Edit53, Edit8KeyPress},
    {&P::Edit54, Edit8KeyPress}, {&P::Edit55, Edit8KeyPress}, {&P::Edit56, Edit8KeyPress},
    {&P::Edit57, Edit8KeyPress}, {&P::Edit58, Edit8KeyPress}, {&P::Edit59, Edit8KeyPress},
    {&P::Edit60, Edit8KeyPress}, {&P::Edit61, Edit8KeyPress}, {&P::Edit62, Edit8KeyPress},
    {&P::Edit63, Edit8KeyPress}, {&P::Edit64, Edit8KeyPress}, {&P::Edit65, Edit8KeyPress},
    {&P::Edit66, Edit8KeyPress}, {&P::Edit67, Edit8KeyPress}, {&P::Edit68, Edit8KeyPress},
    {&P::Edit69, Edit8KeyPress}, {&P::Edit70, Edit8KeyPress}, {&P::Edit71, Edit8KeyPress},
    {&P::Edit72, Edit8KeyPress}, {&P::Edit73, Edit8KeyPress}, {&P::Edit74, Edit8KeyPress},
    {&P::Edit75, Edit8KeyPress},
};

constexpr int kNoDefault = -1;

// A list that can only be chosen from (every typed key discarded) and the index it gets when
// it is left empty. An overview twin names its page list: left empty, the page list gets the
// default when it has no choice either, and the twin shows the page list's choice, so what is
// shown is what is written. Every other list checks only itself when left (several share the
// handler of another list, which tested only that one).
struct ListRule {
  ui::ComboBox P::*box;
  int defaultIndex;
  ui::ComboBox P::*page = nullptr;
};

const ListRule kListRules[] = {
    {&P::ComboBox1, 2},   {&P::ComboBox2, 2},   {&P::ComboBox3, 2},   {&P::ComboBox4, 6},
    {&P::ComboBox5, 0},   {&P::ComboBox6, 1},   {&P::ComboBox7, 7},   {&P::ComboBox8, 7},
    {&P::ComboBox9, 7},   {&P::ComboBox10, 6},  {&P::ComboBox11, 2},  {&P::ComboBox12, 1},
    {&P::ComboBox13, 1},  {&P::ComboBox14, 0},  {&P::ComboBox15, 1},  {&P::ComboBox16, 0},
    {&P::ComboBox17, 2},  {&P::ComboBox18, 15}, {&P::ComboBox19, 0},  {&P::ComboBox20, 0},
    {&P::ComboBox21, 0},  {&P::ComboBox22, 1},  {&P::ComboBox23, 1},  {&P::ComboBox24, 4},
    {&P::ComboBox25, 0},  {&P::ComboBox26, 0},  {&P::ComboBox27, 6},  {&P::ComboBox28, 6},
    {&P::ComboBox29, 0},  {&P::ComboBox30, 3},  {&P::ComboBox31, 0},  {&P::ComboBox32, 8},
    {&P::ComboBox33, 0},  {&P::ComboBox34, 10}, {&P::ComboBox35, 10}, {&P::ComboBox36, 0},
    {&P::ComboBox37, 9},  {&P::ComboBox38, 9},  {&P::ComboBox39, 3},  {&P::ComboBox40, 3},
    {&P::ComboBox41, 0},  {&P::ComboBox42, 4},  {&P::ComboBox43, 15}, {&P::ComboBox44, 2},
    // The first confirm key updates the key labels instead (bound with the page handlers).
    {&P::ComboBox45, kNoDefault},
    {&P::ComboBox46, 0},  {&P::ComboBox47, 10}, {&P::ComboBox48, 10}, {&P::ComboBox49, 10},
    {&P::ComboBox50, 10}, {&P::ComboBox51, 10}, {&P::ComboBox52, 0},  {&P::ComboBox53, 0},
    {&P::ComboBox54, 0},  {&P::ComboBox55, 0},  {&P::ComboBox56, 0},  {&P::ComboBox57, 0},
    {&P::ComboBox58, 0},  {&P::ComboBox59, 0},  {&P::ComboBox60, 0},
    // Overview twins.
    {&P::ComboBox61, 0, &P::ComboBox16},  {&P::ComboBox62, 15, &P::ComboBox18},
    {&P::ComboBox63, 2, &P::ComboBox17},  {&P::ComboBox64, 1, &P::ComboBox22},
    {&P::ComboBox65, 1, &P::ComboBox23},  {&P::ComboBox66, 7, &P::ComboBox7},
    {&P::ComboBox67, 7, &P::ComboBox8},   {&P::ComboBox68, 7, &P::ComboBox9},
    {&P::ComboBox70, 2, &P::ComboBox44},
    // Lists of the newer generation's pages.
    {&P::ComboBox69, 0},  {&P::ComboBox71, 0},  {&P::ComboBox72, 0},  {&P::ComboBox73, 0},
    {&P::ComboBox74, 0},  {&P::ComboBox75, 0},  {&P::ComboBox76, 0},  {&P::ComboBox77, 0},
    {&P::ComboBox78, 0},  {&P::ComboBox79, 10}, {&P::ComboBox80, 0},  {&P::ComboBox81, 0},
    {&P::ComboBox82, 0},  {&P::ComboBox88, 1},
};

// Leading and trailing blanks (and control characters) removed.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

// Edit1Exit: the service password has exactly 4 characters; the text is left as it is.
void PasswordExit(TForm1& form, ui::Edit& box) {
  if (Trimmed(box.Text()).size() == 4) return;
  ShowPasswordWarning(form);
  box.SetFocus();
}

// Edit2Exit and its kin: a code has 2 characters or none. A star typed second moves to the
// front ("1*" is "*1"), and "**" means no code.
void CodeExit(TForm1& form, ui::Edit& box) {
  const std::string_view code = Trimmed(box.Text());
  if (code.size() == 1) {
    ShowCodeFormatInfo(form);
    box.SetFocus();
    return;
  }
  if (code.size() != 2) {
    // Blanks alone are no code either: the dial writers know no blank.
    if (code.empty()) box.SetText("");
    return;
  }
  std::string repaired(code);
  if (repaired[1] == '*') repaired = std::string("*") + repaired[0];
  if (repaired == "**") repaired.clear();
  box.SetText(repaired);
}

// The list has no choice because it cannot show what the device holds (its hint names the
// bytes): what the device holds stands until the technician chooses.
bool ShowsHeldBytes(const TForm1& form, const ui::ComboBox& box) {
  const KeptRead* kept = KeptReadOf(form);
  return kept && std::any_of(kept->hints.begin(), kept->hints.end(),
                             [&box](const KeptRead::Hint& hint) { return hint.control == &box; });
}

// ComboBox1Exit and the others: a list left without a choice gets its default one. Leaving a
// list is no choice, though: one that stands for what the device holds stays as it is.
void ListDefaultExit(const TForm1& form, ui::ComboBox& box, int index, ui::ComboBox* page) {
  if (!Trimmed(box.Text()).empty() || ShowsHeldBytes(form, box)) return;
  if (page) {
    if (Trimmed(page->Text()).empty()) page->SetItemIndex(index);
    index = page->ItemIndex();
  }
  box.SetItemIndex(index);
  box.SetFocus();
}

}  // namespace

void WireEntryRules(TForm1& form) {
  for (const EditRule& rule : kEditRules) {
    ui::Edit& box = form.*rule.edit;
    box.OnKeyPress = rule.keys;
    switch (rule.exit) {
      case ExitRule::None:
        break;
      case ExitRule::Password:
        box.OnExit = [&form, &box] { PasswordExit(form, box); };
        break;
      case ExitRule::Code:
        box.OnExit = [&form, &box] { CodeExit(form, box); };
        break;
    }
  }
  form.Memo1.OnKeyPress = Memo1KeyPress;
  for (const ListRule& rule : kListRules) {
    ui::ComboBox& box = form.*rule.box;
    box.OnKeyPress = Memo1KeyPress;
    if (rule.defaultIndex == kNoDefault) continue;
    ui::ComboBox* page = rule.page ? &(form.*rule.page) : nullptr;
    box.OnExit = [&form, &box, index = rule.defaultIndex, page] {
      ListDefaultExit(form, box, index, page);
    };
  }
}
