/*
 * Decodes the device's identification reply held in ReplyImage into form fields and controls, and
 * separately checks a reply for being a whole identification. Decoder walks the reply as
 * letter/value pairs: one byte picks the case and the next is its value. A few cases claim one
 * more value by setting valueDue, and acc_ carries a partial number to the next pair, so the
 * device's pair order matters. SetKind shows the device kind and adds log lines when the kind
 * changes. WholeIdentification checks length, fixed letters and pair letters without touching the
 * form, and SameDevice compares two of its results.
 */
#include "link/identification.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "mainwindow/form1.h"

namespace {

// The kinds announced by the letter in front of the version byte.
struct KindRow {
  char letter;
  const char* kind;
  const char* logLine;
  // The member of TForm1Texts whose text becomes Communicator1's caption for this kind.
  std::string TForm1Texts::*caption;
};

constexpr KindRow kKinds[] = {
    {'V', "Alarm", ">>> Alarm connect <<<", &TForm1Texts::TxtCommunicator},
    {'v', "Alarm", ">>> VZ4102 communicator connected <<<", &TForm1Texts::TxtCommunicator},
    {'Z', "Switch", ">>> SwitchBoard connected <<<", &TForm1Texts::TxtSwitchBoard},
    {'B', "Option", ">>> Option connected <<<", &TForm1Texts::TxtOptionModule},
    {'L', "Dozozu", ">>> Dozozu connected <<<", &TForm1Texts::TxtVoiceModule},
};

// Linear search over kKinds; any letter not in the table, such as 'C', gives nullptr.
const KindRow* FindKind(char letter) {
  for (const KindRow& row : kKinds) {
    if (row.letter == letter) return &row;
  }
  return nullptr;
}

// Bit n of the 'P' value lights the lamp at index n.
controls::TLuxLabel TForm1Identity::*const kStateLamps[] = {
    &TForm1Identity::LuxLabel11, &TForm1Identity::LuxLabel12, &TForm1Identity::LuxLabel28,
    &TForm1Identity::LuxLabel27, &TForm1Identity::LuxLabel29, &TForm1Identity::LuxLabel19,
    &TForm1Identity::LuxLabel20,
};

// 37 -> "3.7", 102 -> "1.02", 5 -> "5."
std::string DecimalPointForm(const std::string& t) { return t.substr(0, 1) + "." + t.substr(1); }

// Both nibbles as decimal texts: 0x15 -> "15", 0x05 -> "05", 0x1A -> "110".
std::string NibbleForm(uint8_t d) { return std::to_string(d / 16) + std::to_string(d % 16); }

// As NibbleForm without a high nibble of 0: 0x05 -> "5".
std::string ShortNibbleForm(uint8_t d) {
  return d / 16 == 0 ? std::to_string(d % 16) : NibbleForm(d);
}

// Tenths of a volt with a decimal comma: "123" -> "12,3", "5" -> "0,5".
std::string VoltageText(const std::string& t) {
  if (t.size() <= 1) return "0," + t;
  return t.substr(0, t.size() - 1) + "," + t.substr(t.size() - 1);
}

std::string LastChars(const std::string& text, size_t n) {
  // Paired with zero padding this gives a fixed width: "000000" + "42" keeps its last 5
  // characters, "00042".
  return text.size() <= n ? text : text.substr(text.size() - n);
}

class Decoder {
 public:
  explicit Decoder(TForm1& form) : f_(form) {}

  // Clears the fields the reply fills, so a cut reply leaves them empty rather than holding the
  // previous device's values.
  std::vector<std::string> Run() {
    f_.IdentReceived = true;
    f_.ResetCounterText.clear();
    f_.SerialNumberText.clear();
    f_.FirmwareVersionText.clear();
    f_.ServiceTimeText.clear();

    // The length is fixed for the whole scan, even when a pair switches the protocol.
    const size_t length = f_.NewProtocol ? 34 : 13;
    const std::string& reply = f_.ReplyImage;
    char letter = 0;
    bool valueDue = false;
    // i is 1-based and stops at the reply's end, so a short reply decodes only what arrived. In
    // the newer reply, 'v' is byte 1 and its version values are bytes 2 and 3. Pair letters sit at
    // 4, 6, 8 and 10, 'C' sits at 12, its values run from 13 to 28, and pair letters follow at 29,
    // 31 and 33.
    for (size_t i = 1; i <= length && i <= reply.size(); ++i) {
      const uint8_t d = static_cast<uint8_t>(reply[i - 1]);
      if (!valueDue) {
        letter = static_cast<char>(d);
        valueDue = true;
        continue;
      }
      valueDue = false;
      // Only a 'V' value of 99 returns false.
      if (!Value(letter, i, d, valueDue)) break;
    }
    return std::move(log_);
  }

 private:
  // One value of the current letter; false stops the whole decoding.
  bool Value(char letter, size_t i, uint8_t d, bool& valueDue) {
    const std::string t = std::to_string(d);
    switch (letter) {
      case 'V':
        // NewProtocol is set but the length stays 13 for this scan, and the rest of this reply is
        // not decoded.
        if (d == 99) {  // "ask me with 'v'"
          f_.NewProtocol = true;
          return false;
        }
        SetKind(*FindKind('V'));
        f_.FirmwareVersionText = DecimalPointForm(t);
        // Only a version of two or more digits sets the generation flags. For example, 38 gives
        // "3.8" and FirmwareAbove37 true; a one-digit 5 shows "5." and leaves the flags as they
        // were.
        if (t.size() >= 2) {
          f_.FirmwareAbove37 = d > 37;
          f_.NewGeneration = false;
          f_.NewProtocol = false;
        }
        break;
      case 'v':
        // The major version comes at i = 2. Re-arming valueDue sends byte 3 back here as the minor
        // version: 0x01 then 0x15 gives "1.15".
        if (i == 2) {
          SetKind(*FindKind('v'));
          f_.FirmwareVersionText = ShortNibbleForm(d) + ".";
          valueDue = true;  // the minor version follows
        } else {
          f_.FirmwareVersionText += NibbleForm(d);
          f_.FirmwareAbove37 = true;
          f_.NewGeneration = true;
          f_.NewProtocol = true;
        }
        break;
      case 'Z':
      case 'B':
      case 'L':
        SetKind(*FindKind(letter));
        f_.FirmwareVersionText = DecimalPointForm(t);
        break;
      // Each sum uses acc_ as set by the letter before it. The reset counter is J*256 + I. The
      // service time is D*24 + H, so H=5 and D=2 give "53". The counter is U*65536 + T*256 + S.
      case 'I': acc_ = d; break;
      case 'J': f_.ResetCounterText = std::to_string(d * 256u + acc_); break;
      case 'H': acc_ = d; break;
      case 'D': f_.ServiceTimeText = std::to_string(d * 24u + acc_); break;
      case 'S': acc_ = d; break;
      case 'T': acc_ += d * 256u; break;
      case 'U': f_.CounterText = std::to_string(d * 65536u + acc_); break;
      case 'C':
        if (f_.NewProtocol) {
          valueDue = NewerSerialBlock(i, d);
        } else if (i == 12) {
          // In the older reply, byte 12 is the high byte and byte 13 the low: 0x01, 0x02 gives
          // 258, shown as "00258".
          acc_ = d * 256u;
          valueDue = true;  // the low byte follows
        } else {
          f_.SerialNumberText = LastChars("000000" + std::to_string(d + acc_), 5);
        }
        break;
      case 'Y': Supply(d, t); break;
      case 'M': Battery(d, t); break;
      case 'P':
        if (f_.NewProtocol) {
          // The lamps change only on the newer protocol. Lime means the bit is set,
          // InactiveCaptionGradient that it is clear.
          for (size_t bit = 0; bit < std::size(kStateLamps); ++bit) {
            (f_.*kStateLamps[bit]).SetColor((d >> bit) & 1 ? colours::Lime : colours::InactiveCaptionGradient);
          }
        }
        break;
      default:
        break;  // a letter this program does not know: skipped with its value
    }
    return true;
  }

  void SetKind(const KindRow& row) {
    // The log lines and Communicator1's caption change only when Label108 shows another kind. 'V'
    // and 'v' both give "Alarm", so switching between them logs nothing.
    if (f_.Label108.Caption() != row.kind) {
      log_.push_back(row.logLine);
      log_.push_back("");
      f_.Communicator1.SetCaption(f_.*row.caption);
    }
    f_.Label108.SetCaption(row.kind);
  }

  // The sixteen values after 'C' in the newer reply; returns whether another value follows.
  bool NewerSerialBlock(size_t i, uint8_t d) {
    // The serial is byte15<<24 + byte16<<16 + byte13*256 + byte14, so bytes 0, 1, 0, 0 give 1,
    // shown as "0000000001". Byte 22 and any other position not listed are skipped.
    switch (i) {
      case 13: acc_ = d * 256u; break;
      case 14: acc_ += d; break;
      case 15: acc_ += static_cast<uint32_t>(d) << 24; break;
      case 16:
        // Unsigned: a high byte of 128 or more is a large serial number, not a negative one.
        f_.SerialNumberText =
            LastChars("00000000000" + std::to_string((static_cast<uint32_t>(d) << 16) + acc_), 10);
        break;
      case 17: f_.IdentText1 = ShortNibbleForm(d) + "."; break;
      case 18: f_.IdentText1 += NibbleForm(d); break;
      case 19: f_.BrandCode = d; break;
      case 20: f_.ModelCode = d; break;
      case 21: f_.FeatureBits = d; break;
      case 23: f_.IdentText2 = std::to_string(d / 16) + "." + std::to_string(d % 16); break;
      case 24: f_.IdentText3 = ShortNibbleForm(d) + "."; break;
      case 25: f_.IdentText3 += ShortNibbleForm(d); break;
      case 26: f_.IdentText5 = ShortNibbleForm(d) + "."; break;
      case 27: f_.IdentText5 += ShortNibbleForm(d); break;
      case 28:
        f_.IdentText4 = DecimalPointForm(std::to_string(d));
        return false;  // the next byte is a letter again
      default: break;
    }
    return true;
  }

  void Supply(uint8_t d, const std::string& t) {
    if (!f_.NewProtocol) {
      // On the older protocol, below 50 is ButtonFace, 51..104 is Red and above 105 is Lime.
      // Exactly 50 or 105 leaves the colour as it was.
      if (d < 50) f_.Label218.SetColor(colours::ButtonFace);
      else if (d > 50 && d < 105) f_.Label218.SetColor(colours::Red);
      else if (d > 105) f_.Label218.SetColor(colours::Lime);
    } else {
      f_.MeasuredLevel = d;
      // The threshold uses the ReferenceLevel the last 'M' value stored. With 120 the threshold is
      // 96: 80 is Red, 90 is Yellow and 96 is Lime.
      const double threshold = 0.8 * f_.ReferenceLevel;
      if (d <= 80) f_.Label218.SetColor(colours::Red);
      if (d > 80 && d < threshold) f_.Label218.SetColor(colours::Yellow);
      if (d >= threshold) f_.Label218.SetColor(colours::Lime);
    }
    f_.IdentText6 = VoltageText(t) + " ";
  }

  void Battery(uint8_t d, std::string t) {
    if (!f_.NewProtocol) {
      // On the older protocol, 90 or less shows as "0,0" on ButtonFace, and zeroing d keeps the
      // checks below from matching. 106..139 is Lime; 91..104 or above 140 is Red.
      if (d <= 90) {
        t = "0";
        d = 0;
        f_.Label220.SetColor(colours::ButtonFace);
      }
      if (d > 105 && d < 140) f_.Label220.SetColor(colours::Lime);
      if ((d > 90 && d < 105) || d > 140) f_.Label220.SetColor(colours::Red);
    } else {
      // On the newer protocol this value is stored as the reference that Supply's threshold is
      // taken from.
      f_.ReferenceLevel = d;
      f_.Label220.SetColor(colours::ButtonFace);
    }
    f_.IdentText7 = VoltageText(t) + " ";
  }

  TForm1& f_;
  uint32_t acc_ = 0;  // carries a low part from one pair to the next
  std::vector<std::string> log_;
};

}  // namespace

// A fresh Decoder per call makes acc_ and the log start empty.
std::vector<std::string> DecodeIdentification(TForm1& form) { return Decoder(form).Run(); }

namespace {

// The letters of the pairs between the kind and the serial number, and after it.
bool IsPairLetter(char c) { return std::string_view("IJHDSTUYMP").find(c) != std::string_view::npos; }

// The pair letters at these 0-based positions, each one the answer has and none twice.
bool PairLettersInPlace(const std::string& reply, std::initializer_list<size_t> at) {
  // Indexes are not checked here; each caller checks the reply length first.
  std::string seen;
  for (size_t i : at) {
    if (!IsPairLetter(reply[i]) || seen.find(reply[i]) != std::string::npos) return false;
    seen.push_back(reply[i]);
  }
  return true;
}

// Both nibbles must be 0..9: 0x15 passes and 0x1A fails.
bool IsBcd(uint8_t d) { return d / 16 <= 9 && d % 16 <= 9; }

}  // namespace

std::optional<AnsweredDevice> WholeIdentification(const std::string& reply, bool newProtocol) {
  const auto byte = [&reply](size_t i) { return static_cast<uint8_t>(reply[i]); };
  if (newProtocol) {
    if (reply.size() != 34 || reply[0] != 'v' || !IsBcd(byte(1)) || !IsBcd(byte(2)) ||
        reply[11] != 'C' || !PairLettersInPlace(reply, {3, 5, 7, 9, 28, 30, 32}))
      return std::nullopt;
    // The same byte order as NewerSerialBlock, counted 0-based, so a whole reply gives the same
    // serial text the decoder shows.
    const uint32_t serial = (static_cast<uint32_t>(byte(14)) << 24) +
                            (static_cast<uint32_t>(byte(15)) << 16) + byte(12) * 256u + byte(13);
    return AnsweredDevice{"Alarm", true, LastChars("00000000000" + std::to_string(serial), 10)};
  }
  if (reply.size() != 13 || reply[0] == 'v' || reply[10] != 'C' ||
      !PairLettersInPlace(reply, {2, 4, 6, 8}))
    return std::nullopt;
  const KindRow* kind = FindKind(reply[0]);
  if (!kind) return std::nullopt;
  // A 'V' reply with version 99 names a newer Alarm without a serial number.
  if (reply[0] == 'V' && byte(1) == 99) return AnsweredDevice{"Alarm", true, ""};
  return AnsweredDevice{kind->kind, false,
                        LastChars("000000" + std::to_string(byte(11) * 256u + byte(12)), 5)};
}

bool IsWholeIdentification(const std::string& reply, bool newProtocol) {
  return WholeIdentification(reply, newProtocol).has_value();
}

bool SameDevice(const AnsweredDevice& a, const AnsweredDevice& b) {
  // The generation matters only between two Alarms. An empty serial on either side agrees with any
  // serial.
  if (a.kind != b.kind || (a.kind == "Alarm" && a.newer != b.newer)) return false;
  return a.serial.empty() || b.serial.empty() || a.serial == b.serial;
}
