// Garbled device replies fed to every decoder of the link: none may crash or read past the
// reply, and each one that can refuse a reply says so with a message.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "link/alarm_image_codec.h"
#include "link/alarm_image_layout.h"
#include "link/dial_codes.h"
#include "link/hex_text.h"
#include "link/identification.h"
#include "link/number_text.h"
#include "link/option_block.h"
#include "link/password_mask.h"
#include "link/switch_block.h"
#include "link/time_code.h"
#include "mainwindow/form1.h"
#include "support/fuzz_input.h"
#include "support/scripted_dialogs.h"

namespace {

class DecoderRobustness : public ::testing::Test {
 protected:
  size_t Messages() const { return dialogs_->Texts().size(); }

  ScriptedDialogs dialogs_;
  fuzz::Input in_{20261212};
  std::unique_ptr<TForm1> form_ = std::make_unique<TForm1>();
};

TEST_F(DecoderRobustness, IdentificationTakesAnyReplyUnderBothProtocols) {
  const std::string letters = "VvZBLIJHDCc";
  for (int c = 0; c < 400; ++c) {
    const bool newProtocol = c % 2 == 0;
    std::string reply;
    switch (c % 4) {
      case 0:
      case 1:
        reply = in_.Bytes(in_.Size(0, 60));
        break;
      default: {  // letter/value pairs, the form a device answers in, of any length
        const size_t pairs = in_.Size(0, 25);
        for (size_t p = 0; p < pairs; ++p) {
          reply += in_.From(letters, 1);
          reply += in_.Byte();
        }
        if (in_.Chance(50) && !reply.empty()) reply.pop_back();
      }
    }
    form_->ReplyImage = reply;
    form_->NewProtocol = newProtocol;
    DecodeIdentification(*form_);
    EXPECT_TRUE(form_->IdentReceived) << "case " << c;
  }
}

// The image decoder with images of every length 0..500, with and without the marker, for
// both layouts: an image of the wrong length or without its marker is refused with a message.
TEST_F(DecoderRobustness, AlarmImageRefusesWrongLengthsAndMissingMarkerWithAMessage) {
  using namespace alarm_image;
  for (int length = 0; length <= 500; ++length) {
    for (bool newLayout : {false, true}) {
      const bool marked = (length + newLayout) % 2 == 0;
      std::string image = in_.Bytes(static_cast<size_t>(length));
      if (length >= kMarkerItem)
        image[kMarkerItem - 1] = static_cast<char>(marked ? kMarker : in_.Int(0, 84));
      form_->NewProtocol = newLayout;
      form_->ImageLength = newLayout ? kNewLength : kOldLength;
      form_->ReplyImage = image;
      const size_t before = Messages();
      const bool applied = DecodeAlarmImage(*form_);
      const bool whole = length == form_->ImageLength && marked;
      EXPECT_EQ(applied, whole) << "length " << length << " new " << newLayout;
      EXPECT_EQ(Messages() > before, !whole) << "length " << length << " new " << newLayout;
    }
  }
}

// The expected length follows the image itself (a caller that set ImageLength from what came):
// any length is decoded as far as it reaches.
TEST_F(DecoderRobustness, AlarmImageOfAnyExpectedLengthDecodesAsFarAsItReaches) {
  using namespace alarm_image;
  for (int c = 0; c < 200; ++c) {
    const bool newLayout = c % 2 == 1;
    std::string image = in_.Bytes(in_.Size(0, 500));
    if (image.size() >= kMarkerItem) image[kMarkerItem - 1] = static_cast<char>(kMarker);
    form_->NewProtocol = newLayout;
    form_->ImageLength = static_cast<int>(image.size());
    form_->ReplyImage = image;
    EXPECT_TRUE(DecodeAlarmImage(*form_)) << "case " << c;
  }
}

// A garbled image decoded into the controls must still encode: the controls never hold a
// state the writer cannot handle (a refused edit is reported, not a crash).
TEST_F(DecoderRobustness, AlarmImageDecodedFromGarbageStillEncodes) {
  using namespace alarm_image;
  for (int c = 0; c < 60; ++c) {
    const bool newLayout = c % 2 == 1;
    const int n = newLayout ? kNewLength : kOldLength;
    std::string image = in_.Bytes(static_cast<size_t>(n));
    image[kMarkerItem - 1] = static_cast<char>(kMarker);
    form_->NewProtocol = newLayout;
    form_->ImageLength = n;
    form_->ReplyImage = image;
    ASSERT_TRUE(DecodeAlarmImage(*form_)) << "case " << c;
    form_->ImageLength = newLayout ? kNewLength : kOldWriteLength;
    const size_t before = Messages();
    const bool encoded = EncodeAlarmImage(*form_);
    EXPECT_EQ(Messages() > before, !encoded) << "case " << c;
  }
}

TEST_F(DecoderRobustness, SwitchAndOptionBlocksRefuseWrongLengthsWithAMessage) {
  for (int length = 0; length <= 60; ++length) {
    for (int repeat = 0; repeat < 4; ++repeat) {
      const std::string image = in_.Bytes(static_cast<size_t>(length));
      form_->ReplyImage = image;
      size_t before = Messages();
      const bool switchApplied = DecodeSwitchBlock(*form_);
      EXPECT_EQ(switchApplied, length == 8) << "length " << length;
      EXPECT_EQ(Messages() > before, length != 8) << "length " << length;

      form_->ReplyImage = image;
      before = Messages();
      const bool optionApplied = DecodeOptionBlock(*form_);
      if (length != 23) {
        EXPECT_FALSE(optionApplied) << "length " << length;
        EXPECT_GT(Messages(), before) << "length " << length;
      } else {
        EXPECT_EQ(optionApplied, Messages() == before) << "length " << length;
      }
    }
  }
}

// The text helpers the decoders read their bytes through: any text gives a fixed result.
TEST_F(DecoderRobustness, ByteTextHelpersTakeAnyText) {
  const std::string digits = "0123456789ABCDEFabcdef+- *#PRDF";
  for (int c = 0; c < 600; ++c) {
    const std::string t = c % 2 ? in_.Bytes(in_.Size(0, 6)) : in_.From(digits, in_.Size(0, 5));
    const int value = DecimalTextToByte(t);
    EXPECT_TRUE(value == -1 || (value >= 0 && value <= 255)) << t;
    const std::string hex = DecToHex2(t);
    EXPECT_TRUE(hex.empty() || hex.size() == 2) << t;
    EXPECT_LE(CharToDecimalText(t).size(), 3u);
    EXPECT_LE(CharToHex2(t).size(), 2u);
    HexToByte(t);
    HexDigitsToByte(t, t.substr(0, 1));
    EXPECT_LE(DialCodeToChar(t).size(), 1u) << t;
    EXPECT_LE(ByteToDialPair(t).size(), 2u) << t;
    EXPECT_LE(NibbleToDialChar(t).size(), 1u) << t;
    ParseWholeNumber(t);
    ParseTenths(t);
  }
  for (int code = -300; code <= 300; ++code) {
    TimeCodeToIndex(code, in_.Int(-1, 40));
    TimeIndexToCode(code);
  }
}

// Writers fed texts the entry rules would never let through, at field positions near the
// array's ends: nothing outside the field is touched.
TEST_F(DecoderRobustness, DialWritersTakeAnyTextAndStayInTheirField) {
  const std::string dial = "1234567890*#PRDF-abc ";
  for (int c = 0; c < 300; ++c) {
    ParameterArray out;
    out.Fill(7);
    const std::string text = c % 3 ? in_.From(dial, in_.Size(0, 40)) : in_.Bytes(in_.Size(0, 40));
    const int count = in_.Int(-2, 20);
    const int first = in_.Int(1, 400);
    DialStringToCodes(text, count, first, c % 2 == 0, out);
    DialStringToCodesShort(text, count, first, out);
    DialStringToPacked(text, first, in_.Int(-2, 12), out);
    PackNibblePairs(text, first, out);
    if (first > 1) { EXPECT_EQ(out[first - 1], 7) << "case " << c; }
  }
}

TEST_F(DecoderRobustness, PasswordMasksTakeImagesAndTracesOfAnyLength) {
  for (int c = 0; c < 300; ++c) {
    const std::string image = in_.Bytes(in_.Size(0, 20));
    EXPECT_EQ(MaskImagePassword(image).size(), image.size());
    MaskTracePassword(in_.From("0123456789-*", in_.Size(0, 80)));
    MaskTracePassword(in_.Bytes(in_.Size(0, 80)));
  }
}

}  // namespace
