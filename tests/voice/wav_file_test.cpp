/*
 * Tests the WAV reader behind voice messages. CheckVoiceWav is run over a table of headers for the
 * newer devices and for the voice module. ParseWavHeader must locate the sample bytes past extra
 * chunks, and ReadVoiceSamples must read a file on disk. Files are built with the Wav helper,
 * which can take a format, an extra chunk and a data size other than the bytes given. A refusal is
 * checked by a fragment of its message, not the whole text.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/wav_bytes.h"
#include "voice/wav_file.h"

using namespace wav_bytes;
using voice::VoiceFormat;

namespace {

// One row of the table: the file's bytes, the format they are checked against, and the text
// expected inside the message.
struct WavCase {
  const char* name;
  std::string bytes;
  VoiceFormat format;
  const char* errorPart;  // empty: the file suits the device
};

TEST(WavFile, HeaderTable) {
  const std::string samples(100, '\x80');
  const std::string list = "LIST" + Le32(5) + "abcde" + std::string(1, '\0');  // odd, padded
  // The last row claims a 0xFFFFFFFF-byte chunk with two bytes left, so the reader has to stop at
  // the end and report that no format description was found.
  const WavCase cases[] = {
      {"8 kHz for the newer devices", Wav(samples), VoiceFormat::NewerDevice, ""},
      {"11025 Hz for the voice module", Wav(samples, {1, 1, 11025, 8}), VoiceFormat::VoiceModule, ""},
      {"11000 Hz for the voice module", Wav(samples, {1, 1, 11000, 8}), VoiceFormat::VoiceModule, ""},
      {"extra chunk before the samples", Wav(samples, {}, list), VoiceFormat::NewerDevice, ""},
      {"wrong rate", Wav(samples, {1, 1, 11025, 8}), VoiceFormat::NewerDevice, "sampled at 11025 Hz"},
      {"8 kHz to the voice module", Wav(samples), VoiceFormat::VoiceModule, "sampled at 8000 Hz"},
      {"stereo", Wav(samples, {1, 2, 8000, 8}), VoiceFormat::NewerDevice, "2 channels"},
      {"16-bit", Wav(samples, {1, 1, 8000, 16}), VoiceFormat::NewerDevice, "16-bit samples"},
      {"not PCM", Wav(samples, {3, 1, 8000, 8}), VoiceFormat::NewerDevice, "not plain PCM"},
      {"truncated data chunk", Wav(samples, {}, {}, 5000), VoiceFormat::NewerDevice,
       "ends before its last sample (100 of 5000 bytes)"},
      {"data size near 4 GB", Wav(samples, {}, {}, 0xFFFFFFF0), VoiceFormat::NewerDevice, "ends before"},
      {"cut inside the format", Wav(samples).substr(0, 30), VoiceFormat::NewerDevice, "format description"},
      {"no data chunk", Wav(samples).substr(0, 36), VoiceFormat::NewerDevice, "holds no samples"},
      {"garbage", std::string("MZ\x90\x00 not a sound at all", 24), VoiceFormat::NewerDevice,
       "not a WAV file"},
      {"empty", "", VoiceFormat::NewerDevice, "not a WAV file"},
      {"RIFF alone", "RIFF", VoiceFormat::NewerDevice, "not a WAV file"},
      {"chunk size running off the end",
       "RIFF" + Le32(100) + "WAVE" + "JUNK" + Le32(0xFFFFFFFF) + "xx", VoiceFormat::NewerDevice,
       "no format description"},
  };
  for (const WavCase& c : cases) {
    const std::string error = voice::CheckVoiceWav(c.bytes, c.format);
    // An empty fragment demands no message at all, so any text there fails the row.
    if (std::string(c.errorPart).empty()) {
      EXPECT_EQ(error, "") << c.name;
    } else {
      // On failure the row's name and the whole message are printed, so the failing case shows at
      // once.
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.name << ": " << error;
    }
  }
}

TEST(WavFile, FindsTheSamplesAfterOtherChunks) {
  const std::string list = "LIST" + Le32(5) + "abcde" + std::string(1, '\0');
  const auto header = voice::ParseWavHeader(Wav("xyz", {}, list));
  ASSERT_TRUE(header.info);
  // The list chunk is 4 + 4 + 5 bytes plus one pad byte, 14 in all, so the samples start at 44 +
  // 14 = 58.
  EXPECT_EQ(header.info->dataOffset, 44u + list.size());
  EXPECT_EQ(header.info->dataSize, 3u);
  const auto plain = voice::ParseWavHeader(Wav("xyz"));
  ASSERT_TRUE(plain.info);
  EXPECT_EQ(plain.info->dataOffset, 44u);
}

}  // namespace

namespace {

TEST(WavFile, ReadsTheSamplesOfAVoiceFile) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("msg.wav").toStdString();
  // An even size of 4 needs no pad byte, so this chunk is 12 bytes long.
  const std::string list = "LIST" + Le32(4) + "abcd";
  // The trailing text lies past the data chunk; getting back exactly three bytes shows the reader
  // stops at the declared data size.
  WriteFile(path, Wav("\x10\x20\xFF", {}, list) + "trailing chunk");
  voice::VoiceSamples read = voice::ReadVoiceSamples(path, VoiceFormat::NewerDevice);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(read.samples, "\x10\x20\xFF");

  // The same 8 kHz file is refused for the voice module, whose message names the 11 kHz rate.
  read = voice::ReadVoiceSamples(path, VoiceFormat::VoiceModule);
  // A line naming the file, then what is wrong with it.
  EXPECT_EQ(read.error.rfind(voice::RefusedVoiceFile(path, ""), 0), 0u) << read.error;
  EXPECT_NE(read.error.find("11 kHz"), std::string::npos) << read.error;
  // A refused file yields no samples at all.
  EXPECT_EQ(read.samples, "");
  read = voice::ReadVoiceSamples(dir.filePath("none.wav").toStdString(), VoiceFormat::NewerDevice);
  EXPECT_NE(read.error.find("can not be opened"), std::string::npos);
}

}  // namespace
