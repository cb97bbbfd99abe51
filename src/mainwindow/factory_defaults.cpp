// The communicator's factory setting, as one table run in order. A check box or radio button
// set here runs its click handler when its state changes, as a user's click would; the boxes
// marked `Linked` stand for a setting on more than one page and always pass their state on.
#include "mainwindow/factory_defaults.h"

#include <variant>

#include "link/alarm_image_codec.h"
#include "link/alarm_image_layout.h"
#include "link/kept_read.h"
#include "mainwindow/overview_twins.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_result.h"

namespace {

using P = TForm1Parameters;

struct Check {
  ui::CheckBox P::*box;
  bool on;
};
// A box whose click handler carries the state to its twins: the handler runs whether or
// not the state changes, so the defaults never depend on what the window showed before.
struct Linked {
  ui::CheckBox P::*box;
  bool on;
};
struct Radio {
  ui::RadioButton P::*button;
};
struct Index {
  ui::ComboBox P::*list;
  int index;
};
struct SameIndexAs {
  ui::ComboBox P::*list;
  ui::ComboBox P::*source;
};
struct Text {
  ui::Edit P::*edit;
  const char* text;
};
struct Bit {
  int P::*field;
  int value;
};
struct DtmfKeyLabels {};

using Row = std::variant<Check, Linked, Radio, Index, SameIndexAs, Text, Bit, DtmfKeyLabels>;

// The order matters where a value is copied (ComboBox64, ComboBox65), for the key labels
// between ComboBox45 and the confirm codes, and where a linked box overrides an earlier row.
const Row kDefaults[] = {
    Radio{&P::RadioButton1},        // tone dialling
    Text{&P::Edit2, "44"},          // hang-up code
    Radio{&P::RadioButton5},        // "*" prolongs a call
    Text{&P::Edit1, "6937"},        // service password
    Check{&P::CheckBox144, false},  // new norm
    Check{&P::CheckBox1, false},    // parallel mode
    Index{&P::ComboBox16, 1},
    Index{&P::ComboBox18, 25},
    Index{&P::ComboBox45, 10},  // "*"
    DtmfKeyLabels{},
    Text{&P::Edit3, "66"},
    Text{&P::Edit4, "67"},
    Text{&P::Edit5, "68"},
    Text{&P::Edit6, "69"},
    Text{&P::Edit22, "65"},
    Index{&P::ComboBox15, 1},
    Check{&P::CheckBox8, false},
    Check{&P::CheckBox9, true},
    Check{&P::CheckBox10, false},
    Check{&P::CheckBox11, false},
    Check{&P::CheckBox12, false},
    Check{&P::CheckBox19, false},
    Check{&P::CheckBox20, true},
    Check{&P::CheckBox21, true},
    Check{&P::CheckBox22, false},
    Radio{&P::RadioButton33},
    Check{&P::CheckBox36, false},
    Radio{&P::RadioButton8},
    Radio{&P::RadioButton12},
    Radio{&P::RadioButton3},
    Radio{&P::RadioButton7},
    Index{&P::ComboBox24, 4},
    Check{&P::CheckBox143, true},
    Check{&P::CheckBox142, true},
    Index{&P::ComboBox19, 1},
    Index{&P::ComboBox31, 1},
    Index{&P::ComboBox20, 0},
    Index{&P::ComboBox21, 0},
    Index{&P::ComboBox17, 4},
    Index{&P::ComboBox22, 2},
    Index{&P::ComboBox88, 1},
    Index{&P::ComboBox23, 3},
    Index{&P::ComboBox25, 0},
    Index{&P::ComboBox26, 1},
    Index{&P::ComboBox32, 8},
    Index{&P::ComboBox42, 5},
    Index{&P::ComboBox43, 15},
    Index{&P::ComboBox44, 0},
    Index{&P::ComboBox60, 17},
    Index{&P::ComboBox27, 6},
    Index{&P::ComboBox28, 6},
    Index{&P::ComboBox29, 0},
    Index{&P::ComboBox30, 3},
    Index{&P::ComboBox4, 6},
    Index{&P::ComboBox5, 0},
    Index{&P::ComboBox6, 1},
    Index{&P::ComboBox1, 2},
    Index{&P::ComboBox2, 2},
    Index{&P::ComboBox3, 1},
    Index{&P::ComboBox7, 7},
    Index{&P::ComboBox8, 2},
    Index{&P::ComboBox9, 11},
    Index{&P::ComboBox10, 12},
    Check{&P::CheckBox3, false},
    Check{&P::CheckBox4, true},
    Index{&P::ComboBox11, 0},
    Index{&P::ComboBox12, 1},
    Index{&P::ComboBox13, 1},
    Index{&P::ComboBox14, 0},
    Check{&P::CheckBox18, true},
    // Telephone numbers of the older layout with their Confirm boxes.
    Text{&P::Edit8, ""},
    Check{&P::CheckBox2, false},
    Text{&P::Edit9, ""},
    Check{&P::CheckBox5, false},
    Text{&P::Edit10, ""},
    Check{&P::CheckBox6, false},
    Text{&P::Edit11, ""},
    Check{&P::CheckBox7, false},
    Text{&P::Edit12, ""},
    Check{&P::CheckBox13, false},
    Text{&P::Edit13, ""},
    Check{&P::CheckBox14, false},
    Text{&P::Edit14, ""},
    Check{&P::CheckBox15, true},
    Text{&P::Edit15, ""},
    Check{&P::CheckBox16, true},
    Text{&P::Edit16, ""},
    Check{&P::CheckBox17, false},
    Radio{&P::RadioButton14},  // no separate voice module
    // Inputs and outputs.
    Text{&P::Edit17, "70"},
    Text{&P::Edit20, "51"},
    Text{&P::Edit21, "61"},
    Index{&P::ComboBox33, 0},
    Text{&P::Edit23, "52"},
    Text{&P::Edit24, "62"},
    Index{&P::ComboBox36, 0},
    Text{&P::Edit7, "54"},
    Text{&P::Edit18, "64"},
    Index{&P::ComboBox46, 0},
    Index{&P::ComboBox34, 9},
    Index{&P::ComboBox52, 0},
    Index{&P::ComboBox35, 9},
    Index{&P::ComboBox53, 0},
    Index{&P::ComboBox47, 9},
    Index{&P::ComboBox54, 0},
    Index{&P::ComboBox48, 9},
    Index{&P::ComboBox55, 0},
    Index{&P::ComboBox49, 9},
    Index{&P::ComboBox56, 0},
    Index{&P::ComboBox50, 9},
    Index{&P::ComboBox57, 0},
    Index{&P::ComboBox51, 9},
    Index{&P::ComboBox58, 0},
    Index{&P::ComboBox37, 9},
    Index{&P::ComboBox38, 9},  // one hundred thousand lift starts
    Text{&P::Edit30, "##"},
    Index{&P::ComboBox39, 3},
    Index{&P::ComboBox40, 3},
    Text{&P::Edit26, "53"},
    Text{&P::Edit19, "63"},
    Index{&P::ComboBox41, 0},
    Index{&P::ComboBox59, 0},
    Bit{&P::KeptStatusBit0, 0},
    Bit{&P::KeptStatusBit1, 0},
    // Telephone numbers of the newer layout, then their Confirm boxes.
    Text{&P::Edit36, ""},
    Text{&P::Edit37, ""},
    Text{&P::Edit39, ""},
    Text{&P::Edit38, ""},
    Text{&P::Edit40, ""},
    Text{&P::Edit41, ""},
    Text{&P::Edit42, ""},
    Text{&P::Edit43, ""},
    Text{&P::Edit48, ""},
    Text{&P::Edit47, ""},
    Text{&P::Edit46, ""},
    Text{&P::Edit45, ""},
    Text{&P::Edit44, ""},
    Check{&P::CheckBox41, true},
    Check{&P::CheckBox42, false},
    Check{&P::CheckBox43, false},
    Check{&P::CheckBox44, false},
    Check{&P::CheckBox48, false},
    Check{&P::CheckBox47, false},
    Check{&P::CheckBox46, false},
    Check{&P::CheckBox45, false},
    Check{&P::CheckBox49, false},
    Check{&P::CheckBox50, false},
    Check{&P::CheckBox51, false},
    Check{&P::CheckBox52, false},
    Check{&P::CheckBox53, false},
    // Repetition cycles per call type and the failure options.
    Index{&P::ComboBox69, 2},
    Index{&P::ComboBox71, 3},
    Index{&P::ComboBox72, 2},
    Index{&P::ComboBox73, 2},
    Index{&P::ComboBox74, 2},
    Index{&P::ComboBox75, 2},
    Index{&P::ComboBox76, 2},
    Index{&P::ComboBox77, 2},
    Index{&P::ComboBox78, 2},
    Index{&P::ComboBox81, 2},
    Index{&P::ComboBox82, 2},
    Check{&P::CheckBox39, true},
    Check{&P::CheckBox40, false},
    Radio{&P::RadioButton48},
    Radio{&P::RadioButton44},
    Index{&P::ComboBox79, 4},
    Index{&P::ComboBox80, 0},
    Radio{&P::RadioButton40},
    Text{&P::Edit64, ""},
    Text{&P::Edit65, ""},
    Check{&P::CheckBox69, false},
    Check{&P::CheckBox70, false},
    Text{&P::Edit71, ""},
    Text{&P::Edit72, ""},
    Text{&P::Edit74, ""},
    Text{&P::Edit73, ""},
    Text{&P::Edit75, ""},
    Check{&P::CheckBox111, false},
    Check{&P::CheckBox113, false},
    Check{&P::CheckBox117, false},
    Check{&P::CheckBox115, false},
    Check{&P::CheckBox119, false},
    SameIndexAs{&P::ComboBox64, &P::ComboBox22},
    SameIndexAs{&P::ComboBox65, &P::ComboBox23},
    // Input/output page of the newer generation.
    Index{&P::ComboBox87, 0},
    Text{&P::Edit80, "61"},
    Text{&P::Edit81, "51"},
    Text{&P::Edit82, "1"},
    Index{&P::ComboBox84, 0},
    Text{&P::Edit76, "10"},
    Index{&P::ComboBox83, 0},
    Text{&P::Edit78, "71"},
    Text{&P::Edit77, "1"},
    Text{&P::Edit83, "70"},
    // Voice reports.
    Check{&P::CheckBox128, false},
    Check{&P::CheckBox129, false},
    Check{&P::CheckBox130, false},
    Check{&P::CheckBox131, false},
    Check{&P::CheckBox132, false},
    Check{&P::CheckBox133, false},
    Check{&P::CheckBox134, false},
    Check{&P::CheckBox135, false},
    Check{&P::CheckBox136, false},
    // Automatic tests and external power. The overview's test boxes carry their state to
    // the tests page, the page of the older generation and the function numbers.
    Linked{&P::CheckBox24, true},
    Linked{&P::CheckBox26, true},
    Linked{&P::CheckBox145, false},
    Text{&P::Edit84, "12,0"},
    Text{&P::Edit85, "10,0"},
    Linked{&P::CheckBox140, false},
    Text{&P::Edit86, "7,0"},
    Linked{&P::CheckBox141, false},
};

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Spelled out: clang before 17 does not deduce an aggregate's template arguments.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void TForm1Parameters::SetDefaultParameters() {
  ForgetParameterResult(*this);
  ForgetKeptRead(static_cast<TForm1&>(*this));  // every field is the factory's now
  for (const Row& row : kDefaults) {
    std::visit(Overloaded{
                   [&](const Check& r) { (this->*r.box).SetChecked(r.on); },
                   [&](const Linked& r) {
                     ui::CheckBox& box = this->*r.box;
                     if (box.Checked() != r.on)
                       box.SetChecked(r.on);
                     else
                       ui::FireEvent(box.OnClick);
                   },
                   [&](const Radio& r) { (this->*r.button).SetChecked(true); },
                   [&](const Index& r) { (this->*r.list).SetItemIndex(r.index); },
                   [&](const SameIndexAs& r) {
                     (this->*r.list).SetItemIndex((this->*r.source).ItemIndex());
                   },
                   [&](const Text& r) { (this->*r.edit).SetText(r.text); },
                   [&](const Bit& r) { this->*r.field = r.value; },
                   [&](const DtmfKeyLabels&) { UpdateDtmfKeyLabels(); },
               },
               row);
  }
  // A telephone number without digits is not enabled (nor the test or call it stands for).
  DisableEmptyNumbers(static_cast<TForm1&>(*this));
  // Show the defaults on the overview at once.
  MirrorPagesToOverview(static_cast<TForm1&>(*this));
}

std::string MakeReferenceImage(TForm1& form) {
  form.ImageLength = alarm_image::kNewLength;
  std::string image(alarm_image::kNewLength, static_cast<char>(255));
  EncodeAlarmImage(form);
  for (int item = 1; item <= form.ImageLength; ++item)
    image[item - 1] = static_cast<char>(form.SendArray[item] & 0xFF);
  image[alarm_image::kMarkerItem - 1] = static_cast<char>(alarm_image::kMarker);
  return image;
}
