/*
 * Fills the parameter controls' starting setup: item lists for every selection list, maximum
 * lengths for the edits, and the status-bar and lamp captions. The small helpers build lists of
 * text items from number ranges and join them. The constructor pairs each selection list with its
 * items in one table and applies the table in a single loop. The press-time and filtering-time
 * lists depend on the generation box CheckBox38 as it stands at construction; its handler rebuilds
 * them later.
 */
#include "mainwindow/form1_parameters.h"

#include "mainwindow/generation_ranges.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Items = std::vector<std::string>;

// "from", ..., "to" in steps of `step`.
Items Numbers(int from, int to, int step = 1) {
  // Counts up while step is positive and down otherwise. Numbers(40, 200, 10) gives "40", "50",
  // ..., "200", and Numbers(-16, 0) gives "-16" through "0". A positive step with from above to
  // gives an empty list.
  Items items;
  for (int n = from; step > 0 ? n <= to : n >= to; n += step) items.push_back(std::to_string(n));
  return items;
}

// "1.0", "1.1", ... in tenths, from `fromTenths` to `toTenths`.
Items Tenths(int fromTenths, int toTenths) {
  // Splits each tenth count into whole part and digit. For n = 23, n / 10 is 2 and n % 10 is 3,
  // giving "2.3". So Tenths(10, 49) gives "1.0" through "4.9", 40 items.
  Items items;
  for (int n = fromTenths; n <= toTenths; ++n)
    items.push_back(std::to_string(n / 10) + "." + std::to_string(n % 10));
  return items;
}

// The first list is taken by value, so the caller's list is not changed and the appended copy is
// returned. Join(Join({"0.5"}, Numbers(1, 9)), {"15", "--"}) gives "0.5", "1", ..., "9", "15",
// "--".
Items Join(Items first, const Items& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

}  // namespace

// All member controls are built before this body runs, so CheckBox38 can be read here for the
// generation the lists start with.
TForm1Parameters::TForm1Parameters() {
  // Item lists of the selection lists. Where an image item stores "index + k", the list
  // starts at the value k stands for.
  // The generation-dependent lists start as the generation box stands (unchecked: older);
  // the box's handler rebuilds them when start-up or the user changes it.
  const Items pressTime = PressTimeItems(CheckBox38.Checked());  // push-button press time [s]
  // audioLevel holds "1".."16". Several page lists and their overview twins share it, so a value
  // at the same index means the same level in each.
  const Items audioLevel = Numbers(1, 16);
  const Items repetitions = Numbers(1, 10);
  const Items secMin = {"sec", "min"};
  // onTime holds "0".."99", so item index and value are equal. Index 0 is the permanent setting.
  const Items onTime = Numbers(0, 99);      // output on-time, 0 = permanent
  const Items filterTime = Numbers(1, 99);  // input filter, with a sec/min unit list
  // Each pair's items are copies, so rebuilding one list later leaves the lists that started from
  // the same values unchanged. The twins ComboBox61..63 use the same generator calls as
  // ComboBox16..18, so matching indexes select matching values.
  const std::pair<ui::ComboBox*, Items> lists[] = {
      {&ComboBox1, {"275-375", "325-425", "375-475", "425-525", "475-575", "525-625",
                    "575-675", "625-725"}},
      {&ComboBox2, Numbers(2, 10)},
      {&ComboBox3, Numbers(1, 10)},
      {&ComboBox4, Numbers(-16, 0)},
      {&ComboBox5, {"2.2", "2.4", "2.6", "2.8"}},
      {&ComboBox6, Numbers(-10, 0)},
      {&ComboBox7, audioLevel},
      {&ComboBox8, audioLevel},
      {&ComboBox9, audioLevel},
      {&ComboBox10, Numbers(-16, 0)},
      {&ComboBox11, {"120", "180", "240", "300"}},
      {&ComboBox12, {"1", "2", "4", "8"}},
      {&ComboBox13, {"3.5", "4.5"}},
      {&ComboBox14, {"off", "20-50", "45-75"}},
      {&ComboBox15, {"off", "Type 1", "Type 2"}},
      {&ComboBox16, Numbers(1, 9)},
      {&ComboBox17, Join(Join({"0.5"}, Numbers(1, 9)), {"15", "--"})},
      {&ComboBox18, Tenths(10, 49)},
      {&ComboBox19, repetitions},
      {&ComboBox20, repetitions},
      {&ComboBox21, repetitions},
      {&ComboBox22, pressTime},
      {&ComboBox23, pressTime},
      {&ComboBox24, Numbers(0, 30)},
      {&ComboBox25, Numbers(1, 10)},
      {&ComboBox26, Numbers(1, 10)},
      {&ComboBox27, Numbers(40, 200, 10)},
      {&ComboBox28, Numbers(40, 200, 10)},
      {&ComboBox29, Numbers(100, 1000, 100)},
      {&ComboBox30, Numbers(200, 2000, 200)},
      {&ComboBox31, Numbers(0, 10)},
      {&ComboBox32, Numbers(4, 20)},
      {&ComboBox33, onTime},
      {&ComboBox34, filterTime},
      {&ComboBox35, filterTime},
      {&ComboBox36, onTime},
      {&ComboBox37, filterTime},
      {&ComboBox38, Numbers(10000, 990000, 10000)},
      {&ComboBox39, Numbers(1, 99)},
      {&ComboBox40, Numbers(1, 99)},
      {&ComboBox41, onTime},
      {&ComboBox42, Numbers(1, 10)},
      {&ComboBox43, Numbers(10, 60)},
      {&ComboBox44, Numbers(1, 30)},
      {&ComboBox45, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "*", "#"}},
      {&ComboBox46, onTime},
      {&ComboBox47, filterTime},
      {&ComboBox48, filterTime},
      {&ComboBox49, filterTime},
      {&ComboBox50, filterTime},
      {&ComboBox51, filterTime},
      {&ComboBox52, secMin},
      {&ComboBox53, secMin},
      {&ComboBox54, secMin},
      {&ComboBox55, secMin},
      {&ComboBox56, secMin},
      {&ComboBox57, secMin},
      {&ComboBox58, secMin},
      {&ComboBox59, secMin},
      {&ComboBox60, FilteringTimeItems(CheckBox38.Checked())},
      // Overview twins carry their page list's items.
      {&ComboBox61, Numbers(1, 9)},
      {&ComboBox62, Tenths(10, 49)},
      {&ComboBox63, Join(Join({"0.5"}, Numbers(1, 9)), {"15", "--"})},
      {&ComboBox64, pressTime},
      {&ComboBox65, pressTime},
      {&ComboBox66, audioLevel},
      {&ComboBox67, audioLevel},
      {&ComboBox68, audioLevel},
      {&ComboBox69, repetitions},
      {&ComboBox70, Numbers(1, 30)},
      {&ComboBox71, Numbers(0, 10)},
      {&ComboBox72, repetitions},
      {&ComboBox73, repetitions},
      {&ComboBox74, repetitions},
      {&ComboBox75, repetitions},
      {&ComboBox76, repetitions},
      {&ComboBox77, repetitions},
      {&ComboBox78, repetitions},
      {&ComboBox79, Numbers(2, 30, 2)},
      {&ComboBox80, secMin},
      {&ComboBox81, repetitions},
      {&ComboBox82, repetitions},
      {&ComboBox83, {"Disabled", "Call when ON", "Call when OFF", "Call once when count reached value",
                     "Call repeatedly when counter reached", "Output1 ON once on counter",
                     "Output1 ON repeatedly on counter"}},
      {&ComboBox84, Numbers(1, 8)},
      {&ComboBox85, {"Unknown", "Debug Device", "QMA", "QMB", "QRT-D5", "VZ4102"}},
      {&ComboBox86, {"Unknown", "KivoTest not for Resale", "Kiivotek", "Norvane", "Orvek"}},
      {&ComboBox87, Numbers(1, 8)},
      {&ComboBox88, Numbers(0, 30)},
  };
  // Each list is filled once, so the order of entries in the table above does not matter.
  for (const auto& [box, items] : lists) box->SetItems(items);

  // Maximum lengths the entry rules rely on.
  for (ui::Edit* e : {&Edit1, &Edit3, &Edit4, &Edit5, &Edit6, &Edit22}) e->SetMaxLength(4);
  // Two-character fields. Edit76, Edit77 and Edit82 below get the same limit for the newer
  // generation's 0..99 numbers.
  for (ui::Edit* e : {&Edit2, &Edit7, &Edit17, &Edit18, &Edit19, &Edit20, &Edit21, &Edit23,
                      &Edit24, &Edit26, &Edit30})
    e->SetMaxLength(2);
  // The newer generation's number parameters hold 0..99.
  for (ui::Edit* e : {&Edit76, &Edit77, &Edit82}) e->SetMaxLength(2);
  // Listed in one array so the 16-digit limit below is applied to every telephone-number edit in a
  // single loop.
  ui::Edit* const phoneEdits[] = {
      &Edit8, &Edit9, &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit15, &Edit16, &Edit25,
      &Edit27, &Edit28, &Edit29, &Edit31, &Edit32, &Edit33, &Edit34, &Edit35, &Edit36, &Edit37,
      &Edit38, &Edit39, &Edit40, &Edit41, &Edit42, &Edit43, &Edit44, &Edit45, &Edit46, &Edit47,
      &Edit48, &Edit49, &Edit50, &Edit51, &Edit52, &Edit53, &Edit54, &Edit55, &Edit56, &Edit57,
      &Edit58, &Edit59, &Edit60, &Edit61, &Edit62, &Edit63, &Edit64, &Edit65, &Edit66, &Edit67,
      &Edit68, &Edit69, &Edit70, &Edit71, &Edit72, &Edit73, &Edit74, &Edit75};
  // A number record holds 16 digits; a 17th would be typed in and then silently dropped.
  for (ui::Edit* e : phoneEdits) e->SetMaxLength(16);

  // Panel 3 is the reset counter's and panel 4 the local/remote one. They start with these texts
  // before any device has been read.
  StatusBar1.SetPanelText(3, "Reset:");
  StatusBar1.SetPanelText(4, "Local");
  // The two state lamps show KeptStatusBit0 and KeptStatusBit1. Only their captions are set here.
  LuxLabel1.SetCaption("S");
  LuxLabel4.SetCaption("A");
}
