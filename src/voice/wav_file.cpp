/*
 * Turns a voice file's path into its sample bytes, or into a message for the technician.
 * ReadVoiceSamples reads the file through ReadVoiceFile, which refuses anything that is not a
 * regular file within the size bound. It then walks the RIFF chunks with ParseWavHeader and checks
 * the format with CheckVoiceFormat. Only then does it cut the samples out of the data chunk.
 * CheckVoiceWav runs the same two checks on bytes already in memory.
 */
#include "voice/wav_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <sys/stat.h>

#include "controls/library_file.h"
#include "platform/added_texts.h"

namespace voice {

namespace {

// Little-endian: bytes 01 02 03 04 give 0x04030201. The caller must leave four bytes from `at`,
// which the chunk loop does by requiring eight before each header.
uint32_t Le32(std::string_view bytes, std::size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint16_t Le16(std::string_view bytes, std::size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                               (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

WavHeader Fail(std::string why) { return WavHeader{std::nullopt, std::move(why)}; }

constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFmtSize = 16;

}  // namespace

std::string CheckRiffWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return platform::Added().WavNotWav;
  return {};
}

// The lengths are compared first, so std::equal never reads past the end of `wavPath`. Case is
// folded one byte at a time.
bool IsOwnSideFile(const std::string& sidePath, const std::string& wavPath) {
  return sidePath.size() == wavPath.size() &&
         std::equal(sidePath.begin(), sidePath.end(), wavPath.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

// A WavInfo is returned only when a "fmt " chunk precedes a "data" chunk that fits. Chunks before,
// between or unknown are stepped over.
WavHeader ParseWavHeader(std::string_view bytes) {
  if (std::string problem = CheckRiffWave(bytes); !problem.empty()) return Fail(problem);
  WavInfo info;
  bool haveFormat = false;
  std::size_t at = 12;
  // Every length is checked against what is left before it is used, so a chunk size from
  // a damaged file can neither overflow nor point outside the bytes.
  while (bytes.size() - at >= kChunkHeader) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = Le32(bytes, at + 4);
    const std::size_t body = at + kChunkHeader;
    const std::size_t left = bytes.size() - body;
    if (id == "fmt ") {
      if (size < kFmtSize || size > left)
        return Fail(platform::Added().WavFormatCut);
      info.formatTag = Le16(bytes, body);
      info.channels = Le16(bytes, body + 2);
      // The top bit is masked off so that the 32-bit rate always fits a positive int.
      info.sampleRate = static_cast<int>(Le32(bytes, body + 4) & 0x7FFFFFFF);
      // Bits per sample sit at offset 14 of the format body, after the rate, the byte rate and the
      // block alignment.
      info.bitsPerSample = Le16(bytes, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat)
        return Fail(platform::Added().WavSamplesFirst);
      if (size > left)
        return Fail(platform::Fill(platform::Added().WavEndsEarly, std::to_string(left),
                                   std::to_string(size)));
      info.dataOffset = body;
      info.dataSize = size;
      return WavHeader{info, {}};
    }
    // Only "data" reports a short chunk as an error. Any other chunk that overruns the bytes just
    // ends the walk, and the file then counts as having no samples, or no format.
    if (size > left) break;
    // For example, a 5-byte chunk whose header is at 12 has its body at 20, and the next header is
    // at 20 + 5 + 1 = 26.
    at = body + size + (size & 1);  // chunks are padded to an even length
    // The pad byte of a last odd chunk can point one past the end.
    if (at > bytes.size()) break;
  }
  if (!haveFormat) return Fail(platform::Added().WavNoFormat);
  return Fail(platform::Added().WavNoSamples);
}

std::string CheckVoiceFormat(const WavInfo& info, VoiceFormat format) {
  const platform::AddedTexts& texts = platform::Added();
  const bool newer = format == VoiceFormat::NewerDevice;
  const bool rateOk = newer ? info.sampleRate == 8000
                            : (info.sampleRate == 11025 || info.sampleRate == 11000);
  std::string found;
  // Only the first mismatch is named, tested in the order format tag, channels, bits and rate.
  if (info.formatTag != 1)
    found = platform::Fill(texts.WavNotPcmFound, std::to_string(info.formatTag));
  else if (info.channels != 1)
    found = platform::Fill(texts.WavChannelsFound, std::to_string(info.channels));
  else if (info.bitsPerSample != 8)
    found = platform::Fill(texts.WavBitsFound, std::to_string(info.bitsPerSample));
  else if (!rateOk)
    found = platform::Fill(texts.WavRateFound, std::to_string(info.sampleRate));
  if (found.empty()) return {};
  // Each sentence whole from the language file, so that a translation can word it freely.
  return found + "\n" + (newer ? texts.NewerDeviceWavFormat : texts.VoiceModuleWavFormat);
}

std::string RefusedVoiceFile(const std::string& path, const std::string& problem) {
  return platform::Fill(platform::Added().VoiceFileRefused, path) + "\n" + problem;
}

std::string CheckVoiceWav(std::string_view bytes, VoiceFormat format) {
  const WavHeader header = ParseWavHeader(bytes);
  if (!header.info) return header.error;
  return CheckVoiceFormat(*header.info, format);
}

std::size_t MaxVoiceFileSize() { return controls::kMaxLibraryFileSize; }

VoiceFile ReadVoiceFile(const std::string& path) {
  VoiceFile file;
  // What the name stands for (after its links) decides the message; the bounded reader then
  // checks again on what it opened, so a file swapped meanwhile is refused all the same.
  struct stat info {};
  // When stat fails, the bounded reader is still asked, so a missing file gets the
  // cannot-be-opened message.
  if (!path.empty() && stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      file.error = platform::Fill(platform::Added().FileIsFolder, path);
      return file;
    }
    if (!S_ISREG(info.st_mode)) {
      file.error = platform::Fill(platform::Added().FileNotRegular, path);
      return file;
    }
    if (static_cast<unsigned long long>(info.st_size) > MaxVoiceFileSize()) {
      file.error = platform::Fill(platform::Added().VoiceFileTooLarge, path,
                                  std::to_string(MaxVoiceFileSize() >> 20));
      return file;
    }
  }
  file.bytes = controls::ReadLibraryFile(path);
  if (!file.bytes) file.error = platform::Fill(platform::Added().FileCannotBeOpened, path);
  return file;
}

VoiceSamples ReadVoiceSamples(const std::string& path, VoiceFormat format) {
  VoiceSamples result;
  VoiceFile file = ReadVoiceFile(path);
  if (!file.bytes) {
    result.error = file.error;
    return result;
  }
  const std::optional<std::string>& bytes = file.bytes;
  const WavHeader header = ParseWavHeader(*bytes);
  std::string problem = header.info ? CheckVoiceFormat(*header.info, format) : header.error;
  if (!problem.empty()) {
    result.error = RefusedVoiceFile(path, problem);
    return result;
  }
  // ParseWavHeader has already checked that the offset and the size lie inside the bytes.
  result.samples = bytes->substr(header.info->dataOffset, header.info->dataSize);
  return result;
}

}  // namespace voice
