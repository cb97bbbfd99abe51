// wav_bytes.h - small WAV files written byte by byte for the voice tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace wav_bytes {

inline std::string Le32(uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}
inline std::string Le16(uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

struct Format {
  uint16_t tag = 1;
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 8;
};

// "RIFF" size "WAVE", "fmt " (16 bytes), `extra` chunks, "data" with `samples`; the data
// chunk may claim a size other than its bytes.
inline std::string Wav(const std::string& samples, Format f = {}, const std::string& extra = {},
                       int64_t claimedDataSize = -1) {
  const uint16_t block = static_cast<uint16_t>(f.channels * f.bits / 8);
  std::string fmt = "fmt " + Le32(16) + Le16(f.tag) + Le16(f.channels) + Le32(f.rate) +
                    Le32(f.rate * block) + Le16(block) + Le16(f.bits);
  const uint32_t dataSize =
      claimedDataSize < 0 ? static_cast<uint32_t>(samples.size()) : static_cast<uint32_t>(claimedDataSize);
  std::string body = "WAVE" + fmt + extra + "data" + Le32(dataSize) + samples;
  return "RIFF" + Le32(static_cast<uint32_t>(body.size())) + body;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace wav_bytes
