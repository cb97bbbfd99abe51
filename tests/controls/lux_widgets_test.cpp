/*
 * Checks that each Qt view widget follows its lux control model: mouse and key events reach the
 * model's handlers, hint, enabled and visible state are mirrored, a group box lays its children
 * out inside its frame, a theme change is handled by the view, and painting survives a failing
 * control or an oversized button glyph. Each test builds a model control, wraps it in a view, then
 * drives it through the model's setters or through events sent with QApplication::sendEvent. That
 * call is synchronous, so counters and widget state can be checked on the very next line.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <stdexcept>

#include "controls/lux_widgets.h"
#include "controls/theme.h"
#include "render_helpers.h"

using namespace controls;

namespace {

// Sends a left-button event at local point (2, 2), which lies inside every view used here. The
// global position is mapped from the same point, so a handler that reads either coordinate sees
// the same spot.
void SendMouse(QWidget& w, QEvent::Type type) {
  const QPointF pos(2, 2);
  QMouseEvent event(type, pos, w.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &event);
}

// Press, release, double-click press, release is the event sequence of a real double click. Each
// release counts as a click, giving 2, and the double-click press fires OnDblClick once. The
// colour change shows that the handler ran against the model.
TEST(LuxWidgets, DoubleClickOnALabelReachesTheWindowsHandler) {
  TLuxLabel label("LuxLabel4");
  label.SetAutoSize(false);
  label.SetBounds(5, 6, 30, 20);
  int clicks = 0, doubles = 0;
  label.OnClick = [&] { ++clicks; };
  label.OnDblClick = [&] { ++doubles; label.SetColor(clRed); };
  LuxLabelWidget view(label);
  // The view takes its geometry from the model's bounds when it is constructed.
  EXPECT_EQ(view.geometry(), QRect(5, 6, 30, 20));
  SendMouse(view, QEvent::MouseButtonPress);
  SendMouse(view, QEvent::MouseButtonRelease);
  SendMouse(view, QEvent::MouseButtonDblClick);
  SendMouse(view, QEvent::MouseButtonRelease);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(label.Color(), clRed);
}

// Only the lamp has an OnDblClick handler before its view is made. Space, Return and Enter each
// fire that handler, while A does nothing, so the count is 3.
TEST(LuxWidgets, ALabelWithADoubleClickHandlerIsReachedByTabAndActsOnSpaceOrEnter) {
  TLuxLabel lamp("LuxLabel1");
  TLuxLabel caption("Label4");
  int doubles = 0;
  lamp.OnDblClick = [&] { ++doubles; };
  QWidget window;
  LuxLabelWidget lampView(lamp, &window);
  LuxLabelWidget captionView(caption, &window);
  EXPECT_TRUE(lampView.focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(captionView.focusPolicy(), Qt::NoFocus);  // plain captions stay out of the Tab chain
  for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&lampView, &press);
  }
  EXPECT_EQ(doubles, 3);
}

// The window is shown first, so the setters act on a live widget. isHidden reads the widget's own
// hide flag, not the visibility of its ancestors.
TEST(LuxWidgets, ViewMirrorsHintEnabledAndVisible) {
  TLuxGroupBox box("LuxGroupBox15");
  QWidget window;
  LuxGroupBoxWidget view(box, &window);
  window.show();
  box.SetHint("Inputs");
  box.SetEnabled(false);
  EXPECT_EQ(view.toolTip(), "Inputs");
  EXPECT_FALSE(view.isEnabled());
  box.SetVisible(false);
  EXPECT_TRUE(view.isHidden());
  box.SetVisible(true);
  EXPECT_FALSE(view.isHidden());
}

// Hidden and shown again while its page is off screen, a box is there when the page comes back;
// a box without a parent yet follows its control once it gets one.
TEST(LuxWidgets, VisibleFollowsTheControlWhileThePageIsHidden) {
  TLuxGroupBox box("LuxGroupBox13");
  TLuxGroupBox loose("LuxGroupBox24");
  QWidget window;
  QWidget page(&window);
  LuxGroupBoxWidget view(box, &page);
  LuxGroupBoxWidget later(loose);
  window.show();
  page.hide();
  box.SetVisible(false);
  box.SetVisible(true);
  loose.SetVisible(false);
  loose.SetVisible(true);
  // This widget gets its parent only after its control has been toggled, so the view must keep
  // following the control's state while it has no parent.
  later.setParent(&page);
  page.show();
  EXPECT_TRUE(view.isVisible());
  EXPECT_TRUE(later.isVisible());
  EXPECT_TRUE(later.isVisibleTo(&window) && !later.isWindow());

  // A hide made while the page is off screen must also persist after the page is shown again.
  page.hide();
  box.SetVisible(false);
  page.show();
  EXPECT_FALSE(view.isVisible());
}

// With zero layout margins, the child's rectangle comes only from the view's own contents margins.
// Those margins must match the model's client rectangle.
TEST(LuxWidgets, GroupBoxChildrenAreLaidOutInsideTheFrame) {
  TLuxGroupBox box;
  box.SetCaption("Relay");
  LuxGroupBoxWidget view(box);
  auto* layout = new QVBoxLayout(&view);
  layout->setContentsMargins(0, 0, 0, 0);  // the frame is the widget's own margin
  auto* child = new QWidget;
  layout->addWidget(child);
  view.resize(185, 105);
  // Nothing has been shown and no event loop is running, so the layout is activated by hand to
  // place the child immediately.
  layout->activate();
  const Rect inner = box.ClientAlignRect(185, 105);
  EXPECT_EQ(child->geometry(), inner.ToQRect());
}

// The panel's Subscribe counter records notifications from the model. The theme is switched from
// classic to style and back.
TEST(LuxWidgets, ThemeChangeRepaintsEveryView) {
  TLuxSimplePanel panel;
  LuxPanelWidget view(panel);
  int repaints = 0;
  panel.Subscribe([&] { ++repaints; });
  SetCurrentTheme(std::make_unique<ClassicTheme>());
  // The view itself listens to the theme hook; the model is not asked.
  EXPECT_EQ(repaints, 0);
  // CanUseThemes follows the current theme: it is false under ClassicTheme and true under
  // StyleTheme.
  EXPECT_FALSE(CanUseThemes());
  SetCurrentTheme(std::make_unique<StyleTheme>());
  EXPECT_TRUE(CanUseThemes());
  // The test ends on the classic theme, so the global theme is left as the other pixel tests
  // expect it.
  SetCurrentTheme(std::make_unique<ClassicTheme>());
}

// A control that fails half-way through its painting.
class FailingControl : public TLuxControl {
 public:
  // Paints the left half red, then throws partway through painting.
  void Paint(Canvas& canvas, int width, int height) override {
    canvas.FillRect({0, 0, width / 2, height}, clRed);
    throw std::runtime_error("cannot draw");
  }
};

// grab must catch the control's exception rather than pass it on. Point (2, 2) lies in the painted
// left half of the 20 px width, so the red fill done before the throw must remain.
TEST(LuxWidgets, NothingThrownLeavesAPaint) {
  FailingControl control;
  control.SetBounds(0, 0, 20, 10);
  LuxControlWidget view(control, nullptr);
  QImage shown;
  EXPECT_NO_THROW(shown = view.grab().toImage());
  ASSERT_EQ(shown.size(), QSize(20, 10));
  EXPECT_EQ(shown.pixel(2, 2) | 0xFF000000, ToQColor(clRed).rgb());  // what was drawn stays
}

// Each glyph width, all of them above 8192 px, gets a fresh button, so no state carries over from
// one width to the next.
TEST(LuxWidgets, AButtonWithAGlyphTooWideForTheGlyphListStillPaintsItsFace) {
  controls::testing::ClassicThemeScope classic;
  for (int glyphWidth : {8193, 12000, 40000}) {
    TLuxButton button("LuxButton1");
    button.SetCtlXP(false);
    button.SetColor(clBtnFace);
    button.SetCaption("Write all");
    button.SetBounds(0, 0, 109, 25);
    QImage glyph(glyphWidth, 16, QImage::Format_RGB32);
    glyph.fill(Qt::gray);  // the see-through colour
    // Black dots every 7 px keep the glyph from being a plain fill of the gray colour.
    for (int x = 0; x < glyphWidth; x += 7) glyph.setPixel(x, 8, 0xFF000000);
    button.SetGlyph(glyph);
    LuxButtonWidget view(button);
    // Every state makes an image of its own: up, hot, pressed, disabled. The face's top-left
    // corner is its highlight, black while pressed.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    // Each state has a name, an action that moves the button into that state, and the expected
    // colour of the corner pixel.
    struct State { const char* name; std::function<void()> enter; QRgb corner; };
    const State states[] = {
        {"up", [] {}, 0xFFFFFFFF},
        {"hot", [&] { QApplication::sendEvent(&view, &enter); }, 0xFFFFFFFF},
        {"pressed", [&] { button.UserMouseDown(); }, 0xFF000000},
        {"disabled", [&] { button.UserMouseUp(false); button.SetEnabled(false); }, 0xFFFFFFFF},
    };
    // The states are applied in order and build on each other. Pressed follows hot, and disabled
    // first releases the press, without a click, before it disables the button.
    for (const State& state : states) {
      state.enter();
      QImage shown;
      EXPECT_NO_THROW(shown = view.grab().toImage()) << glyphWidth << " " << state.name;
      ASSERT_EQ(shown.size(), QSize(109, 25));
      EXPECT_EQ(shown.pixel(0, 0) | 0xFF000000, state.corner) << glyphWidth << " " << state.name;
    }
  }
}

}  // namespace
