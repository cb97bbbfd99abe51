/*
 * Checks how DecodeIdentification reads the reply in the form's ReplyImage into form fields and
 * what log lines it returns. Older replies are letter/value pairs, and the first pair sets the
 * device kind and the version. Newer replies start with 'v' and are read by position, and
 * NewProtocol decides which reading applies. The state kept on the form between replies matters:
 * the last kind, the generation flags and the reference level.
 */
#include "link/identification.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "mainwindow/form1.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

// 34-byte reply laid out by position: 1 'v', 2-3 version, 4-11 four pairs, 12 'C',
// 13-28 the sixteen values, 29-34 three pairs.
std::string NewerReply(int major, int minor, std::string block16, std::string statusPairs) {
  std::string r = Bytes({'v', major, minor, 'I', 5, 'J', 1, 'H', 3, 'D', 2, 'C'});
  r += block16;
  r += statusPairs;
  return r;
}

std::string Block16(std::initializer_list<int> serial4) {
  std::string b = Bytes(serial4);
  b += Bytes({0x01, 0x02, 7, 9, 0x21, 0, 0x34, 0x01, 0x00, 0x02, 0x01, 12});
  return b;
}

class Identification : public ::testing::Test {
 protected:
  // Uses the fixture's single form, so state from one call carries into the next within a test.
  std::vector<std::string> Decode(std::string reply, bool newProtocol = false) {
    form.ReplyImage = std::move(reply);
    form.NewProtocol = newProtocol;
    return DecodeIdentification(form);
  }
  TForm1 form;
};

TEST_F(Identification, OlderAlarmReplyFillsVersionCountersAndSerial) {
  form.NewGeneration = true;
  // NewProtocol starts true, but the reply's older layout is read anyway; 'V' 37 gives "3.7" and
  // clears NewGeneration.
  Decode(Bytes({'V', 37, 'I', 5, 'J', 1, 'H', 3, 'D', 2, 'C', 1, 2}), true);
  EXPECT_TRUE(form.IdentReceived);
  EXPECT_EQ(form.Label108.Caption(), "Alarm");
  EXPECT_EQ(form.FirmwareVersionText, "3.7");
  EXPECT_FALSE(form.FirmwareAbove37);
  EXPECT_FALSE(form.NewGeneration);
  // 'J' is the high byte and 'I' the low one: 1*256+5 = 261.
  EXPECT_EQ(form.ResetCounterText, "261");
  // 'D' counts 24 each and 'H' adds to it: 2*24+3 = 51.
  EXPECT_EQ(form.ServiceTimeText, "51");
  // The two bytes after 'C' give 1*256+2 = 258, padded to five digits.
  EXPECT_EQ(form.SerialNumberText, "00258");
}

TEST_F(Identification, VersionAndKindByFirstPair) {
  struct Case {
    int letter, value;
    const char* kind;
    const char* version;
  } cases[] = {
      {'V', 38, "Alarm", "3.8"}, {'V', 5, "Alarm", "5."},    {'Z', 12, "Switch", "1.2"},
      {'B', 102, "Option", "1.02"}, {'L', 40, "Dozozu", "4.0"},
  };
  for (const Case& c : cases) {
    // A fresh form per case, so every kind counts as a change.
    TForm1 f;
    f.ReplyImage = Bytes({c.letter, c.value, 'I', 0, 'J', 0, 'H', 0, 'D', 0, 'C', 0, 0});
    DecodeIdentification(f);
    EXPECT_EQ(f.Label108.Caption(), c.kind) << c.letter << c.value;
    EXPECT_EQ(f.FirmwareVersionText, c.version) << c.letter << c.value;
  }
}

TEST_F(Identification, OneDigitVersionOrOtherKindsLeaveTheGenerationFlags) {
  for (int letter : {'V', 'Z', 'B', 'L'}) {
    TForm1 f;
    // Both flags start set, so the checks show that these replies leave them as they were.
    f.NewGeneration = f.FirmwareAbove37 = true;
    f.ReplyImage = Bytes({letter, 5, 'I', 0, 'J', 0, 'H', 0, 'D', 0, 'C', 0, 0});
    DecodeIdentification(f);
    EXPECT_TRUE(f.NewGeneration) << char(letter);
    EXPECT_FALSE(f.NewProtocol) << char(letter);
    EXPECT_TRUE(f.FirmwareAbove37) << char(letter);
  }
  // 'V' 38 is above 37, so it sets FirmwareAbove37.
  Decode(Bytes({'V', 38, 'I', 0, 'J', 0, 'H', 0, 'D', 0, 'C', 0, 0}));
  EXPECT_TRUE(form.FirmwareAbove37);
}

TEST_F(Identification, Version99OnlySwitchesToTheNewerProtocol) {
  form.Label108.SetCaption("Option");
  form.FirmwareVersionText = "old";
  form.SerialNumberText = "old";
  form.ResetCounterText = "old";
  form.ServiceTimeText = "old";
  form.CounterText = "kept";
  // With 99 the reply only switches the protocol: the kind caption stays and the identity texts
  // are emptied, but CounterText is not.
  Decode(Bytes({'V', 99, 'I', 5, 'J', 1, 'H', 3, 'D', 2, 'C', 1, 2}));
  EXPECT_TRUE(form.NewProtocol);
  EXPECT_EQ(form.Label108.Caption(), "Option");
  EXPECT_EQ(form.FirmwareVersionText, "");
  EXPECT_EQ(form.SerialNumberText, "");
  EXPECT_EQ(form.ResetCounterText, "");
  EXPECT_EQ(form.ServiceTimeText, "");
  EXPECT_EQ(form.CounterText, "kept");
}

TEST_F(Identification, LogLinesAndCaptionOnlyWhenTheKindChanges) {
  const std::string reply = Bytes({'Z', 12, 'I', 0, 'J', 0, 'H', 0, 'D', 0, 'C', 0, 0});
  // The first reply changes the kind, so it returns a connect line, an empty line and the new menu
  // caption.
  auto lines = Decode(reply);
  EXPECT_EQ(lines, (std::vector<std::string>{">>> SwitchBoard connected <<<", ""}));
  EXPECT_EQ(form.Communicator1.Caption(), "SwitchBoard");
  form.Communicator1.SetCaption("unchanged");
  // The same kind again returns no lines and leaves the caption alone.
  EXPECT_TRUE(Decode(reply).empty());
  EXPECT_EQ(form.Communicator1.Caption(), "unchanged");

  lines = Decode(Bytes({'V', 38, 'I', 0, 'J', 0, 'H', 0, 'D', 0, 'C', 0, 0}));
  EXPECT_EQ(lines, (std::vector<std::string>{">>> Alarm connect <<<", ""}));
  EXPECT_EQ(form.Communicator1.Caption(), "Communicator");
}

TEST_F(Identification, CounterUnknownLettersAndATrailingLetter) {
  // 'S','T','U' in the pair slots; 'Q' is unknown; the 'C' at position 13 has no value.
  form.SerialNumberText = "x";
  // 'T' is the high byte and 'S' the low one: 1*256+2 = 258 (with 'U' 0). 'Q' is skipped, and the
  // final 'C' has no value byte after it.
  Decode(Bytes({'B', 12, 'S', 2, 'T', 1, 'U', 0, 'Q', 9, 'I', 7, 'C'}));
  EXPECT_EQ(form.CounterText, "258");
  EXPECT_EQ(form.SerialNumberText, "");
  EXPECT_EQ(form.ResetCounterText, "");
}

TEST_F(Identification, OlderSupplyAndBatteryTexts) {
  struct Case {
    int letter, value;
    std::string text;
    uint32_t colour;
  } cases[] = {
      {'Y', 123, "12,3 ", colours::Lime},     {'Y', 5, "0,5 ", colours::ButtonFace},
      {'Y', 80, "8,0 ", colours::Red},        {'M', 80, "0,0 ", colours::ButtonFace},
      {'M', 120, "12,0 ", colours::Lime},     {'M', 100, "10,0 ", colours::Red},
      {'M', 150, "15,0 ", colours::Red},
  };
  // Values are read as tenths with a comma and a trailing space: 123 gives "12,3 ".
  for (const Case& c : cases) {
    TForm1 f;
    f.ReplyImage = Bytes({'B', 10, c.letter, c.value, 'I', 0, 'J', 0, 'H', 0, 'C', 0, 0});
    DecodeIdentification(f);
    const bool supply = c.letter == 'Y';
    EXPECT_EQ(supply ? f.IdentText6 : f.IdentText7, c.text) << c.value;
    EXPECT_EQ(supply ? f.Label218.Color() : f.Label220.Color(), c.colour) << c.value;
  }
  // Exactly 50 and 105 leave the lamp as it was.
  for (int v : {50, 105}) {
    TForm1 f;
    // A colour no case sets, so any change to the lamp would show.
    f.Label218.SetColor(0x123456);
    f.ReplyImage = Bytes({'B', 10, 'Y', v, 'I', 0, 'J', 0, 'H', 0, 'C', 0, 0});
    DecodeIdentification(f);
    EXPECT_EQ(f.Label218.Color(), 0x123456u) << v;
  }
}

TEST_F(Identification, NewerReplyFillsTheIdentityBlock) {
  form.Label108.SetCaption("Alarm");
  // The caption is already "Alarm", so no connect lines are returned.
  auto lines = Decode(NewerReply(0x02, 0x15, Block16({0x01, 0x02, 0x00, 0x00}),
                                 Bytes({'M', 135, 'Y', 120, 'P', 0})),
                      true);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(form.FirmwareVersionText, "2.15");
  EXPECT_TRUE(form.FirmwareAbove37);
  EXPECT_TRUE(form.NewGeneration);
  EXPECT_TRUE(form.NewProtocol);
  EXPECT_EQ(form.ResetCounterText, "261");
  // Ten digits from four bytes: 1<<8 + 2 = 258.
  EXPECT_EQ(form.SerialNumberText, "0000000258");
  EXPECT_EQ(form.IdentText1, "1.02");
  EXPECT_EQ(form.BrandCode, 7);
  EXPECT_EQ(form.ModelCode, 9);
  EXPECT_EQ(form.FeatureBits, 0x21);
  EXPECT_EQ(form.IdentText2, "3.4");
  EXPECT_EQ(form.IdentText3, "1.0");
  EXPECT_EQ(form.IdentText5, "2.1");
  EXPECT_EQ(form.IdentText4, "1.2");
  EXPECT_EQ(form.ReferenceLevel, 135);
  EXPECT_EQ(form.MeasuredLevel, 120);
  EXPECT_EQ(form.IdentText6, "12,0 ");
  EXPECT_EQ(form.IdentText7, "13,5 ");

  // The two version bytes are printed as hex digits: 0x12 and 0x05 give "12.05".
  Decode(NewerReply(0x12, 0x05, Block16({0, 0, 0, 0}), Bytes({'M', 0, 'Y', 0, 'P', 0})), true);
  EXPECT_EQ(form.FirmwareVersionText, "12.05");
}

TEST_F(Identification, NewerSerialNumberIsUnsigned) {
  // Bytes 15 and 16 carry bits 24-31 and 16-23; a top byte of 128 or more stays positive.
  struct Case {
    std::initializer_list<int> bytes;
    const char* serial;
  } cases[] = {
      {{0x01, 0x02, 0x00, 0x03}, "0000196866"},
      {{0x01, 0x02, 0x80, 0x00}, "2147483906"},
      {{0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
  };
  // With 0x01,0x02,0x00,0x03 the serial is 3<<16 + 1<<8 + 2 = 196866.
  for (const Case& c : cases) {
    Decode(NewerReply(0x02, 0x15, Block16(c.bytes), Bytes({'M', 0, 'Y', 0, 'P', 0})), true);
    EXPECT_EQ(form.SerialNumberText, c.serial);
  }
}

TEST_F(Identification, NewerSupplyLampAgainstTheBatteryReference) {
  struct Case {
    std::string pairs;
    int reference;
    uint32_t colour;
  } cases[] = {
      {Bytes({'M', 135, 'Y', 120, 'P', 0}), 0, colours::Lime},
      {Bytes({'M', 135, 'Y', 100, 'P', 0}), 0, colours::Yellow},
      {Bytes({'M', 135, 'Y', 70, 'P', 0}), 0, colours::Red},
      {Bytes({'M', 0, 'Y', 70, 'P', 0}), 0, colours::Lime},
      // 'Y' before 'M' judges by the reference of the earlier reply.
      {Bytes({'Y', 100, 'M', 0, 'P', 0}), 135, colours::Yellow},
  };
  for (const Case& c : cases) {
    TForm1 f;
    // The lamp compares 'Y' with ReferenceLevel. With 135 as reference, 120 is Lime, 100 Yellow
    // and 70 Red; with a reference of 0, 70 is Lime.
    f.ReferenceLevel = c.reference;
    f.NewProtocol = true;
    f.ReplyImage = NewerReply(0x02, 0x15, Block16({0, 0, 0, 0}), c.pairs);
    DecodeIdentification(f);
    EXPECT_EQ(f.Label218.Color(), c.colour);
    // Under the newer reading the battery lamp keeps its neutral colour.
    EXPECT_EQ(f.Label220.Color(), colours::ButtonFace);
  }
}

TEST_F(Identification, NewerStateLampsFollowTheBits) {
  // 'P' 5 sets bits 0 and 2: their two lamps turn Lime and the others inactive.
  Decode(NewerReply(0x02, 0x15, Block16({0, 0, 0, 0}), Bytes({'M', 0, 'Y', 0, 'P', 5})), true);
  EXPECT_EQ(form.LuxLabel11.Color(), colours::Lime);
  EXPECT_EQ(form.LuxLabel28.Color(), colours::Lime);
  for (auto* lamp : {&form.LuxLabel12, &form.LuxLabel27, &form.LuxLabel29, &form.LuxLabel19,
                     &form.LuxLabel20}) {
    EXPECT_EQ(lamp->Color(), colours::InactiveCaptionGradient) << lamp->Name();
  }
  // Under the older protocol 'P' changes nothing.
  TForm1 f;
  // Without 'v' the reply is read the older way, and there 'P' is ignored.
  f.ReplyImage = Bytes({'B', 10, 'P', 0xFF, 'I', 0, 'J', 0, 'H', 0, 'C', 0, 0});
  const uint32_t before = f.LuxLabel11.Color();
  DecodeIdentification(f);
  EXPECT_EQ(f.LuxLabel11.Color(), before);
}

TEST_F(Identification, ShortReplyIsReadOnlyAsFarAsItGoes) {
  // The reply ends after 'I' 5 with no 'J', so the reset counter stays empty while the version is
  // still read.
  Decode(Bytes({'V', 38, 'I', 5}), true);
  EXPECT_EQ(form.FirmwareVersionText, "3.8");
  EXPECT_EQ(form.ResetCounterText, "");
}

}  // namespace
