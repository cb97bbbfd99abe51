// The factory defaults as the device receives them: every byte written out by hand from the
// default values and the image layouts, not from the encoder.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "link/alarm_image_codec.h"
#include "link/option_block.h"
#include "link/switch_block.h"
#include "mainwindow/factory_defaults.h"
#include "mainwindow/form1.h"
#include "mainwindow/overview_twins.h"
#include "mainwindow/page_handlers.h"
#include "support/golden_images.h"

namespace {

using golden::NewLayoutDefaults;
using golden::OldLayoutDefaults;

std::vector<int> Elements(const TForm1& f, int count) {
  std::vector<int> v;
  for (int i = 1; i <= count; ++i) v.push_back(f.SendArray[i] & 0xFF);
  return v;
}

std::vector<int> Encoded(TForm1& f) {
  f.ImageLength = f.NewProtocol ? 436 : 255;
  EXPECT_TRUE(EncodeAlarmImage(f));
  return Elements(f, f.ImageLength);
}

std::unique_ptr<TForm1> DefaultForm(bool newLayout) {
  auto f = std::make_unique<TForm1>();
  f->NewProtocol = newLayout;
  f->NewGeneration = newLayout;
  f->SetDefaultParameters();
  return f;
}

std::vector<int> Bytes(const std::string& s) {
  std::vector<int> v;
  for (unsigned char c : s) v.push_back(c);
  return v;
}

}  // namespace

TEST(DefaultImage, OldLayoutGolden) {
  auto f = DefaultForm(false);
  EXPECT_EQ(Encoded(*f), OldLayoutDefaults());
}

TEST(DefaultImage, NewLayoutGolden) {
  auto f = DefaultForm(true);
  EXPECT_EQ(Encoded(*f), NewLayoutDefaults());
}

TEST(DefaultImage, SwitchAndOptionBlocksGolden) {
  auto f = DefaultForm(false);
  EncodeSwitchBlock(*f);
  EXPECT_EQ(Elements(*f, 8), golden::SwitchDefaults());
  EncodeOptionBlock(*f);
  EXPECT_EQ(Elements(*f, 23), golden::OptionDefaults());
}

// Start-up encodes the fresh defaults over 436 items under the older protocol: the older
// layout, then items that layout does not write.
TEST(DefaultImage, ReferenceImageOfStartUp) {
  auto f = std::make_unique<TForm1>();
  f->SetDefaultParameters();
  const std::vector<int> image = Bytes(MakeReferenceImage(*f));
  ASSERT_EQ(image.size(), 436u);
  std::vector<int> expected = OldLayoutDefaults();
  expected.resize(436, 0);
  EXPECT_EQ(image, expected);
  EXPECT_EQ(f->ImageLength, 436);
}

// The poll refreshes the overview at every tick; that must not change what is written.
TEST(DefaultImage, PollTicksAfterTheDefaultsChangeNoByte) {
  for (bool newLayout : {false, true}) {
    auto f = DefaultForm(newLayout);
    const std::vector<int> before = Encoded(*f);
    for (int tick = 0; tick < 4; ++tick) MirrorPagesToOverview(*f);
    EXPECT_EQ(Encoded(*f), before) << (newLayout ? "new" : "old");
  }
}

TEST(DefaultImage, TheLinePolarityBoxReachesItemOne) {
  auto f = DefaultForm(true);
  f->CheckBox146.UserClick();
  MirrorPagesToOverview(*f);
  EXPECT_EQ(Encoded(*f)[0], 1);
  f->CheckBox146.UserClick();
  EXPECT_EQ(Encoded(*f)[0], 0);
}
