/*
 * Checks the voice coding from its parts up to the files it writes: the tolerance window that
 * decides whether a sample continues a run, CodeVoiceMessage's packed stream, the hex text and its
 * line count, the names of the two side files, and CompressVoiceMessage, which reads a WAV file,
 * codes it and writes both side files or reports why not. The stream cases trace the format:
 * literal bytes, 0xFF then value and count for a run, and 0xFF 0xFF at the end.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/wav_bytes.h"
#include "voice/side_files.h"
#include "voice/voice_coding.h"

using namespace wav_bytes;

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

std::string Repeat(int value, int count) { return std::string(count, static_cast<char>(value)); }

TEST(VoiceCoding, RunWindowShiftsAtTheEndsOfTheRange) {
  struct Case { int previous, sample, tolerance; bool in; };
  // Read from the cases: with tolerance t a sample is in when it lies within t of previous, and
  // near the ends the window keeps its width 2t+1 but shifts, so at t=7 previous 0 or 3 gives
  // -1..13 and previous 254 gives 240..254.
  const Case cases[] = {
      {5, 5, 0, true},      {5, 6, 0, false},    {0, 0, 0, true},
      {10, 12, 2, true},    {10, 8, 2, true},    {10, 13, 2, false},
      {0, 13, 7, true},     {0, 14, 7, false},   {0, 0, 7, true},
      {254, 240, 7, true},  {254, 239, 7, false}, {254, 254, 7, true},
      {3, 0, 7, true},      {3, 13, 7, true},    // still the shifted window -1..13
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsInVoiceWindow(c.previous, c.sample, c.tolerance), c.in)
        << c.previous << " " << c.sample << " t=" << c.tolerance;
}

// Each input starts with a value far from the primed 0 and ends with a byte that is never
// coded (the last byte of a file).
TEST(VoiceCoding, StreamTable) {
  struct Case {
    const char* name;
    int tolerance;
    std::string input;
    std::string packed;
  };
  // In each case the second-to-last input byte is pending and never written, which is why 20 or
  // 100 never shows up; 300 equal samples give a run cut at 251 and a second of 50, 301 in all.
  const Case cases[] = {
      {"five equal samples make a run", 0, Bytes({200}) + Repeat(10, 5) + Bytes({20, 99}),
       Bytes({200, 0xFF, 10, 5, 0xFF, 0xFF})},
      {"four equal samples stay literals", 0, Bytes({200}) + Repeat(10, 4) + Bytes({20, 99}),
       Bytes({200, 10, 10, 10, 10, 0xFF, 0xFF})},
      {"300 equal samples: 251 then 50, the closing sample played twice", 0,
       Bytes({200}) + Repeat(10, 300) + Bytes({20, 99}),
       Bytes({200, 0xFF, 10, 251, 0xFF, 10, 50, 0xFF, 0xFF})},
      {"a slow drift within the tolerance is one run", 2,
       Bytes({200, 10, 12, 14, 16, 18, 20, 100, 99}), Bytes({200, 0xFF, 10, 6, 0xFF, 0xFF})},
      {"0xFF is taken as 0xFE", 0, Bytes({200, 0xFF, 20, 99}), Bytes({200, 0xFE, 0xFF, 0xFF})},
      {"a message ending in silence loses it", 0, Bytes({200, 50}) + Repeat(10, 6),
       Bytes({200, 50, 0xFF, 0xFF})},
  };
  for (const Case& c : cases) {
    const CodedVoiceMessage coded = CodeVoiceMessage(c.input, c.tolerance);
    EXPECT_EQ(coded.packed, c.packed) << c.name;
    EXPECT_EQ(coded.codedCount, static_cast<int>(c.packed.size()) + 1) << c.name;
    EXPECT_EQ(coded.bytesRead, static_cast<int>(c.input.size())) << c.name;
  }
}

TEST(VoiceCoding, TakesTheFirst100000BytesOnly) {
  std::string input;
  // Even indexes get 90 and odd ones 30, so no two neighbours match and tolerance 0 leaves every
  // sample a literal.
  for (int i = 0; i < 150000; ++i) input.push_back(static_cast<char>(i % 2 ? 30 : 90));
  const CodedVoiceMessage coded = CodeVoiceMessage(input, 0);
  EXPECT_EQ(coded.bytesRead, 100000);
  // Every sample a literal: the primed 0 is dropped, all 100000 samples but the pending one
  // are written, then the terminator.
  ASSERT_EQ(coded.packed.size(), 99999u + 2);
  EXPECT_EQ(coded.packed.substr(0, 2), Bytes({90, 30}));
  EXPECT_EQ(coded.packed.substr(coded.packed.size() - 2), Bytes({0xFF, 0xFF}));
}

TEST(VoiceCoding, ARunAtTheVeryStartDoesNotReadBeforeTheFile) {
  // Not a WAV file: the first sample continues the primed 0.
  const CodedVoiceMessage coded = CodeVoiceMessage(Repeat(0, 8) + Bytes({100, 99}), 0);
  // The count 9 is the primed 0 plus the eight zeros; 100 is pending and 99 is not coded.
  EXPECT_EQ(coded.packed, Bytes({0, 9, 0xFF, 0xFF}));  // the run 0xFF, 0, 9 without its marker
}

std::string PackedOf(int length) {
  std::string packed;
  // Values cycle through 0..250, so no byte equals the 0xFF fill.
  for (int i = 0; i < length; ++i) packed.push_back(static_cast<char>(i % 251));
  return packed;
}

std::string HexOf(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char b : bytes) {
    // High nibble first, upper case: 0xAB gives "AB".
    hex.push_back(digits[b >> 4]);
    hex.push_back(digits[b & 15]);
  }
  return hex;
}

TEST(VoiceCoding, HexSideFileLines) {
  const std::string packed = PackedOf(130);
  const std::string d1 = HexOf(packed.substr(0, 64));
  const std::string d2 = HexOf(packed.substr(64, 64));
  // 130 bytes fill two lines of 64 and leave 2 for the third: 4 hex digits plus 124 'F' make the
  // same 128 characters as a full line.
  const std::string d3 = HexOf(packed.substr(128)) + std::string(124, 'F');
  EXPECT_EQ(HexSideFileText(packed),
            d1 + "\r\n\r\n" + d2 + "\r\n\r\n" + d3 + "\r\n" + d3 + "\r\n");
  EXPECT_EQ(HexSideFileLineCount(130), 4);

  const std::string exact = PackedOf(64);
  EXPECT_EQ(HexSideFileText(exact), HexOf(exact) + "\r\n" + HexOf(exact) + "\r\n");
  EXPECT_EQ(HexSideFileLineCount(64), 2);

  // An odd length: the last byte stands twice before the fill.
  const std::string odd = PackedOf(3);
  // 3 bytes give 6 digits, the repeated last byte 2 more, and 120 'F' fill the line to 128.
  const std::string line = HexOf(odd) + HexOf(odd.substr(2)) + std::string(120, 'F');
  EXPECT_EQ(HexSideFileText(odd), line + "\r\n" + line + "\r\n");
}

// Side files sit beside the voice file whatever its name; a three-letter extension gives way
// to "TXT".
TEST(VoiceCoding, SideFilesSitBesideTheVoiceFileWhateverItsName) {
  // The cases show TXT replacing only a three-letter extension after a non-empty name: "a.b",
  // ".wav" and "take.wave" keep theirs, a dot in a folder name does not count, and the packed name
  // adds "k" before ".TXT".
  const struct {
    const char* wav;
    const char* hex;
    const char* packed;
  } cases[] = {
      {"/m/hello.wav", "/m/hello.TXT", "/m/hellok.TXT"},
      {"/m/HELLO.WAV", "/m/HELLO.TXT", "/m/HELLOk.TXT"},
      {"/m/a.wav", "/m/a.TXT", "/m/ak.TXT"},
      {"/m/usb/ab", "/m/usb/ab.TXT", "/m/usb/abk.TXT"},
      {"/m/usb/abc", "/m/usb/abc.TXT", "/m/usb/abck.TXT"},
      {"/m/usb/a", "/m/usb/a.TXT", "/m/usb/ak.TXT"},
      {"/m/usb/a.b", "/m/usb/a.b.TXT", "/m/usb/a.bk.TXT"},
      {"/m/usb/.wav", "/m/usb/.wav.TXT", "/m/usb/.wavk.TXT"},
      {"/m/usb/take.wave", "/m/usb/take.wave.TXT", "/m/usb/take.wavek.TXT"},
      {"/m/v.1/voice", "/m/v.1/voice.TXT", "/m/v.1/voicek.TXT"},
      {"ab", "ab.TXT", "abk.TXT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(voice::HexSideFilePath(c.wav), c.hex) << c.wav;
    EXPECT_EQ(voice::PackedFilePath(c.wav), c.packed) << c.wav;
    // For the relative "ab" the folder is empty, and both side files must have that same empty
    // parent.
    const std::string folder = std::filesystem::path(c.wav).parent_path().string();
    EXPECT_EQ(std::filesystem::path(c.hex).parent_path().string(), folder) << c.wav;
    EXPECT_EQ(std::filesystem::path(c.packed).parent_path().string(), folder) << c.wav;
  }
}

class CompressFiles : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  QTemporaryDir dir_;
};

TEST_F(CompressFiles, WritesThePackedAndTheHexSideFile) {
  // With tolerance 0 the header codes as itself (no five equal bytes in a row in it).
  const std::string wav =
      Wav(Repeat(0x80, 10) + Bytes({0x40, 0x41}), Format{1, 1, 11025, 8});
  WriteFile(Path("hello.wav"), wav);
  const VoiceCodingResult result = CompressVoiceMessage(Path("hello.wav"), 0);
  ASSERT_EQ(result.Error, "");
  // The 44 header bytes come through as literals, the ten 0x80 samples become 0xFF, 0x80, 10, and
  // 0x40 (pending) and 0x41 (not coded) drop out; 49 packed bytes give CodedCount 50.
  const std::string packed = wav.substr(0, 44) + Bytes({0xFF, 0x80, 10, 0xFF, 0xFF});
  EXPECT_EQ(ReadFile(Path("hellok.TXT")), packed);
  // 49 is odd, so the last byte FF stands twice: 100 digits plus 28 'F' make one 128-character
  // line, written twice, hence LineCount 2.
  const std::string line = HexOf(packed) + "FF" + std::string(28, 'F');
  EXPECT_EQ(ReadFile(Path("hello.TXT")), line + "\r\n" + line + "\r\n");
  EXPECT_EQ(result.BytesRead, 56);
  EXPECT_EQ(result.CodedCount, 50);
  EXPECT_EQ(result.LineCount, 2);
}

TEST_F(CompressFiles, RefusedFilesLeaveTheOldSideFilesAlone) {
  WriteFile(Path("hellok.TXT"), "old packed");
  WriteFile(Path("hello.TXT"), "old hex");
  struct Case { const char* name; std::string bytes; const char* errorPart; };
  const Case cases[] = {
      {"stereo", Wav(Repeat(0x80, 50), Format{1, 2, 11025, 8}), "2 channels"},
      {"16-bit", Wav(Repeat(0x80, 50), Format{1, 1, 11025, 16}), "16-bit"},
      {"truncated", Wav(Repeat(0x80, 50), Format{1, 1, 11025, 8}, {}, 900), "ends before"},
      {"empty", "", "not a WAV file"},
  };
  for (const Case& c : cases) {
    // The same hello.wav is rewritten for each case; the side files written before the loop must
    // survive all four.
    WriteFile(Path("hello.wav"), c.bytes);
    const VoiceCodingResult result = CompressVoiceMessage(Path("hello.wav"), 3);
    EXPECT_NE(result.Error.find(c.errorPart), std::string::npos) << c.name << ": " << result.Error;
    EXPECT_EQ(ReadFile(Path("hellok.TXT")), "old packed") << c.name;
    EXPECT_EQ(ReadFile(Path("hello.TXT")), "old hex") << c.name;
  }
}

TEST_F(CompressFiles, MissingFileAndUnwritableSideFile) {
  VoiceCodingResult result = CompressVoiceMessage(Path("none.wav"), 0);
  EXPECT_NE(result.Error.find("can not be opened"), std::string::npos) << result.Error;

  WriteFile(Path("voice.wav"), Wav(Repeat(0x80, 20), Format{1, 1, 11025, 8}));
  // A directory standing at the hex side file's path makes that write fail, and the error must
  // name the file.
  std::filesystem::create_directory(Path("voice.TXT"));  // the side file's name is taken
  result = CompressVoiceMessage(Path("voice.wav"), 0);
  EXPECT_NE(result.Error.find("voice.TXT can not be written"), std::string::npos) << result.Error;
}

}  // namespace
