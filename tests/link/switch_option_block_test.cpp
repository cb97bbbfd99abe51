/*
 * Checks the switch and option block encoders and decoders against fixed byte images. Each test
 * sets the form's controls, encodes them into SendArray and compares the elements. It then feeds
 * the same bytes back as a reply image to a fresh form and checks the controls that get filled.
 * The refusal test first reads and keeps a good block. It then shows that a bad block changes
 * neither the form's saved settings nor the kept read, and that exactly one message is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/kept_read.h"
#include "link/option_block.h"
#include "link/switch_block.h"
#include "mainwindow/form1.h"
#include "mainwindow/settings_file.h"
#include "support/scripted_dialogs.h"

namespace {

// SendArray is filled with this before each encode, so an element still holding 77 afterwards is
// one the encoder did not write.
constexpr int kSentinel = 77;

// Starts at element 1 and skips element 0, so index i of the result is array element i+1.
std::vector<int> Elements(const ParameterArray& array, int count) {
  std::vector<int> values;
  for (int i = 1; i <= count; ++i) values.push_back(array[i]);
  return values;
}

// Each value becomes one byte of a reply image, so index 0 of the vector is the reply's first
// byte.
std::string Bytes(const std::vector<int>& values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// Each test gets a fresh form. The dialogs member records every message shown, so an empty Texts()
// means the block went through silently.
class Blocks : public ::testing::Test {
 protected:
  Blocks() : f(std::make_unique<TForm1>()) { f->SendArray.Fill(kSentinel); }
  ScriptedDialogs dialogs;
  std::unique_ptr<TForm1> f;
};

}  // namespace

TEST_F(Blocks, SwitchBlockGolden) {
  f->ComboBox16.SetItemIndex(2);
  f->ComboBox18.SetItemIndex(25);  // "3.5"
  f->RadioButton6.SetChecked(true);
  f->ComboBox17.SetItemIndex(10);  // "15"
  f->Edit2.SetText("5");
  f->CheckBox1.SetChecked(true);
  EncodeSwitchBlock(*f);
  const std::vector<int> golden = {2, 35, 12, 29, 5, 255, 1, 255};
  EXPECT_EQ(Elements(f->SendArray, 8), golden);
  // Element 9 still holding the sentinel shows that the switch encoder writes exactly eight
  // elements.
  EXPECT_EQ(f->SendArray[9], kSentinel);

  auto g = std::make_unique<TForm1>();
  // After a successful decode the bar is expected at the top of this 0..250 range.
  g->pbPB.SetRange(0, 250);
  g->ReplyImage = Bytes(golden);
  EXPECT_TRUE(DecodeSwitchBlock(*g));
  EXPECT_EQ(g->ComboBox16.ItemIndex(), 2);
  EXPECT_EQ(g->ComboBox18.Text(), "3.5");
  EXPECT_TRUE(g->RadioButton6.Checked());
  EXPECT_EQ(g->ComboBox17.ItemIndex(), 10);
  EXPECT_EQ(g->Edit2.Text(), "5");
  EXPECT_TRUE(g->CheckBox1.Checked());
  EXPECT_EQ(g->pbPB.Position(), 250);
  EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(Blocks, SwitchBlockWithoutAProlongKeyKeepsItsElement) {
  f->Edit2.SetText("*");
  EncodeSwitchBlock(*f);
  // With "*" in Edit2, element 3 is left as it was, while elements 5 and 6 still get their values.
  EXPECT_EQ(f->SendArray[3], kSentinel);
  EXPECT_EQ(f->SendArray[5], 11);
  EXPECT_EQ(f->SendArray[6], 255);
}

TEST_F(Blocks, OptionBlockGolden) {
  f->ComboBox33.SetItemIndex(0);
  f->ComboBox36.SetItemIndex(5);
  f->ComboBox41.SetItemIndex(99);
  f->ComboBox34.SetItemIndex(9);  // "10"
  f->ComboBox52.SetItemIndex(1);  // "min"
  f->ComboBox35.SetItemIndex(9);
  f->ComboBox53.SetItemIndex(0);  // "sec"
  f->ComboBox37.SetItemIndex(0);  // "1", unit without selection counts as "sec"
  f->ComboBox38.SetItemIndex(9);
  f->ComboBox39.SetItemIndex(3);
  f->ComboBox40.SetItemIndex(98);
  f->ComboBox47.SetItemIndex(98);
  f->ComboBox54.SetItemIndex(1);
  f->ComboBox48.SetItemIndex(1);
  f->ComboBox55.SetItemIndex(0);
  f->ComboBox49.SetItemIndex(2);
  f->ComboBox56.SetItemIndex(1);
  f->ComboBox50.SetItemIndex(3);
  f->ComboBox57.SetItemIndex(0);
  f->ComboBox51.SetItemIndex(4);
  f->ComboBox58.SetItemIndex(1);
  f->ComboBox46.SetItemIndex(7);
  EncodeOptionBlock(*f);
  // Index 15, the sixteenth element, is 85; RefusedBlocksLoadNothing shows that 84 or 0 there
  // makes the block refused.
  const std::vector<int> golden = {0,   5,   99,  138, 10, 1,   10,  4,   99,  0,   255, 255,
                                   255, 255, 255, 85,  1,  227, 2,   131, 4,   133, 7};
  EXPECT_EQ(Elements(f->SendArray, 23), golden);

  auto g = std::make_unique<TForm1>();
  g->ReplyImage = Bytes(golden);
  EXPECT_TRUE(DecodeOptionBlock(*g));
  EXPECT_EQ(g->ComboBox34.Text(), "10");
  EXPECT_EQ(g->ComboBox52.Text(), "min");
  EXPECT_EQ(g->ComboBox35.Text(), "10");
  EXPECT_EQ(g->ComboBox53.Text(), "sec");
  EXPECT_EQ(g->ComboBox37.ItemIndex(), 0);
  EXPECT_EQ(g->ComboBox59.ItemIndex(), 0);
  EXPECT_EQ(g->ComboBox38.ItemIndex(), 9);
  EXPECT_EQ(g->ComboBox40.ItemIndex(), 98);
  EXPECT_EQ(g->ComboBox47.ItemIndex(), 98);
  EXPECT_EQ(g->ComboBox54.ItemIndex(), 1);
  EXPECT_EQ(g->ComboBox46.ItemIndex(), 7);
  EXPECT_TRUE(dialogs.Texts().empty());
}

// An all-ones block with 85 at index 15 and a zero at index 3 leaves ComboBox34 unselected and
// turns the preset "min" into "sec".
TEST_F(Blocks, OptionUnitValueZeroSelectsNoNumberAndSeconds) {
  std::vector<int> block(23, 1);
  block[15] = 85;
  block[3] = 0;
  f->ComboBox52.SetItemIndex(1);
  f->ReplyImage = Bytes(block);
  EXPECT_TRUE(DecodeOptionBlock(*f));
  EXPECT_EQ(f->ComboBox34.ItemIndex(), -1);
  EXPECT_EQ(f->ComboBox52.Text(), "sec");
}

// A block refused for its length or its marker loads nothing, not even the defaults: every
// control and the kept read stay as the last good read left them, and one message says why.
TEST_F(Blocks, RefusedBlocksLoadNothing) {
  const std::string length =
      "Error in data reading - length of data\r\n      - not reading any data -";
  const std::string marker =
      "Internal memory error!\r\nNothing was read: the window keeps the values it showed.";
  std::vector<int> option(23, 3);
  option[15] = 85;
  const std::vector<int> switchBlock{5, 12, 12, 9, 11, 2, 1, 255};
  struct Case {
    const char* name;
    bool isOption;
    std::vector<int> reply;
    std::string message;
  };
  auto with = [](std::vector<int> block, size_t at, int v) {
    block[at] = v;
    return block;
  };
  // Changes the block's length by `by`. When it grows, the padding is 85, so "one more" ends with
  // an extra 85 byte.
  auto cut = [](std::vector<int> block, int by) {
    block.resize(static_cast<size_t>(static_cast<int>(block.size()) + by), 85);
    return block;
  };
  const Case cases[] = {
      {"option marker 84", true, with(option, 15, 84), marker},
      {"option marker 0", true, with(option, 15, 0), marker},
      {"option one short", true, cut(option, -1), length},
      {"option one more", true, cut(option, 1), length},
      {"switch one short", false, cut(switchBlock, -1), length},
      {"switch one more", false, cut(switchBlock, 1), length},
  };
  // Each case gets a fresh form, but dialogs is shared, so the message count is taken before the
  // bad reply goes in.
  for (const Case& c : cases) {
    auto form = std::make_unique<TForm1>();
    form->Label108.SetCaption(c.isOption ? "Option" : "Switch");  // the device on the cable
    // A good read first, kept as what the device holds.
    std::vector<int> good = c.isOption ? option : switchBlock;
    // The good block starts with 2, while the refused reply starts with 3 or 5, so any loading
    // from the bad block would change the settings text.
    good[0] = 2;
    form->ReplyImage = Bytes(good);
    ASSERT_TRUE(c.isOption ? DecodeOptionBlock(*form) : DecodeSwitchBlock(*form)) << c.name;
    (c.isOption ? KeepOptionRead : KeepSwitchRead)(*form);
    // A snapshot of everything the form would save, compared again after the refused decode.
    const std::string loaded = EncodeSettingsFile(*form);
    const size_t shown = dialogs.Texts().size();

    form->ReplyImage = Bytes(c.reply);
    EXPECT_FALSE(c.isOption ? DecodeOptionBlock(*form) : DecodeSwitchBlock(*form)) << c.name;
    EXPECT_EQ(EncodeSettingsFile(*form), loaded) << c.name;
    // The kept read from the good block must survive the refusal.
    EXPECT_NE(KeptReadFor(*form, c.isOption ? "Option" : "Switch"), nullptr) << c.name;
    ASSERT_EQ(dialogs.Texts().size(), shown + 1) << c.name;
    EXPECT_EQ(dialogs.Texts().back(), c.message) << c.name;
  }
}
