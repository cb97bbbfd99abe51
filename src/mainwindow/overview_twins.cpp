#include "mainwindow/overview_twins.h"

#include <utility>
#include <variant>
#include <vector>

#include "mainwindow/form1.h"
#include "platform/handler_boundary.h"

namespace {

using P = TForm1Parameters;

// The generation whose pages a copy shows: the overview's test boxes stand for the older
// page's tests under the older generation and for the tests page under the newer one.
enum class For { Both, Older, Newer };

bool Applies(For gen, bool newGeneration) {
  return gen == For::Both || (gen == For::Newer) == newGeneration;
}

// A page control and the overview control that shows it. `twin` pairs also copy the
// overview's edits back; the others only feed the overview.
template <class C>
struct Pair {
  C P::*page;
  C P::*overview;
  bool twin = true;
  For gen = For::Both;
};
using CheckPair = Pair<ui::CheckBox>;
using RadioPair = Pair<ui::RadioButton>;
using IndexPair = Pair<ui::ComboBox>;
using TextPair = Pair<ui::Edit>;
using Row = std::variant<CheckPair, RadioPair, IndexPair, TextPair>;

constexpr bool kFeedOnly = false;

// The overview's copies, in the order the refresh makes them.
const Row kPairs[] = {
    // Parallel mode.
    CheckPair{&P::CheckBox1, &P::CheckBox23},
    IndexPair{&P::ComboBox16, &P::ComboBox61},
    IndexPair{&P::ComboBox18, &P::ComboBox62},
    // System settings and automatic tests (under the newer generation the tests end with the
    // function numbers below).
    CheckPair{&P::CheckBox11, &P::CheckBox25},
    CheckPair{&P::CheckBox19, &P::CheckBox24, kFeedOnly, For::Older},
    CheckPair{&P::CheckBox20, &P::CheckBox26, kFeedOnly, For::Older},
    // Polarities.
    RadioPair{&P::RadioButton8, &P::RadioButton23},
    RadioPair{&P::RadioButton9, &P::RadioButton24},
    RadioPair{&P::RadioButton22, &P::RadioButton25},
    RadioPair{&P::RadioButton36, &P::RadioButton38},
    RadioPair{&P::RadioButton37, &P::RadioButton39},
    RadioPair{&P::RadioButton12, &P::RadioButton26},
    RadioPair{&P::RadioButton13, &P::RadioButton27},
    RadioPair{&P::RadioButton3, &P::RadioButton28},
    RadioPair{&P::RadioButton4, &P::RadioButton29},
    // Operation time and audio levels.
    IndexPair{&P::ComboBox17, &P::ComboBox63},
    IndexPair{&P::ComboBox22, &P::ComboBox64},
    IndexPair{&P::ComboBox23, &P::ComboBox65},
    IndexPair{&P::ComboBox7, &P::ComboBox66},
    IndexPair{&P::ComboBox8, &P::ComboBox67},
    IndexPair{&P::ComboBox9, &P::ComboBox68},
    // Service call setting.
    RadioPair{&P::RadioButton7, &P::RadioButton30},
    RadioPair{&P::RadioButton10, &P::RadioButton31},
    RadioPair{&P::RadioButton11, &P::RadioButton32},
    IndexPair{&P::ComboBox44, &P::ComboBox70},
    // Call numbers of the older generation, then their Confirming boxes.
    TextPair{&P::Edit14, &P::Edit25},
    TextPair{&P::Edit8, &P::Edit27},
    TextPair{&P::Edit9, &P::Edit28},
    TextPair{&P::Edit10, &P::Edit29},
    TextPair{&P::Edit11, &P::Edit31},
    TextPair{&P::Edit12, &P::Edit32},
    TextPair{&P::Edit13, &P::Edit33},
    TextPair{&P::Edit15, &P::Edit34},
    TextPair{&P::Edit16, &P::Edit35},
    CheckPair{&P::CheckBox15, &P::CheckBox27},
    CheckPair{&P::CheckBox2, &P::CheckBox28},
    CheckPair{&P::CheckBox5, &P::CheckBox29},
    CheckPair{&P::CheckBox6, &P::CheckBox30},
    CheckPair{&P::CheckBox7, &P::CheckBox31},
    CheckPair{&P::CheckBox13, &P::CheckBox32},
    CheckPair{&P::CheckBox14, &P::CheckBox33},
    CheckPair{&P::CheckBox16, &P::CheckBox34},
    CheckPair{&P::CheckBox17, &P::CheckBox35},
    // Newer generation: new norm (its twin writes back only under the newer generation,
    // see WireOverviewTwins) and the tests page.
    CheckPair{&P::CheckBox144, &P::CheckBox37, kFeedOnly},
    CheckPair{&P::CheckBox137, &P::CheckBox145},
    CheckPair{&P::CheckBox138, &P::CheckBox24, kFeedOnly, For::Newer},
    CheckPair{&P::CheckBox139, &P::CheckBox26, kFeedOnly, For::Newer},
};

// One row of the newer generation's telephone numbers: the page's number, Confirm and
// Enabled controls and their overview twins; some numbers also drive a function box.
struct NumberRow {
  ui::Edit P::*number;
  ui::CheckBox P::*confirm;
  ui::CheckBox P::*enabled;
  ui::Edit P::*overviewNumber;
  ui::CheckBox P::*overviewConfirm;
  ui::CheckBox P::*overviewEnabled;
  ui::CheckBox P::*function = nullptr;
};

const NumberRow kNumbers[] = {
    {&P::Edit71, &P::CheckBox111, &P::CheckBox112, &P::Edit70, &P::CheckBox75, &P::CheckBox76},
    {&P::Edit36, &P::CheckBox41, &P::CheckBox96, &P::Edit49, &P::CheckBox54, &P::CheckBox77},
    {&P::Edit37, &P::CheckBox42, &P::CheckBox97, &P::Edit50, &P::CheckBox55, &P::CheckBox78},
    {&P::Edit39, &P::CheckBox43, &P::CheckBox98, &P::Edit51, &P::CheckBox56, &P::CheckBox79},
    {&P::Edit38, &P::CheckBox44, &P::CheckBox99, &P::Edit52, &P::CheckBox57, &P::CheckBox80},
    {&P::Edit40, &P::CheckBox48, &P::CheckBox100, &P::Edit53, &P::CheckBox58, &P::CheckBox81},
    {&P::Edit65, &P::CheckBox70, &P::CheckBox110, &P::Edit63, &P::CheckBox68, &P::CheckBox82},
    {&P::Edit42, &P::CheckBox46, &P::CheckBox108, &P::Edit55, &P::CheckBox60, &P::CheckBox83},
    {&P::Edit41, &P::CheckBox47, &P::CheckBox101, &P::Edit54, &P::CheckBox59, &P::CheckBox84},
    {&P::Edit43, &P::CheckBox45, &P::CheckBox107, &P::Edit56, &P::CheckBox61, &P::CheckBox85},
    {&P::Edit44, &P::CheckBox53, &P::CheckBox104, &P::Edit61, &P::CheckBox66, &P::CheckBox86},
    {&P::Edit46, &P::CheckBox51, &P::CheckBox106, &P::Edit59, &P::CheckBox64, &P::CheckBox87,
     &P::CheckBox138},  // acoustic test
    {&P::Edit47, &P::CheckBox50, &P::CheckBox105, &P::Edit58, &P::CheckBox63, &P::CheckBox88,
     &P::CheckBox139},  // stuck button test
    {&P::Edit45, &P::CheckBox52, &P::CheckBox103, &P::Edit60, &P::CheckBox65, &P::CheckBox89},
    {&P::Edit72, &P::CheckBox113, &P::CheckBox114, &P::Edit66, &P::CheckBox71, &P::CheckBox90},
    {&P::Edit64, &P::CheckBox69, &P::CheckBox109, &P::Edit62, &P::CheckBox67, &P::CheckBox91,
     &P::CheckBox141},  // power lost call
    {&P::Edit74, &P::CheckBox117, &P::CheckBox118, &P::Edit67, &P::CheckBox72, &P::CheckBox92,
     &P::CheckBox140},  // power low call
    {&P::Edit48, &P::CheckBox49, &P::CheckBox102, &P::Edit57, &P::CheckBox62, &P::CheckBox93},
    {&P::Edit73, &P::CheckBox115, &P::CheckBox116, &P::Edit68, &P::CheckBox73, &P::CheckBox94},
    {&P::Edit75, &P::CheckBox119, &P::CheckBox120, &P::Edit69, &P::CheckBox74, &P::CheckBox95},
};

// Under the newer generation the overview's test boxes end each refresh with the state of
// their numbers' Enabled boxes.
struct FunctionCopy {
  ui::CheckBox P::*enabled;
  ui::CheckBox P::*overview;
};
const FunctionCopy kFunctionCopies[] = {
    {&P::CheckBox106, &P::CheckBox24},
    {&P::CheckBox105, &P::CheckBox26},
};

// Sets a box's state without running its click handler.
template <class Box>
void ShowChecked(Box& box, bool on) {
  ui::Event handler = std::exchange(box.OnClick, nullptr);
  box.SetChecked(on);
  box.OnClick = std::move(handler);
}

void Show(const CheckPair& r, P& f) { ShowChecked(f.*r.overview, (f.*r.page).Checked()); }
void Show(const RadioPair& r, P& f) { ShowChecked(f.*r.overview, (f.*r.page).Checked()); }
void Show(const IndexPair& r, P& f) { (f.*r.overview).SetItemIndex((f.*r.page).ItemIndex()); }
void Show(const TextPair& r, P& f) { (f.*r.overview).SetText((f.*r.page).Text()); }

void CopyBack(const CheckPair& r, P& f) {
  ui::CheckBox& overview = f.*r.overview;
  ui::CheckBox& page = f.*r.page;
  overview.OnClick = [&] { page.SetChecked(overview.Checked()); };
}
void CopyBack(const RadioPair& r, P& f) {
  ui::RadioButton& overview = f.*r.overview;
  ui::RadioButton& page = f.*r.page;
  overview.OnClick = [&] { page.SetChecked(overview.Checked()); };
}
void CopyBack(const IndexPair& r, P& f) {
  ui::ComboBox& overview = f.*r.overview;
  ui::ComboBox& page = f.*r.page;
  overview.OnChange = [&] { page.SetItemIndex(overview.ItemIndex()); };
}
void CopyBack(const TextPair& r, P& f) {
  ui::Edit& overview = f.*r.overview;
  ui::Edit& page = f.*r.page;
  overview.OnChange = [&] { page.SetText(overview.Text()); };
}

// A click on `box` gives its state to every one of `targets`, in order.
void CopyStateTo(P& f, ui::CheckBox P::*box, std::vector<ui::CheckBox P::*> targets) {
  ui::CheckBox& source = f.*box;
  source.OnClick = [&f, &source, targets = std::move(targets)] {
    for (auto target : targets) (f.*target).SetChecked(source.Checked());
  };
}

}  // namespace

void MirrorPagesToOverview(TForm1& form) {
  P& f = form;
  const bool newer = form.NewGeneration;
  for (const Row& row : kPairs)
    std::visit(
        [&](const auto& r) {
          if (Applies(r.gen, newer)) Show(r, f);
        },
        row);
  for (const NumberRow& r : kNumbers) (f.*r.overviewNumber).SetText((f.*r.number).Text());
  for (const NumberRow& r : kNumbers) ShowChecked(f.*r.overviewConfirm, (f.*r.confirm).Checked());
  for (const NumberRow& r : kNumbers) ShowChecked(f.*r.overviewEnabled, (f.*r.enabled).Checked());
  if (newer)
    for (const FunctionCopy& c : kFunctionCopies)
      ShowChecked(f.*c.overview, (f.*c.enabled).Checked());
}

void WireOverviewTwins(TForm1& form) {
  P& f = form;
  for (const Row& row : kPairs)
    std::visit(
        [&](const auto& r) {
          if (r.twin) CopyBack(r, f);
        },
        row);

  for (const NumberRow& r : kNumbers) {
    CopyBack(CheckPair{r.confirm, r.overviewConfirm}, f);
    CopyBack(CheckPair{r.enabled, r.overviewEnabled}, f);
    // A number the technician empties on its page cannot stay enabled.
    ui::Edit& page = f.*r.number;
    page.OnChange = [&f, &page, r] {
      if (page.Text().empty()) (f.*r.enabled).SetChecked(false);
    };
    // A number's Enabled box and its function box stand for the same setting: the
    // technician's click on the one takes the other along (a read or a file sets both).
    if (r.function) {
      ui::CheckBox& enabled = f.*r.enabled;
      enabled.OnClick = [&f, &enabled, r] {
        if (platform::InUserAction()) (f.*r.function).SetChecked(enabled.Checked());
      };
    }
    // Typing a number enables it (and its function); clearing it disables both.
    ui::Edit& overview = f.*r.overviewNumber;
    overview.OnChange = [&f, &overview, r] {
      (f.*r.number).SetText(overview.Text());
      const bool any = !overview.Text().empty();
      (f.*r.overviewEnabled).SetChecked(any);
      (f.*r.enabled).SetChecked(any);
      if (r.function) (f.*r.function).SetChecked(any);
    };
  }

  // The overview's test boxes stand for the test on every page that has it.
  CopyStateTo(f, &P::CheckBox24,
              {&P::CheckBox87, &P::CheckBox106, &P::CheckBox19, &P::CheckBox138});
  CopyStateTo(f, &P::CheckBox26,
              {&P::CheckBox88, &P::CheckBox105, &P::CheckBox20, &P::CheckBox139});
  // The external-power call boxes and the Enabled boxes of their numbers go together.
  CopyStateTo(f, &P::CheckBox140, {&P::CheckBox92, &P::CheckBox118});
  CopyStateTo(f, &P::CheckBox141, {&P::CheckBox91, &P::CheckBox109});
  // So do the tests page's boxes and theirs: the refresh sets a test box from its number's
  // Enabled box, so a click on the test box (or a read of it) must reach that Enabled box.
  CopyStateTo(f, &P::CheckBox138, {&P::CheckBox87, &P::CheckBox106});
  CopyStateTo(f, &P::CheckBox139, {&P::CheckBox88, &P::CheckBox105});

  // The older generation has no new-norm setting: there the page box keeps its state.
  form.CheckBox37.OnClick = [&form] {
    if (form.NewGeneration) form.CheckBox144.SetChecked(form.CheckBox37.Checked());
  };
}

void TForm1Parameters::UpdateDtmfKeyLabels() {
  const std::string key = ComboBox45.Text();
  for (SizedLabel* label : {&Label12, &Label15, &Label17, &Label19, &Label116}) {
    label->FontSize = key == "*" ? 12 : 10;
    label->SetCaption(key);
  }
}

std::vector<ui::Control*> OverviewTwinsOf(TForm1& form, const ui::Control& page) {
  P& f = form;
  std::vector<ui::Control*> twins;
  auto add = [&](const ui::Control& pageControl, ui::Control& overview) {
    if (&pageControl == &page) twins.push_back(&overview);
  };
  for (const Row& row : kPairs)
    std::visit([&](const auto& r) { add(f.*r.page, f.*r.overview); }, row);
  for (const NumberRow& r : kNumbers) {
    add(f.*r.number, f.*r.overviewNumber);
    add(f.*r.confirm, f.*r.overviewConfirm);
    add(f.*r.enabled, f.*r.overviewEnabled);
  }
  for (const FunctionCopy& c : kFunctionCopies) add(f.*c.enabled, f.*c.overview);
  return twins;
}

void DisableEmptyNumbers(TForm1& form) {
  P& f = form;
  for (const NumberRow& r : kNumbers)
    if ((f.*r.number).Text().empty()) {
      (f.*r.enabled).SetChecked(false);
      if (r.function) (f.*r.function).SetChecked(false);
    }
}
