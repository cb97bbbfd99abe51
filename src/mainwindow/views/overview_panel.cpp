// The overview panel: the device's state, then the group boxes whose controls are twins of page
// controls. The newer generation's telephone numbers cover the right column when shown.
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "mainwindow/form1.h"
#include "mainwindow/views/page_builder.h"
#include "mainwindow/views/pages.h"
#include "mainwindow/views/phone_rows.h"

namespace mainwindow::views {

namespace {

// The device's state in a widget of its own, built by four groups: the serial-number panel, the
// last call numbers, the lift-start counter and the external power; each braced pair gives a
// control its caption, and the bare controls between them hold the values.
QWidget* DeviceState(TForm1& f, BoundControls& bound, QWidget* parent) {
  auto* state = new QWidget(parent);
  PageBuilder b(bound, state);
  b.Group(f.LuxSimplePanel1);
  b.Row({f.Label4, "Serial number:"}, f.Label5, {f.LuxLabel1, "S"}, {f.LuxLabel4, "A"});
  b.Row({f.Label6, "Time of service call:"}, f.Label7, {f.Label8, "Hrs"});
  b.Group(f.LuxGroupBox11, "Last call numbers:");
  b.Row(f.Label38);
  b.Row(f.Label39);
  b.Group(f.LuxGroupBox12, "Counter of  start lift:");
  b.Row(f.Label35);
  b.Group(f.GroupBox16, "External power");
  b.Row({f.Label217, "Current voltage"}, f.Label218, {f.LuxLabel2, "V"});
  b.Row({f.Label219, "Reference voltage"}, f.Label220, {f.LuxLabel3, "V"});
  return state;
}

// The left column of twins: parallel mode, system settings, automatic test, operation time and the
// two polarity groups, each radio group holding one choice per setting.
void TwinsLeft(TForm1& f, PageBuilder& b) {
  b.Group(f.LuxGroupBox26, "Paralel mode");
  b.Check(f.CheckBox23, "45 Activate parallel mode");
  b.Row({f.Label126, "46 Number of communicator or number of rings:"}, f.ComboBox61);
  b.RowBelow({f.Label127,
              "4* Constant time detection (waiting time t) for DTMF answer select communicator "
              "(No 1-5):"},
             f.ComboBox62, "sec");
  b.Group(f.LuxGroupBox27, "System settings");
  b.Check(f.CheckBox25, "65 Baby call function");
  b.Check(f.CheckBox37, "011 EN81-28 mode");
  b.Group(f.LuxGroupBox28, "Automatic test");
  b.Check(f.CheckBox24, "05 Automated test of acoustic path");
  b.Check(f.CheckBox26, "06 Automated stucked button test");
  b.Check(f.CheckBox145, "013 Line failure indication:");
  b.Group(f.LuxGroupBox29, "Operation time");
  b.Row({f.Label128, "51 Maximum call duration:"}, f.ComboBox63, {f.Label134, "min"});
  b.Row({f.Label129, "52 Time of press Pushbutton 1:"}, f.ComboBox64, {f.Label135, "sec"});
  b.Row({f.Label130, "53 Time of press Pushbutton 2:"}, f.ComboBox65, {f.Label138, "sec"});
  b.Group(f.LuxGroupBox30, "34 Polarity of blocking");
  b.Radio(f.RadioButton23, "Blocking of dialing from Pushbutton 2 is done by shorting the terminals");
  b.Radio(f.RadioButton24, "Blocking of dialing from Pushbutton 2 is done by opening the terminals");
  b.Radio(f.RadioButton25,
          "Input Block is for send information of presence the engineer in Lift cabin");
  b.Radio(f.RadioButton38,
          "Blocking of dialing from Pushbutton 2 is done by shorting the terminals + send info");
  b.Radio(f.RadioButton39,
          "Blocking of dialing from Pushbutton 2 is done by opening the terminals + send info");
  b.Group(f.LuxGroupBox31, "33 Polarity of Pushbutton 2 (in the car)");
  b.Radio(f.RadioButton26, "Emergency call is done by shorting button terminals");
  b.Radio(f.RadioButton27, "Emergency call is done by opening button terminals");
  b.Group(f.LuxGroupBox32, "39 Polarity of Pushbutton 1 (up/under the car");
  b.Radio(f.RadioButton28, "Emergency call is done by shorting button terminals");
  b.Radio(f.RadioButton29, "Emergency call is done by opening button terminals");
  // Called once every group of the left column is added.
  b.Finish();
}

// The right column's head: the service-call setting stays above the telephone numbers of
// either generation (it moves up when the audio levels are hidden).
void TwinsRightHead(TForm1& f, PageBuilder& b) {
  // The audio levels come first, so when their group is hidden the service-call setting below them
  // is the column's top.
  b.Group(f.LuxGroupBox33, "Audio level settings");
  b.Row({f.Label131, "71 Receive volume (speaker volume):"}, f.ComboBox66);
  b.Row({f.Label132, "72 TransmitlLevel (microphone volume):"}, f.ComboBox67);
  b.Row({f.Label133, "73 Level ratio MIC / SPK (threshold):"}, f.ComboBox68);
  b.Group(f.LuxGroupBox38, "31 Service call setting");
  b.Radio(f.RadioButton30, "Off - never call");
  b.Radio(f.RadioButton31, "On - call after setting timeout");
  b.Radio(f.RadioButton32, "On - call after setting timeout and after first line conection");
  b.Row({f.Label148, "59 Number between service dialing:"}, f.ComboBox70, {f.Label149, "day"});
}

// The number rows' captions wrap before the numbers do: the column keeps room for the twins
// on the left. Two lines at most, whatever the desktop's font: a third would part a caption
// from its number.
constexpr int kNumberCaptionLine = 12;  // characters
// Handed to both number builders' SetMostCaptionLines, together with the 12-character shortest
// line, before either adds a row.
constexpr int kNumberCaptionLines = 2;

// The older generation's numbers in four groups: six emergency numbers, then one each for the
// service, technical and INP3 counter calls, every edit followed by its own "Confirming" check
// box.
void OlderNumbers(TForm1& f, PageBuilder& b) {
  b.SetShortestCaptionLine(kNumberCaptionLine);
  b.SetMostCaptionLines(kNumberCaptionLines);
  b.Group(f.LuxGroupBox35, "Emergency call");
  b.Row({f.Label140, "11 Telephone number 1:"}, f.Edit27, {f.CheckBox28, "Confirming"});
  b.Row({f.Label141, "12 Telephone number 2:"}, f.Edit28, {f.CheckBox29, "Confirming"});
  b.Row({f.Label142, "13 Telephone number 3:"}, f.Edit29, {f.CheckBox30, "Confirming"});
  b.Row({f.Label143, "14 Telephone number 4:"}, f.Edit31, {f.CheckBox31, "Confirming"});
  b.Row({f.Label144, "15 Telephone number 5:"}, f.Edit32, {f.CheckBox32, "Confirming"});
  b.Row({f.Label145, "16 Telephone number 6:"}, f.Edit33, {f.CheckBox33, "Confirming"});
  b.Group(f.LuxGroupBox34, "Service call");
  b.Row({f.Label139, "22 Telephone number:"}, f.Edit25, {f.CheckBox27, "Confirming"});
  b.Group(f.LuxGroupBox36, "Technical call");
  b.Row({f.Label146, "21 Telephone number:"}, f.Edit34, {f.CheckBox34, "Confirming"});
  b.Group(f.LuxGroupBox37, "Call from counter INP3");
  b.Row({f.Label147, "23 Telephone number:"}, f.Edit35, {f.CheckBox35, "Confirming"});
}

// Hides the older call boxes while the newer telephone numbers are shown in their place.
class CoverFilter : public QObject {
 public:
  // Parented to the cover, so it goes when the cover does; the covered widget starts hidden
  // exactly when the cover would be seen within its own parent.
  CoverFilter(QWidget* cover, QWidget* covered) : QObject(cover), covered_(covered) {
    cover->installEventFilter(this);
    covered_->setHidden(cover->isVisibleTo(cover->parentWidget()));
  }
  // ShowToParent and HideToParent come with the cover's own showing and hiding, not with its
  // window's, so only a change to the newer box swaps the two; false lets the cover see every
  // event as well.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent) covered_->hide();
    if (event->type() == QEvent::HideToParent) covered_->show();
    return false;
  }

 private:
  QWidget* covered_;
};

// The newer generation's numbers: a head row whose first two cells are empty leaves the "Confirm"
// and "Enable" labels over the two check-box columns, then one row per PhoneRows entry from the
// overview's twin controls.
void NewerNumbers(TForm1& f, PageBuilder& b) {
  b.SetShortestCaptionLine(kNumberCaptionLine);
  b.SetMostCaptionLines(kNumberCaptionLines);
  b.Row("", "", {f.Label195, "Confirm"}, {f.Label196, "Enable"});
  for (const PhoneRow& row : PhoneRows(f))
    b.Row({*row.overviewCaption, row.caption}, *row.overviewNumber,
          Cell::BoxOnly(*row.overviewConfirm), Cell::BoxOnly(*row.overviewEnabled));
  b.Finish();
}

}  // namespace

// Row 0 of the grid holds the device state across both columns; row 1 holds the left twins and the
// right column, both aligned to the top so neither is stretched to the other's height.
QWidget* BuildOverviewPanel(TForm1& f, BoundControls& bound, QWidget* parent) {
  auto* panel = new QWidget(parent);
  auto* layout = new QGridLayout(panel);
  layout->addWidget(DeviceState(f, bound, panel), 0, 0, 1, 2);

  auto* left = new QWidget(panel);
  PageBuilder leftBuilder(bound, left);
  leftBuilder.NoMargins();
  TwinsLeft(f, leftBuilder);
  layout->addWidget(left, 1, 0, Qt::AlignTop);

  auto* right = new QWidget(panel);
  auto* column = new QVBoxLayout(right);
  column->setContentsMargins(0, 0, 0, 0);
  auto* head = new QWidget(right);
  PageBuilder headBuilder(bound, head);
  headBuilder.NoMargins();
  TwinsRightHead(f, headBuilder);
  column->addWidget(head);
  auto* older = new QWidget(right);
  PageBuilder olderBuilder(bound, older);
  olderBuilder.NoMargins();
  OlderNumbers(f, olderBuilder);
  column->addWidget(older);
  // Both number widgets sit in the same column, older above newer; CoverFilter shows only one of
  // them at a time.
  QGroupBox* newer = MakeGroupBox(bound, f.GroupBox15, "Telephone numbers", right);
  PageBuilder newerBuilder(bound, newer);
  newerBuilder.NoMargins();
  NewerNumbers(f, newerBuilder);
  column->addWidget(newer);
  // Made once both widgets are in the column, so its constructor reads the newer box's visibility
  // within the right column.
  new CoverFilter(newer, older);
  // Holds the boxes at the column's top when the older numbers are hidden and the column grows
  // shorter.
  column->addStretch(1);
  layout->addWidget(right, 1, 1, Qt::AlignTop);
  // Any height left over goes to row 1, not to the device state.
  layout->setRowStretch(1, 1);
  // The numbers' column gets a little more: a number row holds an edit and two check boxes
  // beside its caption, and the twins' long captions wrap more gracefully.
  layout->setColumnStretch(0, 45);
  // Width beyond what the columns need is shared 45 to 55: of 200 spare pixels the left column
  // gets 90 and the right 110.
  layout->setColumnStretch(1, 55);
  return panel;
}

}  // namespace mainwindow::views
