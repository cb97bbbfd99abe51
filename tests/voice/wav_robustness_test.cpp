// Damaged WAV files fed to the header reader and the voice coder: random bytes, valid files
// with bytes changed or cut short, chunks claiming sizes far beyond the file. Nothing is read
// outside the bytes given, and a refused file always says why.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "support/fuzz_input.h"
#include "support/wav_bytes.h"
#include "voice/side_files.h"
#include "voice/voice_coding.h"
#include "voice/wav_file.h"

namespace {

using namespace wav_bytes;

std::string ValidWav(fuzz::Input& in) {
  Format f;
  f.rate = in.Chance(50) ? 8000 : 11025;
  return Wav(in.Bytes(in.Size(0, 300)), f, in.Chance(30) ? "LIST" + Le32(4) + "abcd" : "");
}

// A header whose size fields are set to values near the ends of the 32-bit range.
std::string HugeSizes(fuzz::Input& in, std::string wav) {
  const uint32_t sizes[] = {0xFFFFFFFFu, 0xFFFFFFF0u, 0x80000000u, 0x7FFFFFFFu, 0xFFFFFFFEu, 0};
  const size_t fields[] = {4, 16, 40};  // RIFF size, fmt size, data size (no extra chunk)
  for (int k = in.Int(1, 3); k > 0; --k) {
    const size_t at = fields[in.Size(0, 2)];
    if (at + 4 <= wav.size()) wav.replace(at, 4, Le32(sizes[in.Size(0, 5)]));
  }
  return wav;
}

// True when the header was read.
bool CheckHeader(const std::string& bytes, int c) {
  const voice::WavHeader header = voice::ParseWavHeader(bytes);
  if (!header.info) {
    EXPECT_FALSE(header.error.empty()) << "case " << c;
    return false;
  }
  EXPECT_LE(header.info->dataOffset, bytes.size()) << "case " << c;
  EXPECT_LE(header.info->dataSize, bytes.size() - header.info->dataOffset) << "case " << c;
  return true;
}

TEST(WavRobustness, HeaderReaderStaysInsideTheBytes) {
  fuzz::Input in(8000);
  int read = 0, refused = 0;  // the damages reach both outcomes
  for (int c = 0; c < 900; ++c) {
    std::string bytes;
    switch (c % 4) {
      case 0: bytes = in.Bytes(in.Size(0, 100)); break;
      case 1: bytes = in.Mutate(ValidWav(in)); break;
      case 2: bytes = HugeSizes(in, ValidWav(in)); break;
      default: {
        const std::string valid = ValidWav(in);
        bytes = valid.substr(0, in.Size(0, valid.size()));
      }
    }
    ++(CheckHeader(bytes, c) ? read : refused);
    for (voice::VoiceFormat format : {voice::VoiceFormat::NewerDevice, voice::VoiceFormat::VoiceModule}) {
      const std::string problem = voice::CheckVoiceWav(bytes, format);
      if (!voice::ParseWavHeader(bytes).info) { EXPECT_FALSE(problem.empty()) << "case " << c; }
    }
  }
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

TEST(WavRobustness, SampleReaderGivesSamplesOrAMessage) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/msg.wav";
  fuzz::Input in(11025);
  for (int c = 0; c < 80; ++c) {
    const std::string bytes = c % 2 ? HugeSizes(in, ValidWav(in)) : in.Mutate(ValidWav(in));
    WriteFile(path, bytes);
    const voice::VoiceSamples read = voice::ReadVoiceSamples(path, voice::VoiceFormat::NewerDevice);
    if (read.error.empty()) {
      EXPECT_LE(read.samples.size(), bytes.size()) << "case " << c;
    } else {
      EXPECT_TRUE(read.samples.empty()) << "case " << c;
    }
  }
  const voice::VoiceSamples missing = voice::ReadVoiceSamples(path + ".gone", voice::VoiceFormat::NewerDevice);
  EXPECT_FALSE(missing.error.empty());
}

// The coder takes any sample bytes after the RIFF mark; its stream always ends with the
// terminator and holds only the items it defines.
TEST(WavRobustness, CoderMakesAWellFormedStreamOfAnyBytes) {
  fuzz::Input in(7);
  for (int c = 0; c < 200; ++c) {
    std::string bytes = c % 2 ? in.Bytes(in.Size(0, 2000)) : std::string(in.Size(0, 600), in.Byte());
    if (c % 50 == 0) bytes = in.Bytes(150000);  // past the coder's limit
    // The coder is only given files that passed the WAV check, so they begin with "RIFF"
    // (its first sample never continues a run from the primed sample).
    bytes = "RIFF" + (c % 50 == 0 ? bytes : bytes.substr(0, in.Size(0, bytes.size())));
    const int tolerance = in.Int(0, 7);
    const CodedVoiceMessage coded = CodeVoiceMessage(bytes, tolerance);
    ASSERT_GE(coded.packed.size(), 2u) << "case " << c;
    EXPECT_EQ(coded.packed.substr(coded.packed.size() - 2), "\xFF\xFF") << "case " << c;
    EXPECT_LE(coded.bytesRead, static_cast<int>(std::min<size_t>(bytes.size(), 100000))) << "case " << c;
    size_t i = 0;
    while (i + 2 < coded.packed.size()) {
      if (static_cast<uint8_t>(coded.packed[i]) != 0xFF) { ++i; continue; }
      const int n = static_cast<uint8_t>(coded.packed[i + 2]);
      EXPECT_TRUE(n >= 5 && n <= 251) << "case " << c << " at " << i;
      i += 3;
    }
    const std::string hex = HexSideFileText(coded.packed);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF\r\n"), std::string::npos) << "case " << c;
    int dataLines = 0;
    for (size_t at = 0; (at = hex.find_first_of("0123456789ABCDEF", at)) != std::string::npos;
         at = hex.find('\n', at)) {
      ++dataLines;
    }
    EXPECT_EQ(dataLines, HexSideFileLineCount(coded.packed.size())) << "case " << c;
  }
}

TEST(WavRobustness, CompressingADamagedFileSaysWhyAndWritesNothing) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/msg.wav";
  fuzz::Input in(4);
  for (int c = 0; c < 40; ++c) {
    WriteFile(path, c % 2 ? in.Bytes(in.Size(0, 80)) : HugeSizes(in, ValidWav(in)));
    const VoiceCodingResult result = CompressVoiceMessage(path, in.Int(0, 7));
    if (!result.Error.empty()) {
      EXPECT_FALSE(QFile::exists(QString::fromStdString(voice::PackedFilePath(path))))
          << "case " << c;
    }
    QFile::remove(QString::fromStdString(voice::PackedFilePath(path)));
    QFile::remove(QString::fromStdString(voice::HexSideFilePath(path)));
  }
}

}  // namespace
