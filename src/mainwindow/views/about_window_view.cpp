/*
 * Builds the Qt widgets of the about window over TForm2's headless controls: the two titles, four
 * address lines beside the logo, a raised version panel, two links, and a sunken authorship panel,
 * all in a fixed 370 by 183 dialog kept on top. A MouseUpFilter hands each mouse release on its
 * widget to the bound control's UserMouseUp, with the button and the Shift, Ctrl and Alt state,
 * and consumes it. Widgets given StopMouseUp swallow releases without delivering them, so a
 * release never reaches an enclosing control as well. Escape closes the window.
 */
#include "mainwindow/views/about_window_view.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

#include <functional>

#include "mainwindow/form2.h"
#include "ui/views/form_window.h"
#include "ui/views/bind.h"
#include "ui/views/control_view.h"

namespace {

// Shows a control's visibility, enabled state and hint on a widget that shows nothing else.
class PlainView : public ui::views::ControlView {
 public:
  PlainView(ui::Control& control, QWidget* widget)
      : ControlView(control, widget, QWidget::staticMetaObject) {
    Start();
  }

 protected:
  void Refresh() override {}
};

// The logo: the picture file when one is named and readable, else the built-in (none).
class PictureView : public ui::views::ControlView {
 public:
  PictureView(Picture& control, QLabel* widget)
      : ControlView(control, widget, QLabel::staticMetaObject) {
    Start();
  }

 protected:
  void Refresh() override {
    const auto& picture = *static_cast<Picture*>(BoundControl());
    // The picture loads only when the named file changes. shown_ takes the name even when loading
    // fails, so a bad file is not tried again at each refresh, and the label keeps whatever pixmap
    // it had.
    if (picture.PictureFile() == shown_) return;
    QPixmap pixmap;
    if (pixmap.load(QString::fromStdString(picture.PictureFile())))
      TargetAs<QLabel>()->setPixmap(pixmap);
    shown_ = picture.PictureFile();
  }

 private:
  std::string shown_;
};

// Delivers a mouse-button release to one control and stops it there, as the platform's
// controls keep their mouse messages to themselves.
class MouseUpFilter : public QObject {
 public:
  MouseUpFilter(QWidget* widget, std::function<void(MouseButton, ShiftState)> deliver)
      : QObject(widget), deliver_(std::move(deliver)) {
    widget->installEventFilter(this);
  }

 protected:
  // Only releases are taken; every other event goes on as usual. Any button other than left or
  // right counts as Middle. Returning true stops the release from passing to the parent widget,
  // even when there is nothing to deliver it to.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    MouseButton button = MouseButton::Middle;
    if (mouse->button() == Qt::LeftButton) button = MouseButton::Left;
    if (mouse->button() == Qt::RightButton) button = MouseButton::Right;
    const Qt::KeyboardModifiers keys = mouse->modifiers();
    const ShiftState shift{keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier),
                           keys.testFlag(Qt::AltModifier)};
    if (deliver_) deliver_(button, shift);
    return true;
  }

 private:
  std::function<void(MouseButton, ShiftState)> deliver_;
};

QLabel* NewLabel(ui::Label& control, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* label = ui::NewBound<QLabel>(control);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

template <class Target>
void ForwardMouseUp(QWidget* widget, Target& target) {
  // The filter is a child of the widget, so Qt deletes it with the widget. The control held by
  // reference must outlive that widget.
  new MouseUpFilter(widget, [&target](MouseButton b, ShiftState s) { target.UserMouseUp(b, s); });
}

// Used where the control has no mouse-up of its own to call, so a release over it is not passed on
// to the panel or the window beneath.
void StopMouseUp(QWidget* widget) { new MouseUpFilter(widget, nullptr); }

QLabel* NewLink(MouseLabel& control) {
  QLabel* link = NewLabel(control, Qt::AlignHCenter);
  link->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; text-decoration: underline;"));
  link->setCursor(Qt::PointingHandCursor);
  ForwardMouseUp(link, control);
  return link;
}

}  // namespace

void BuildAboutWindowView(TForm2& form, QMainWindow& window) {
  ui::views::CloseOnEscape(form, window);
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(2);

  QLabel* title1 = NewLabel(form.Label1, Qt::AlignHCenter);
  QFont underlined = title1->font();
  underlined.setUnderline(true);
  title1->setFont(underlined);
  title1->setWordWrap(true);
  QLabel* title2 = NewLabel(form.Label2, Qt::AlignHCenter);
  QFont bold = title2->font();
  bold.setBold(true);
  title2->setFont(bold);
  layout->addWidget(title1);
  layout->addWidget(title2);

  auto* middle = new QHBoxLayout;
  auto* address = new QVBoxLayout;
  // Each address line hands its releases to its own control.
  for (MouseLabel* line : {&form.Label3, &form.Label4, &form.Label5, &form.Label6}) {
    QLabel* label = NewLabel(*line);
    ForwardMouseUp(label, *line);
    address->addWidget(label);
  }
  address->addStretch(1);
  middle->addLayout(address, 1);
  auto* logo = new QLabel;
  logo->setFixedSize(180, 80);
  logo->setAlignment(Qt::AlignCenter);
  new PictureView(form.Image1, logo);
  ForwardMouseUp(logo, form.Image1);
  middle->addWidget(logo);
  layout->addLayout(middle);

  auto* versionPanel = new QFrame;
  versionPanel->setFrameShape(QFrame::Panel);
  versionPanel->setFrameShadow(QFrame::Raised);
  auto* versionRow = new QHBoxLayout(versionPanel);
  versionRow->setContentsMargins(4, 2, 4, 2);
  for (ui::Label* part : {&form.Label10, &form.Label11, &form.Label7}) {
    QLabel* label = NewLabel(*part);
    StopMouseUp(label);
    versionRow->addWidget(label);
  }
  versionRow->addStretch(1);
  // The frame shows nothing of Panel1 but its state, so the view's refresh has nothing to add.
  new PlainView(form.Panel1, versionPanel);
  ForwardMouseUp(versionPanel, form.Panel1);
  layout->addWidget(versionPanel);

  layout->addWidget(NewLink(form.Label9));
  layout->addWidget(NewLink(form.Label8));

  auto* authorship = new QFrame;
  authorship->setFrameShape(QFrame::Panel);
  authorship->setFrameShadow(QFrame::Sunken);
  auto* authorshipRow = new QHBoxLayout(authorship);
  QLabel* author = NewLabel(form.Label12, Qt::AlignHCenter);
  StopMouseUp(author);
  authorshipRow->addWidget(author);
  new PlainView(form.Panel2, authorship);
  StopMouseUp(authorship);
  layout->addWidget(authorship);

  // A release over the bare background, outside every filtered widget, reaches the window's own
  // control.
  ForwardMouseUp(central, form);
  window.setCentralWidget(central);
  window.setFixedSize(370, 183);
  // The hints give a title bar with a system menu and a close button, but no minimise or maximise
  // buttons.
  window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
}
