// phone_rows.h - the newer generation's telephone numbers, one row per call type: the page's
// number, Confirm and Enabled controls and their twins on the overview.
#pragma once

#include <vector>

class TForm1;
namespace ui {
class CheckBox;
class Edit;
class Label;
}  // namespace ui

namespace mainwindow::views {

struct PhoneRow {
  const char* caption;      // design caption
  ui::Label* pageCaption;   // the page's caption control
  ui::Edit* number;
  ui::CheckBox* confirm;
  ui::CheckBox* enabled;
  ui::Edit* overviewNumber;
  ui::CheckBox* overviewConfirm;
  ui::CheckBox* overviewEnabled;
  ui::Label* overviewCaption;
};

std::vector<PhoneRow> PhoneRows(TForm1& f);

}  // namespace mainwindow::views
