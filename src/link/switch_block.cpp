#include "link/switch_block.h"

#include <string>

#include "link/dial_codes.h"
#include "link/time_code.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "mainwindow/command_result.h"

namespace {

constexpr int kSwitchBlockLength = 8;

int ByteAt(const std::string& image, int item) {
  return static_cast<unsigned char>(image[static_cast<size_t>(item - 1)]);
}

}  // namespace

void EncodeSwitchBlock(TForm1& f) {
  ParameterArray& out = f.SendArray;
  out.Set(1, f.ComboBox16.ItemIndex());
  out.Set(2, f.ComboBox18.ItemIndex() + 10);  // the time in tenths of a second
  if (f.RadioButton5.Checked()) out.Set(3, 11);
  if (f.RadioButton6.Checked()) out.Set(3, 12);
  out.Set(4, TimeIndexToCode(f.ComboBox17.ItemIndex()));
  DialStringToCodesShort(f.Edit2.Text(), 2, 5, out);
  out.Set(7, f.CheckBox1.Checked() ? 1 : 0);
  out.Set(8, 255);
}

void EncodeSwitchBlock() { EncodeSwitchBlock(*Form1); }

bool DecodeSwitchBlock(TForm1& f) {
  const std::string image = f.ReplyImage;
  if (image.size() != kSwitchBlockLength) {
    platform::dialogs::ShowMessage(f.MsgErrorDataReadingLengthData + "\r\n" +
                                   f.MsgNotReadingAnyData);
    f.SetDefaultParameters();
    return false;
  }
  f.ComboBox16.SetItemIndex(ByteAt(image, 1));
  f.ComboBox18.SetItemIndex(ByteAt(image, 2) - 10);
  if (ByteAt(image, 3) == 11) f.RadioButton5.SetChecked(true);
  if (ByteAt(image, 3) == 12) f.RadioButton6.SetChecked(true);
  f.ComboBox17.SetItemIndex(TimeCodeToIndex(ByteAt(image, 4), f.ComboBox17.ItemIndex()));
  f.Edit2.SetText(DialCodeToChar(std::to_string(ByteAt(image, 5))) +
                  DialCodeToChar(std::to_string(ByteAt(image, 6))));
  if (ByteAt(image, 7) <= 1) f.CheckBox1.SetChecked(ByteAt(image, 7) == 1);
  f.pbPB.SetPosition(f.pbPB.Max());  // item 8 is not examined
  ForgetParameterResult(f);
  return true;
}

bool DecodeSwitchBlock() { return DecodeSwitchBlock(*Form1); }
