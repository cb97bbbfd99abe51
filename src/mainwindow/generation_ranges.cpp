#include "mainwindow/generation_ranges.h"

#include <algorithm>
#include <string>
#include <vector>

#include "link/kept_read.h"
#include "mainwindow/form1.h"

namespace {

std::vector<std::string> Numbers(int from, int to, int step = 1) {
  std::vector<std::string> items;
  for (int n = from; n <= to; n += step) items.push_back(std::to_string(n));
  return items;
}

}  // namespace

std::vector<std::string> PressTimeItems(bool newerGeneration) {
  std::vector<std::string> items = {"0.5"};
  const std::vector<std::string> whole = Numbers(1, newerGeneration ? 30 : 39);
  items.insert(items.end(), whole.begin(), whole.end());
  return items;
}

std::vector<std::string> FilteringTimeItems(bool newerGeneration) {
  return newerGeneration ? Numbers(3, 30) : Numbers(30, 96, 2);
}

std::vector<std::string> CommunicatorNumberItems(bool newerGeneration) {
  return Numbers(1, newerGeneration ? 9 : 5);
}

void RefillKeepingValue(ui::ComboBox& list, const std::vector<std::string>& items) {
  const bool selected = list.ItemIndex() >= 0;
  const std::string value = list.Text();
  list.SetItems(items);
  if (!selected) return;
  const auto found = std::find(items.begin(), items.end(), value);
  list.SetItemIndex(found == items.end() ? -1 : static_cast<int>(found - items.begin()));
}

void ApplyComboRanges(TForm1& f, bool newer) {
  // ComboBox60 is a value of the newer generation only: the older one neither shows nor
  // writes it (its read puts the delay's index there). So it keeps its index, and a newer
  // value comes back unchanged when the older lists were built in between.
  const int filtering = f.ComboBox60.ItemIndex();
  f.ComboBox60.SetItems(FilteringTimeItems(newer));
  f.ComboBox60.SetItemIndex(filtering);
  const std::vector<std::string> pressTimes = PressTimeItems(newer);
  RefillKeepingValue(f.ComboBox22, pressTimes);
  RefillKeepingValue(f.ComboBox23, pressTimes);
  // The twins show their page list's value.
  f.ComboBox64.SetItems(pressTimes);
  f.ComboBox65.SetItems(pressTimes);
  f.ComboBox64.SetItemIndex(f.ComboBox22.ItemIndex());
  f.ComboBox65.SetItemIndex(f.ComboBox23.ItemIndex());
  f.RangesNewGeneration = newer;
}

void changeComboRanges(TForm1& f) {
  // The first page is shown again: the tree selects its node 0.
  if (!f.TreeView1.Roots().empty()) f.TreeView1.SetSelected(f.TreeView1.Roots().front().get());
  ApplyComboRanges(f, f.CheckBox38.Checked());
}

bool GenerationIdentified(const TForm1& f) {
  return !f.FirmwareVersionText.empty() && f.Label108.Caption() == "Alarm";
}

void FollowDeviceGeneration(TForm1& f) {
  if (GenerationIdentified(f) && f.NewGeneration != f.RangesNewGeneration)
    ApplyComboRanges(f, f.NewGeneration);
}

void CheckBox38Click(TForm1& f) {
  // The technician (or start-up) chooses the generation: the poll's lists follow it again
  // while no Alarm is identified.
  f.GenerationListsFromDevice = false;
  ForgetKeptRead(f);  // the lists change under the values read
  changeComboRanges(f);
}
