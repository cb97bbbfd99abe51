// page_builder.h - lays out a page (or an overview box) as framed groups of rows: a caption,
// the control, and a unit or a second control, in a grid that follows the window's size.
// Every headless control it places is bound to its widget and noted in BoundControls.
//
// Captions are the form's design captions (English, with their programming codes). A caption
// that belongs to a headless control is given to that control while it has none yet, so the
// text loader and the generation view can re-caption it later; the other captions are fixed.
//
// A page may be built in two passes over the same page function: the first, with the window,
// makes no widget and only does what the builder does to the controls (design captions, bold
// group captions); the second, whenever the page is wanted, makes and binds the widgets and
// changes no control. The text loader runs between the two, so what it set stays.
#pragma once

#include <functional>
#include <map>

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

// The length of each combo box's longest item as the window was built: a box is sized by the
// items it starts with (its list is refilled later), whenever its widget is made.
using StartLengths = std::map<const ui::ComboBox*, int>;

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
  // What the cell does to its control as the window is built: a design caption while the
  // control has none, a combo box's longest item noted in `lengths`.
  void Prepare(StartLengths& lengths) const {
    if (prepare_) prepare_(lengths);
  }
  // The widget, bound to the control (which it leaves as it is). Widgets are made on their
  // parent: a bound widget is shown at once, and one without a parent would open as a window of
  // its own.
  QWidget* Make(BoundControls& bound, QWidget* parent, const StartLengths& lengths) const {
    return make_(bound, parent, lengths);
  }

 private:
  std::function<void(StartLengths&)> prepare_;
  std::function<QWidget*(BoundControls&, QWidget*, const StartLengths&)> make_;
};

// Prepares and makes a cell at once, for a widget built with the window.
QWidget* MakeCell(const Cell& cell, BoundControls& bound, QWidget* parent);

class PageBuilder {
 public:
  // Lays out `parent` (which must have no layout yet), doing both passes at once.
  PageBuilder(BoundControls& bound, QWidget* parent);
  // The first pass: makes no widget; notes in `lengths` what the second pass needs.
  explicit PageBuilder(StartLengths& lengths);
  // The second pass: lays out `parent` and changes no control.
  PageBuilder(BoundControls& bound, QWidget* parent, const StartLengths& lengths);
  PageBuilder(const PageBuilder&) = delete;
  PageBuilder& operator=(const PageBuilder&) = delete;

  // False in the first pass: a page function that makes widgets of its own makes none then.
  bool MakesWidgets() const { return parent_ != nullptr; }
  // A cell's widget on `parent`, with what the pass does to its control; nullptr in the first
  // pass.
  QWidget* Make(const Cell& cell, QWidget* parent);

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
  // Captions of later rows never take more than this many lines: their column keeps the room.
  void SetMostCaptionLines(int lines) { mostCaptionLines_ = lines; }
  void Check(ui::CheckBox& box, const char* caption);
  void Radio(ui::RadioButton& button, const char* caption);
  // A widget across the whole row.
  void Wide(QWidget* widget);
  // Where the widgets of the next row go (nullptr in the first pass).
  QWidget* RowParent();
  // Fills what is left below, so the groups stay at the top.
  void Finish();

  // Only while widgets are made.
  BoundControls& Bound() { return *bound_; }

 private:
  QGridLayout* Grid();
  void StartGroup(QWidget* frame);

  BoundControls* bound_ = nullptr;
  QWidget* parent_ = nullptr;  // none in the first pass
  bool prepares_ = true;       // false in the second pass
  StartLengths own_;           // both passes at once
  StartLengths* noting_;
  const StartLengths* noted_;
  QVBoxLayout* column_ = nullptr;
  QGridLayout* grid_ = nullptr;
  int row_ = 0;
  int shortestCaptionLine_ = 0;
  int mostCaptionLines_ = 0;
};

// Binds a library group box to a new widget, giving it its design caption while it has none.
QWidget* MakeLuxGroupBox(BoundControls& bound, controls::TLuxGroupBox& box, const char* caption,
                         QWidget* parent);
// The same for a plain group box.
QGroupBox* MakeGroupBox(BoundControls& bound, ui::GroupBox& box, const char* caption,
                        QWidget* parent);

}  // namespace mainwindow::views
