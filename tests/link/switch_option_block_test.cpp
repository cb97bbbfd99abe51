#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/option_block.h"
#include "link/switch_block.h"
#include "mainwindow/form1.h"
#include "support/scripted_dialogs.h"

namespace {

constexpr int kSentinel = 77;

std::vector<int> Elements(const ParameterArray& array, int count) {
  std::vector<int> values;
  for (int i = 1; i <= count; ++i) values.push_back(array[i]);
  return values;
}

std::string Bytes(const std::vector<int>& values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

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
  EXPECT_EQ(f->SendArray[9], kSentinel);

  auto g = std::make_unique<TForm1>();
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

TEST_F(Blocks, OptionBlockWithoutTheMarkerTakesTheDefaultsThenTheLastItems) {
  std::vector<int> block(23, 3);
  block[15] = 84;
  f->ReplyImage = Bytes(block);
  EXPECT_FALSE(DecodeOptionBlock(*f));
  EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Internal memory error!"});
  EXPECT_EQ(f->ComboBox33.ItemIndex(), 0);  // the defaults overwrote item 1
  EXPECT_EQ(f->ComboBox34.ItemIndex(), 9);
  EXPECT_EQ(f->ComboBox47.ItemIndex(), 2);  // item 18 still from the reply
  EXPECT_EQ(f->ComboBox46.ItemIndex(), 3);
}

TEST_F(Blocks, BlocksOfTheWrongLengthApplyNothing) {
  const std::string message =
      "Error in data reading - length of data\r\n      - not reading any data -";
  f->ComboBox16.SetItemIndex(4);
  f->ReplyImage = Bytes({5, 10, 11, 0, 5, 255, 1});
  EXPECT_FALSE(DecodeSwitchBlock(*f));
  EXPECT_EQ(f->ComboBox16.ItemIndex(), 1);  // the default, not the reply's 5
  f->ReplyImage = Bytes(std::vector<int>(22, 85));
  EXPECT_FALSE(DecodeOptionBlock(*f));
  EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{message, message}));
}
