// page_builder.h - lays out a page (or an overview box) as framed groups of rows: a caption,
// the control, and a unit or a second control, in a grid that follows the window's size.
// Every headless control it places is bound to its widget and noted in BoundControls.
//
// Captions are the form's design captions (English, with their programming codes). A caption
// that belongs to a headless control is given to that control while it has none yet, so the
// text loader and the generation view can re-caption it later; the other captions are fixed.
#pragma once

#include <functional>

class QGridLayout;
class QGroupBox;
class QVBoxLayout;
class QWidget;

namespace ui {
class Button;
class CheckBox;
class ComboBox;
class Control;
class Edit;
class GroupBox;
class Label;
class RadioButton;
}  // namespace ui
namespace controls {
class TLuxCustomBevelPanel;
class TLuxGroupBox;
class TLuxLabel;
}  // namespace controls

namespace mainwindow::views {

class BoundControls;

// One cell of a row: a fixed text, or a headless control with its design caption.
class Cell {
 public:
  Cell() = default;
  Cell(const char* text);  // NOLINT: a fixed text reads best as a plain string
  Cell(ui::Label& label, const char* caption = nullptr);
  Cell(controls::TLuxLabel& lamp, const char* caption);
  Cell(ui::ComboBox& box);
  Cell(ui::Edit& edit);
  Cell(ui::CheckBox& box, const char* caption = nullptr);
  // A check box in a column under a heading that names it: only the box shows (the caption the
  // language gives the control stays the control's).
  static Cell BoxOnly(ui::CheckBox& box);
  Cell(ui::Button& button, const char* caption);

  explicit operator bool() const { return static_cast<bool>(make_); }
  // Widgets are made on their parent: a bound widget is shown at once, and one without a parent
  // would open as a window of its own.
  QWidget* Make(BoundControls& bound, QWidget* parent) const { return make_(bound, parent); }

 private:
  std::function<QWidget*(BoundControls&, QWidget*)> make_;
};

class PageBuilder {
 public:
  // Lays out `parent` (which must have no layout yet).
  PageBuilder(BoundControls& bound, QWidget* parent);

  // Later rows go into a new framed group: a plain group box, a library group box, or a frame
  // bound to no control.
  void Group(ui::GroupBox& box, const char* caption);
  void Group(controls::TLuxGroupBox& box, const char* caption);
  void Group(const char* caption);
  // A library panel: a frame without a title.
  void Group(controls::TLuxCustomBevelPanel& panel);

  void Row(Cell caption, Cell value = {}, Cell unit = {}, Cell extra = {});
  // A caption across the row with its value (and unit) on the line below: for a caption too
  // long, or a value too wide, to share one line at the window's design size.
  void RowBelow(Cell caption, Cell value, Cell unit = {});
  // The groups fill the parent to its edges (it has margins of its own).
  void NoMargins();
  // Captions of later rows may wrap down to this many characters a line (the default keeps
  // short captions on one line).
  void SetShortestCaptionLine(int characters) { shortestCaptionLine_ = characters; }
  void Check(ui::CheckBox& box, const char* caption);
  void Radio(ui::RadioButton& button, const char* caption);
  // A widget across the whole row.
  void Wide(QWidget* widget);
  // Where the widgets of the next row go.
  QWidget* RowParent();
  // Fills what is left below, so the groups stay at the top.
  void Finish();

  BoundControls& Bound() { return bound_; }

 private:
  QGridLayout* Grid();
  void StartGroup(QWidget* frame);

  BoundControls& bound_;
  QWidget* parent_;
  QVBoxLayout* column_;
  QGridLayout* grid_ = nullptr;
  int row_ = 0;
  int shortestCaptionLine_ = 0;
};

// Binds a library group box to a new widget, giving it its design caption while it has none.
QWidget* MakeLuxGroupBox(BoundControls& bound, controls::TLuxGroupBox& box, const char* caption,
                         QWidget* parent);
// The same for a plain group box.
QGroupBox* MakeGroupBox(BoundControls& bound, ui::GroupBox& box, const char* caption,
                        QWidget* parent);

}  // namespace mainwindow::views
