#include "mainwindow/generation_ranges.h"

#include <string>
#include <vector>

#include "mainwindow/form1.h"

namespace {

// Selects `index` again, or the last item when the list has become shorter.
void Reselect(ui::ComboBox& list, int index) {
  list.SetItemIndex(index < list.Count() ? index : list.Count() - 1);
}

}  // namespace

std::vector<std::string> PressTimeItems(bool newerGeneration) {
  std::vector<std::string> items = {"0.5"};
  for (int n = 1; n <= (newerGeneration ? 30 : 39); ++n) items.push_back(std::to_string(n));
  return items;
}

std::vector<std::string> FilteringTimeItems(bool newerGeneration) {
  std::vector<std::string> items;
  if (newerGeneration)
    for (int n = 3; n <= 30; ++n) items.push_back(std::to_string(n));
  else
    for (int n = 30; n <= 96; n += 2) items.push_back(std::to_string(n));
  return items;
}

void ApplyComboRanges(TForm1& f, bool newer) {
  const int press1 = f.ComboBox22.ItemIndex();
  const int press2 = f.ComboBox23.ItemIndex();
  const int filtering = f.ComboBox60.ItemIndex();
  f.ComboBox60.SetItems(FilteringTimeItems(newer));
  const std::vector<std::string> pressTimes = PressTimeItems(newer);
  for (ui::ComboBox* list : {&f.ComboBox22, &f.ComboBox23, &f.ComboBox64, &f.ComboBox65})
    list->SetItems(pressTimes);
  Reselect(f.ComboBox22, press1);
  Reselect(f.ComboBox23, press2);
  Reselect(f.ComboBox60, filtering);
  f.ComboBox64.SetItemIndex(f.ComboBox22.ItemIndex());
  f.ComboBox65.SetItemIndex(f.ComboBox23.ItemIndex());
  f.RangesNewGeneration = newer;
}

void changeComboRanges(TForm1& f) {
  // The first page is shown again: the tree selects its node 0.
  if (!f.TreeView1.Roots().empty()) f.TreeView1.SetSelected(f.TreeView1.Roots().front().get());
  ApplyComboRanges(f, f.CheckBox38.Checked());
}

void FollowDeviceGeneration(TForm1& f) {
  if (f.NewGeneration != f.RangesNewGeneration) ApplyComboRanges(f, f.NewGeneration);
}

void CheckBox38Click(TForm1& f) {
  changeComboRanges(f);
}
