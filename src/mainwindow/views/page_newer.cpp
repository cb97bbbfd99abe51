// Pages of the newer generation: inputs and outputs, voice messages, the device, tests and
// power.
#include <QGridLayout>
#include <QWidget>

#include "mainwindow/form1.h"
#include "mainwindow/views/page_builder.h"
#include "mainwindow/views/pages.h"

namespace mainwindow::views {

namespace {

// State lamps, four to a line: eight in one line would not fit the page at the window's
// design size.
QWidget* LampRow(PageBuilder& b, std::initializer_list<Cell> lamps) {
  // Lamp n goes to line n / 4, column n % 4: eight lamps give two lines of four, and three lamps
  // give one line of three.
  constexpr int kPerLine = 4;
  if (!b.MakesWidgets()) {
    // First pass: Make runs only the prepare steps. The nullptr returned is never placed, because
    // Wide also returns early in that pass.
    for (const Cell& lamp : lamps) b.Make(lamp, nullptr);  // their design captions
    return nullptr;
  }
  auto* row = new QWidget(b.RowParent());
  // The lamps get a grid of their own inside one widget, so the whole block takes a single wide
  // row of the group.
  auto* layout = new QGridLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  int n = 0;
  for (const Cell& lamp : lamps) {
    layout->addWidget(b.Make(lamp, row), n / kPerLine, n % kPerLine);
    ++n;
  }
  // The extra column after the last lamp takes the spare width, so the lamps stay packed at the
  // left.
  layout->setColumnStretch(kPerLine, 1);
  return row;
}

}  // namespace

// Groups follow one another in the page's column. Each Row or RowBelow adds to the grid of the
// group started last.
void BuildInputOutputPage(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox42, "Output");
  b.Row({f.Label205, "Select output number"}, f.ComboBox87);
  b.Row({f.Label206, "041 Switch output OFF by code:"}, f.Edit80);
  b.Row({f.Label207, "031 Switch output ON by code:"}, f.Edit81);
  // With a unit label, Edit82 is right-aligned in column 1, next to "seconds".
  b.Row({f.Label208, "051 for:"}, f.Edit82, {f.Label209, "seconds"});
  b.Group(f.LuxGroupBox39, "Input");
  b.Row({f.Label167, "Select input number"}, f.ComboBox84);
  // The function combo box goes on its own line under the caption, so it can be as wide as its
  // items.
  b.RowBelow({f.Label162, "081 Function of input:"}, f.ComboBox83);
  b.Row({f.Label163, "061 Filter input changes for:"}, f.Edit76, {f.Label164, "seconds"});
  b.Row({f.Label158, "091 Counter value:"}, f.Edit77);
  b.Row({f.Label159, "021 Reset counter by code:"}, f.Edit78);
  b.Group(f.LuxGroupBox43, "I/O Status");
  b.Row({f.Label210, "080 Code to query status:"}, f.Edit83);
  b.Wide(LampRow(b, {{f.LuxLabel11, "IN 1"}, {f.LuxLabel12, "IN 2"}, {f.LuxLabel13, "IN 3"},
                     {f.LuxLabel14, "IN 4"}, {f.LuxLabel15, "IN 5"}, {f.LuxLabel16, "IN 6"},
                     {f.LuxLabel17, "IN 7"}, {f.LuxLabel18, "IN 8"}}));
  b.Wide(LampRow(b, {{f.LuxLabel19, "OUT 1"}, {f.LuxLabel20, "OUT 2"}, {f.LuxLabel21, "OUT 3"},
                     {f.LuxLabel22, "OUT 4"}, {f.LuxLabel23, "OUT 5"}, {f.LuxLabel24, "OUT 6"},
                     {f.LuxLabel25, "OUT 7"}, {f.LuxLabel26, "OUT 8"}}));
  // A list of three fills one line of a four-column grid.
  b.Wide(LampRow(b, {{f.LuxLabel27, "CABIN"}, {f.LuxLabel28, "SHAFT"}, {f.LuxLabel29, "FILTER"}}));
}

void BuildVoicePage(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox44, "Voice reporting");
  b.Check(f.CheckBox128, "01# Parameter values are reported by voice");
  b.Group(f.LuxGroupBox45, "Voice announcements");
  b.Check(f.CheckBox129, "          <Lift address>");
  b.Check(f.CheckBox130, "0101 \"The location of the elevator is\" + <Lift address>");
  b.Check(f.CheckBox131, "0102 \"Please wait for connection\"");
  b.Check(f.CheckBox132, "0103 \"Call wil be terminated in 15 seconds\"");
  b.Check(f.CheckBox133, "0104 \"The call is terminated\"");
  b.Check(f.CheckBox134, "0105 \"Connection was not possible\"");
  b.Check(f.CheckBox135, "0106 \"Programming mode entered\"");
  b.Check(f.CheckBox136, "0107 \"Incomming call accepted\"");
  // Button4 takes the stretching column 0. With no unit cell, Button5 sits left in column 1.
  b.Row({f.Button4, "01081 Select all"}, {f.Button5, "01080 Unselect all"});
}

void BuildDevicePage(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox40, "Device configuration");
  // The value is a label cell with no caption, so it shows whatever text the control already
  // holds.
  b.Row({f.Label160, "Current firmware version:"}, f.Label169);
  b.Row({f.Label168, "Initial firmware version:"}, f.Label170);
  b.Row({f.Label198, "Bootloader firmware version:"}, f.Label199);
  b.Row({f.Label161, "Default mode version:"}, f.Label186);
  b.Row({f.Label166, "PowerCPU firmware version:"}, f.Label187);
  b.Row({f.Label200, "Option firmware version:"}, f.Label201);
  b.Row({f.Label165, "Paralel mode:"}, f.Label197);
  b.Check(f.CheckBox121, "Digital Potentiometers:");
  b.Check(f.CheckBox122, "Message Flash:");
  b.Check(f.CheckBox123, "PowerCPU:");
  b.Check(f.CheckBox124, "Voice reports:");
  b.Check(f.CheckBox125, "P100 Protocol:");
  b.Check(f.CheckBox126, "Option connected:");
  b.Check(f.CheckBox127, "Line polarity check:");
  b.Group(f.LuxGroupBox41, "Device informations");
  b.Row({f.Label202, "Model:"}, f.ComboBox85);
  b.Row({f.Label203, "Client:"}, f.ComboBox86);
  b.Row({f.Label204, "Serial number:"}, f.Edit79);
}

void BuildTestsPowerPage(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox46, "Failures");
  b.Check(f.CheckBox138, "019 Acoustic test:");
  b.Check(f.CheckBox139, "01* Stuck button test:");
  b.Check(f.CheckBox137, "013 Line failure indication:");
  b.Group(f.LuxGroupBox47, "External power");
  // "V" is a fixed text, not bound to any control, so neither the text loader nor the generation
  // view can change it.
  b.Row({f.Label211, "016 Reference voltage:"}, f.Edit84, "V");
  b.Row({f.Label212, "017 Power Low voltage:"}, f.Edit85, "V");
  b.Row({f.Label213, "018 Power Lost voltage:"}, f.Edit86, "V");
  b.Check(f.CheckBox140, "014 Power Low call:");
  b.Check(f.CheckBox141, "015 Power Lost call:");
}

}  // namespace mainwindow::views
