/*
 * Checks free geometry helpers and folder prefixes. RotatedBounds is checked against worked
 * rectangles, and MeasureCaption is checked both on rotation and on whether its results depend on
 * call order. RectInRect, RectSize, the Max/Min helpers and FitRectInto are checked at their edge
 * cases. PrefixFolder is checked with trailing separators on the program directory.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "controls/caption_drawing.h"
#include "controls/folders.h"
#include "controls/rect_procs.h"
#include "platform/program_dir.h"

using namespace controls;

// Rectangles are written as left, top, right, bottom. A 40 x 20 input turned by 90 becomes 20 x 40
// at the origin. At 45 each side grows to about 42.4, and halving with rounding gives 21 per half,
// so 42 x 42.
TEST(RectProcs, RotatedBoundsTurnsAboutTheCentreWithHalfSizes) {
  struct Case {
    Rect in;
    int angle;
    Rect out;
  };
  const Case cases[] = {
      {{5, 6, 45, 26}, 0, {5, 6, 45, 26}},     // no angle: untouched
      {{5, 6, 45, 26}, 90, {0, 0, 20, 40}},    // at the origin, sides swapped
      {{0, 0, 41, 21}, 90, {0, 0, 20, 40}},    // odd sides lose their last pixel (w div 2)
      {{0, 0, 40, 20}, 45, {0, 0, 42, 42}},    // corners rounded: 21.2 -> 21 each side
      {{0, 0, 40, 20}, 180, {0, 0, 40, 20}},
      {{0, 0, 40, 20}, -90, {0, 0, 20, 40}},
  };
  // RotatedBounds changes its argument in place, so each case works on a copy.
  for (const auto& c : cases) {
    Rect r = c.in;
    RotatedBounds(r, c.angle);
    EXPECT_EQ(r, c.out) << c.angle;
  }
}

// The turned size is the plain size with its sides swapped, each rounded down to an even number
// because RotatedBounds works with half sizes.
TEST(RectProcs, TurnedCaptionIsMeasuredByItsRotatedBounds) {
  TLuxFxCaption fx;
  QFont font("Sans", 12);
  const Rect plain = MeasureCaption("Turned", &fx, {0, 0, 200, 200}, 0, font);
  fx.SetAngle(90);
  const Rect turned = MeasureCaption("Turned", &fx, {0, 0, 200, 200}, 0, font);
  EXPECT_EQ(turned.Width(), plain.Height() / 2 * 2);
  EXPECT_EQ(turned.Height(), plain.Width() / 2 * 2);
}

TEST(RectProcs, AMeasurementDependsOnlyOnItsOwnCaptionAndFont) {
  // Measurements share their scratch painting: none may leave anything to the next.
  TLuxFxCaption turned;
  turned.SetAngle(90);
  struct Case {
    const char* text;
    const TLux3DCaption* caption;
    QFont font;
  };
  const Case cases[] = {{"Alarm", nullptr, QFont("Sans", 9)},
                        {"Telephone numbers", &turned, QFont("Sans", 20, QFont::Bold)},
                        {"Wide\ntwo lines", nullptr, QFont("Serif", 14)}};
  const auto measure = [](const Case& c) {
    return MeasureCaption(c.text, c.caption, {0, 0, 300, 300}, 0, c.font);
  };
  // Every case is measured in forward and then reverse order. Any difference would mean one
  // measurement depends on the one before it.
  std::vector<Rect> forward, backward(std::size(cases));
  for (const Case& c : cases) forward.push_back(measure(c));
  // Counting down with i-- > 0 stops at index 0 without letting the unsigned index wrap.
  for (size_t i = std::size(cases); i-- > 0;) backward[i] = measure(cases[i]);
  EXPECT_EQ(forward, backward);
  // The first two cases really differ, so equal vectors are not a trivial pass.
  EXPECT_NE(forward[0], forward[1]);
}

TEST(RectProcs, RectTestsExtremesAndFitting) {
  // Inner's exclusive corner is tested as a point too.
  EXPECT_TRUE(RectInRect({1, 1, 9, 9}, {0, 0, 10, 10}));
  EXPECT_FALSE(RectInRect({0, 0, 10, 10}, {0, 0, 10, 10}));
  EXPECT_FALSE(RectInRect({-1, 1, 5, 5}, {0, 0, 10, 10}));
  int w = 0, h = 0;
  // Width and height are right minus left and bottom minus top: 12 - 2 = 10 and 8 - 3 = 5.
  RectSize({2, 3, 12, 8}, w, h);
  EXPECT_EQ(std::pair(w, h), std::pair(10, 5));

  const int values[] = {4, -2, 9, 1};
  EXPECT_EQ(MaxOf(values, 1), 4);   // the first count + 1 values only
  EXPECT_EQ(MaxOf(values, 3), 9);
  EXPECT_EQ(MinOf(values, 0), 4);
  EXPECT_EQ(MinOf(values, 10), -2);  // never past the end
  const double reals[] = {2.5, 0.5, -1.0};
  EXPECT_EQ(MinOfReals(reals, 1), 0.5);

  // Each fit keeps the source's aspect ratio and is anchored at the destination's top left. A
  // source of zero width gives an empty rectangle at that corner.
  Rect fit;
  FitRectInto({0, 0, 40, 20}, {10, 10, 30, 110}, fit);  // width limits: ratio 0.5
  EXPECT_EQ(fit, (Rect{10, 10, 30, 20}));
  FitRectInto({0, 0, 3, 7}, {0, 0, 100, 10}, fit);  // height limits: 3 * 10/7 = 4.29
  EXPECT_EQ(fit, (Rect{0, 0, 4, 10}));
  FitRectInto({0, 0, 0, 7}, {5, 5, 100, 10}, fit);
  EXPECT_EQ(fit, (Rect{5, 5, 5, 5}));
}

TEST(Folders, PrefixFolderHasExactlyOneSeparatorWhenAsked) {
  // The doubled trailing separator is removed. PrefixFolder adds exactly one separator when asked.
  // ppFixed gives an empty prefix. The program directory is reset at the end.
  platform::SetProgramDir("/opt/quendra//");
  EXPECT_EQ(ProgramFolder(), "/opt/quendra");
  EXPECT_EQ(PrefixFolder(ppProgram, true), "/opt/quendra/");
  EXPECT_EQ(PrefixFolder(ppProgram, false), "/opt/quendra");
  EXPECT_EQ(PrefixFolder(ppSystem, true), SystemFolder() + "/");
  EXPECT_EQ(PrefixFolder(ppWindows, false), WindowsFolder());
  EXPECT_EQ(PrefixFolder(ppFixed, true), "");
  platform::SetProgramDir("");
}
