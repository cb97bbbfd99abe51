// Every text-table row aimed at a control of the main window must find that control: a row
// whose control is missing is skipped silently by the loader, so its text would never show.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "mainwindow/form1.h"
#include "mainwindow/text_table.h"

namespace {

// Names the table aims at the main window that this window does not have on purpose.
const std::map<std::string, const char*>& NoControlHere() {
  static const std::map<std::string, const char*> names{
      {"Communicationport1", "menu item with no command; the port is found by itself"},
  };
  return names;
}

bool IsControlTarget(TextTargetKind kind) {
  return kind == TextTargetKind::Caption || kind == TextTargetKind::Append ||
         kind == TextTargetKind::Hint || kind == TextTargetKind::Items;
}

TEST(Form1CaptionTargets, EveryRowFindsItsControl) {
  TForm1 form;
  std::set<std::string> missing;
  for (const TextRow& row : TextTable()) {
    const TextTarget& t = row.target;
    if (std::string_view(t.window) != "TForm1" || !IsControlTarget(t.kind)) continue;
    if (!t.control || !t.control(form)) missing.insert(t.name);
  }
  std::string unexpected;
  for (const std::string& name : missing)
    if (!NoControlHere().count(name)) unexpected += name + " ";
  EXPECT_EQ(unexpected, "") << "controls the table names but the main window lacks";
  // An allowed name that the window now has is stale.
  for (const auto& [name, reason] : NoControlHere())
    EXPECT_TRUE(missing.count(name)) << name << " exists now: " << reason;
}

}  // namespace
