// pages.h - the builders of the 22 parameter pages, by page index, and of the overview panel.
#pragma once

class TForm1;
class QWidget;

namespace mainwindow::views {

class BoundControls;
class PageBuilder;

void BuildBasicPage(TForm1& f, PageBuilder& b);            // 0 TabSheet1
void BuildParallelPage(TForm1& f, PageBuilder& b);         // 1 TabSheet2
void BuildConfirmCodesPage(TForm1& f, PageBuilder& b);     // 2 TabSheet3
void BuildSystemPage(TForm1& f, PageBuilder& b);           // 3 TabSheet4
void BuildLiftPage(TForm1& f, PageBuilder& b);             // 4 TabSheet5
void BuildRepeatPage(TForm1& f, PageBuilder& b);           // 5 TabSheet13
void BuildTimePage(TForm1& f, PageBuilder& b);             // 6 TabSheet6
void BuildDialPage(TForm1& f, PageBuilder& b);             // 7 TabSheet7
void BuildHandsFreePage(TForm1& f, PageBuilder& b);        // 8 TabSheet8
void BuildNumbersPage(TForm1& f, PageBuilder& b);          // 9 TabSheet9
void BuildOptionPage(TForm1& f, PageBuilder& b);           // 10 TabSheet10
void BuildInputsPage(TForm1& f, PageBuilder& b);           // 11 TabSheet11
void BuildOutputsPage(TForm1& f, PageBuilder& b);          // 12 TabSheet14
void BuildInput3Page(TForm1& f, PageBuilder& b);           // 13 TabSheet12
void BuildNewerInputPage(TForm1& f, PageBuilder& b);       // 14 TabSheet16
void BuildFailuresPage(TForm1& f, PageBuilder& b);         // 15 TabSheet17
void BuildRepetitionCountsPage(TForm1& f, PageBuilder& b); // 16 TabSheet15
void BuildNewerNumbersPage(TForm1& f, PageBuilder& b);     // 17 TabSheet18
void BuildInputOutputPage(TForm1& f, PageBuilder& b);      // 18 TabSheet19
void BuildVoicePage(TForm1& f, PageBuilder& b);            // 19 TabSheet20
void BuildDevicePage(TForm1& f, PageBuilder& b);           // 20 TabSheet21
void BuildTestsPowerPage(TForm1& f, PageBuilder& b);       // 21 TabSheet22

// The overview panel: the device state at the top, then the twin group boxes.
QWidget* BuildOverviewPanel(TForm1& f, BoundControls& bound, QWidget* parent);

}  // namespace mainwindow::views
