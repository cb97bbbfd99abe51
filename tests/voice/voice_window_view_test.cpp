#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>

#include "controls/colors.h"
#include "controls/lux_widgets.h"
#include "controls/render_helpers.h"
#include "voice/form8.h"
#include "voice/views/voice_window_views.h"

namespace {

using controls::testing::At;
using controls::testing::Rgb;

// "Write all" is the library's button at its own size, and its face turns green while the
// write of all slots runs (a desktop-styled button would hide the colour).
TEST(VoiceWindowView, WriteAllShowsItsGreenFaceWhileRunning) {
  controls::testing::ClassicThemeScope classic;
  TForm8 form;
  QMainWindow window;
  BuildForm8View(form, window);
  window.show();
  auto* button = window.findChild<controls::LuxButtonWidget*>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->size(), QSize(109, 25));

  auto face = [&] {
    const QImage image = button->grab().toImage();
    return At(image, 6, image.height() / 2);  // left of the caption, inside the frame
  };
  EXPECT_EQ(face(), Rgb(controls::clBtnFace));
  form.LuxButton1.OnClick();
  EXPECT_FALSE(form.LuxButton1.Enabled());
  EXPECT_EQ(face(), Rgb(controls::clLime));
  form.Timer3.SetEnabled(false);
}

}  // namespace

#include <QLabel>

#include "voice/form15.h"

namespace {

// How a write ended shows in the voice window itself: the modal window covers the main
// window's status bar.
template <class Form, class Build>
void ExpectResultShownInTheWindow(Build build) {
  Form form;
  QMainWindow window;
  build(form, window);
  window.show();
  form.LabelResult.SetCaption("Voice message written");
  bool shown = false;
  for (const QLabel* label : window.findChildren<QLabel*>())
    shown = shown || (label->text() == "Voice message written" && label->isVisible());
  EXPECT_TRUE(shown);
}

TEST(VoiceWindowView, TheResultOfAWriteShowsInTheWindow) {
  ExpectResultShownInTheWindow<TForm8>(BuildForm8View);
  ExpectResultShownInTheWindow<TForm15>(BuildForm15View);
}

}  // namespace
