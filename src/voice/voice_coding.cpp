#include "voice/voice_coding.h"

#include <cstdint>
#include <vector>

#include "link/hex_text.h"
#include "platform/atomic_file.h"
#include "voice/side_files.h"
#include "voice/wav_file.h"
#include "platform/added_texts.h"

namespace {

constexpr std::size_t kInputLimit = 100000;
constexpr uint8_t kMarker = 0xFF;
constexpr int kRunLimit = 250;  // a run closes at 251 samples
constexpr int kShortestRun = 4;  // shorter runs are cheaper as literals
constexpr std::size_t kLineBytes = 64;
constexpr std::size_t kLineDigits = 2 * kLineBytes;

std::string Hex(uint8_t byte) { return CharToHex2(std::string(1, static_cast<char>(byte))); }

}  // namespace

bool IsInVoiceWindow(int previous, int sample, int tolerance) {
  int centre = previous;
  if (centre < tolerance) centre = tolerance - 1;
  if (centre > 254 - tolerance) centre = 254 - tolerance;
  return centre - tolerance <= sample && sample <= centre + tolerance;
}

CodedVoiceMessage CodeVoiceMessage(std::string_view fileBytes, int tolerance) {
  CodedVoiceMessage coded;
  // The coded values, led by the primed previous sample 0, which never reaches the file.
  std::vector<uint8_t> out;
  std::vector<uint8_t> samples;  // samples[i - 1] is the sample at position i
  // Position 0 is the primed previous sample (a run can start there only in a file that
  // does not begin with "RIFF").
  auto at = [&samples](std::size_t position) -> uint8_t {
    return position == 0 ? 0 : samples[position - 1];
  };
  int previous = 0;
  bool runOpen = false;
  std::size_t runStart = 0;
  int runLength = 0;

  for (std::size_t i = 1; i <= kInputLimit && i <= fileBytes.size(); ++i) {
    coded.bytesRead = static_cast<int>(i);
    if (i == fileBytes.size()) break;  // the last byte ends the coding uncoded
    const uint8_t byte = static_cast<uint8_t>(fileBytes[i - 1]);
    const uint8_t sample = byte == kMarker ? kMarker - 1 : byte;
    samples.push_back(sample);

    const bool continues = IsInVoiceWindow(previous, sample, tolerance);
    if (runOpen) {
      if (continues) {
        if (++runLength == kRunLimit) {
          out.insert(out.end(), {kMarker, at(runStart),
                                 static_cast<uint8_t>(runLength + 1)});
          runLength = 1;
          runOpen = false;
        }
      } else if (runLength >= kShortestRun) {
        out.insert(out.end(),
                   {kMarker, at(runStart), static_cast<uint8_t>(runLength + 1)});
        runOpen = false;
      } else {
        for (std::size_t k = runStart; k <= i - 1; ++k) out.push_back(at(k));
        runOpen = false;
      }
    } else if (continues) {
      runOpen = true;
      runStart = i - 1;
      runLength = 1;
    } else {
      out.push_back(static_cast<uint8_t>(previous));
    }
    previous = sample;
  }
  out.insert(out.end(), {kMarker, kMarker, kMarker});

  // Value 1 is the primed sample; the file runs from value 2 to the terminator's second 0xFF.
  for (std::size_t k = 2; k <= out.size(); ++k) {
    coded.packed.push_back(static_cast<char>(out[k - 1]));
    if (out[k - 1] == kMarker && out[k - 2] == kMarker) {
      coded.codedCount = static_cast<int>(k);
      break;
    }
  }
  return coded;
}

std::string HexSideFileText(std::string_view packed) {
  std::string text;
  std::size_t at = 0;
  while (at < packed.size()) {
    std::string line;
    for (std::size_t step = 0; step < kLineBytes / 2; ++step) {
      const uint8_t first = static_cast<uint8_t>(packed[at++]);
      const uint8_t second = at < packed.size() ? static_cast<uint8_t>(packed[at++]) : first;
      line += Hex(first) + Hex(second);
      if (at >= packed.size()) {
        // The last line, filled up with "F", goes out twice: the upload's reads rely on it.
        line.resize(kLineDigits, 'F');
        text += line + "\r\n" + line + "\r\n";
        return text;
      }
    }
    text += line + "\r\n\r\n";
  }
  return text;
}

int HexSideFileLineCount(std::size_t packedLength) {
  return static_cast<int>((packedLength + kLineBytes - 1) / kLineBytes) + 1;
}

VoiceCodingResult CodeVoiceFile(const std::string& wavPath, int tolerance) {
  VoiceCodingResult result;
  // A file chosen under a side file's name would be overwritten by its own coding.
  if (voice::IsOwnSideFile(voice::PackedFilePath(wavPath), wavPath) ||
      voice::IsOwnSideFile(voice::HexSideFilePath(wavPath), wavPath)) {
    result.Error = platform::Fill(platform::Added().FileNotAWav, wavPath);
    return result;
  }
  voice::VoiceFile file = voice::ReadVoiceFile(wavPath);
  if (!file.bytes) {
    result.Error = file.error;
    return result;
  }
  const std::optional<std::string>& bytes = file.bytes;
  if (std::string problem = voice::CheckVoiceWav(*bytes, voice::VoiceFormat::VoiceModule);
      !problem.empty()) {
    result.Error = voice::RefusedVoiceFile(wavPath, problem);
    return result;
  }
  const CodedVoiceMessage coded = CodeVoiceMessage(*bytes, tolerance);
  result.BytesRead = coded.bytesRead;
  result.CodedCount = coded.codedCount;
  result.LineCount = HexSideFileLineCount(coded.packed.size());
  result.Packed = coded.packed;
  result.HexText = HexSideFileText(coded.packed);
  return result;
}

VoiceCodingResult CompressVoiceMessage(const std::string& wavPath, int tolerance) {
  VoiceCodingResult result = CodeVoiceFile(wavPath, tolerance);
  if (!result.Error.empty()) return result;
  for (const auto& [path, bytes] :
       {std::pair{voice::PackedFilePath(wavPath), &result.Packed},
        std::pair{voice::HexSideFilePath(wavPath), &result.HexText}}) {
    if (!platform::WriteFileAtomically(path, *bytes)) {
      VoiceCodingResult failed;
      failed.Error = platform::Fill(platform::Added().FileCannotBeWritten, path);
      return failed;
    }
  }
  return result;
}
