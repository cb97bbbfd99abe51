// lux_wave.h - one WAV file image held in memory, as the wave lists keep their sounds.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/byte_stream.h"
#include "controls/lux_object.h"

namespace controls {

class EInvalidWave : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WaveInfo {
  uint32_t riffSize = 0;
  bool pcm = false;   // format tag 1
  int channels = 0;   // 1 mono, 2 stereo, else 0
  uint32_t sampleRate = 0;
  int blockAlign = 0;
};

class TLuxWave : public TLuxObject {
 public:
  const std::vector<uint8_t>& Data() const { return data_; }
  bool Empty() const { return data_.empty(); }
  size_t Size() const { return data_.size(); }
  void Clear();
  void Assign(const TLuxWave& source);

  // Size 0 empties the wave. Otherwise the bytes must be a WAV image ("RIFF", "WAVE", "fmt "),
  // else EInvalidWave naming sourceName; a valid image replaces the data. A sound that is
  // playing is left alone.
  void LoadFromStream(ByteReader& stream, size_t size, const std::string& sourceName = {});
  void LoadFromBytes(std::vector<uint8_t> bytes, const std::string& sourceName = {});
  // A file that cannot be read (ReadLibraryFile: no device, pipe or oversized file), or is
  // empty, raises EInvalidWave as an invalid image does.
  void LoadFromFile(const std::string& fileName);
  void SaveToStream(ByteWriter& stream, bool withSize) const;
  // The "Data" property of a form: a 4-byte size and the image (written only when not empty).
  void ReadDataProperty(ByteReader& stream);

  // Zeros where the image is too short to hold the field.
  WaveInfo Info() const;
  static bool IsWaveImage(const std::vector<uint8_t>& bytes);

 private:
  std::vector<uint8_t> data_;
};

}  // namespace controls
