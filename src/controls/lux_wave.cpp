/*
 * Holds a WAV file as raw bytes. Loading accepts only images carrying the RIFF, WAVE and fmt tags,
 * and every change of the bytes reports through Change, except a Clear of a wave that is already
 * empty.
 */
#include "controls/lux_wave.h"

#include <cstring>

#include "controls/library_file.h"

namespace controls {
namespace {

bool TagAt(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
  return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// Reads size bytes as little-endian, or returns 0 when the image is too short: bytes 44 AC 00 00
// give 44100.
uint32_t Field(const std::vector<uint8_t>& bytes, size_t at, int size) {
  if (bytes.size() < at + size) return 0;
  uint32_t v = 0;
  for (int k = size - 1; k >= 0; --k) v = v << 8 | bytes[at + k];
  return v;
}

std::string CannotOpen(const std::string& name) {
  return "TLuxWave: Cannot open file " + (name.empty() ? std::string("(not a WAV image)") : name);
}

}  // namespace

void TLuxWave::Clear() {
  if (data_.empty()) return;
  data_.clear();
  Change();
}

void TLuxWave::Assign(const TLuxWave& source) {
  data_ = source.data_;
  Change();
}

bool TLuxWave::IsWaveImage(const std::vector<uint8_t>& bytes) {
  return TagAt(bytes, 0, "RIFF") && TagAt(bytes, 8, "WAVE") && TagAt(bytes, 12, "fmt ");
}

// An invalid image throws before data_ is touched, so the previous sound stays.
void TLuxWave::LoadFromBytes(std::vector<uint8_t> bytes, const std::string& sourceName) {
  if (bytes.empty()) {
    Clear();
    return;
  }
  if (!IsWaveImage(bytes)) throw EInvalidWave(CannotOpen(sourceName));
  data_ = std::move(bytes);
  Change();
}

void TLuxWave::LoadFromStream(ByteReader& stream, size_t size, const std::string& sourceName) {
  const auto bytes = stream.Bytes(size);
  LoadFromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), sourceName);
}

void TLuxWave::LoadFromFile(const std::string& fileName) {
  const auto file = ReadLibraryFile(fileName);
  // A missing or empty file throws here, whereas empty bytes from a stream clear the wave instead.
  if (!file || file->empty()) throw EInvalidWave(CannotOpen(fileName));
  LoadFromBytes(std::vector<uint8_t>(file->begin(), file->end()), fileName);
}

void TLuxWave::SaveToStream(ByteWriter& stream, bool withSize) const {
  if (withSize) stream.Int32(static_cast<int32_t>(data_.size()));
  stream.Bytes(data_);
}

void TLuxWave::ReadDataProperty(ByteReader& stream) { LoadFromStream(stream, stream.Count()); }

// Reads fixed offsets that assume the fmt chunk follows directly after the tag at 12: format at
// 20, channels at 22, sample rate at 24 and block align at 32.
WaveInfo TLuxWave::Info() const {
  WaveInfo info;
  info.riffSize = Field(data_, 4, 4);
  info.pcm = Field(data_, 20, 2) == 1;
  const uint32_t channels = Field(data_, 22, 2);
  info.channels = channels == 1 || channels == 2 ? int(channels) : 0;
  info.sampleRate = Field(data_, 24, 4);
  info.blockAlign = int(Field(data_, 32, 2));
  return info;
}

}  // namespace controls
