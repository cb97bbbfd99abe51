// wav_file.h - reading the header of a voice WAV file and checking that the devices can play
// it: 8-bit mono PCM, at 8 kHz for the newer devices and 11 kHz for the older voice module.
// A damaged or unexpected file gets a message the technician can act on; nothing is read
// outside the bytes given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace voice {

struct WavInfo {
  int formatTag = 0;  // 1: plain PCM
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::size_t dataOffset = 0;  // first sample byte
  std::size_t dataSize = 0;    // sample bytes
};

struct WavHeader {
  std::optional<WavInfo> info;  // null when the file is no readable WAV file
  std::string error;            // why not
};

// Empty when the bytes begin as a RIFF/WAVE file does ("RIFF", its size, "WAVE"), else the
// message to show.
std::string CheckRiffWave(std::string_view bytes);

// Whether `sidePath`, a file the program writes beside a voice file, names `wavPath` itself:
// writing it would overwrite the sound. Compared ignoring case, as the voice files' names
// are elsewhere.
bool IsOwnSideFile(const std::string& sidePath, const std::string& wavPath);

// The RIFF structure: "RIFF" .. "WAVE", a "fmt " chunk, then a "data" chunk that lies wholly
// inside the bytes. Other chunks are skipped.
WavHeader ParseWavHeader(std::string_view bytes);

// The sample formats the devices take.
enum class VoiceFormat {
  NewerDevice,  // 8 kHz, 8-bit, mono
  VoiceModule,  // 11 kHz (11025 or 11000 Hz), 8-bit, mono
};

// Empty when the file suits the device, else the message to show.
std::string CheckVoiceFormat(const WavInfo& info, VoiceFormat format);

// Both checks on the bytes of a file; empty when it suits the device.
std::string CheckVoiceWav(std::string_view bytes, VoiceFormat format);

// The refusal of the voice file `path` for `problem` (one of the checks' messages): a line
// naming the file, then the problem.
std::string RefusedVoiceFile(const std::string& path, const std::string& problem);

// The largest voice file read: the library's bound for the files it loads, far above any
// message a device holds.
std::size_t MaxVoiceFileSize();

struct VoiceFile {
  std::optional<std::string> bytes;  // null when the file is not read
  std::string error;                 // why not, for the technician
};

// The bytes of a voice file, read with a bound: a regular file (a link is followed) of at most
// MaxVoiceFileSize() bytes. A folder, a named pipe (never waited on), a device such as
// /dev/zero, a socket or a larger file is refused with a message saying which it is.
VoiceFile ReadVoiceFile(const std::string& path);

struct VoiceSamples {
  std::string samples;  // one byte per sample, in file order
  std::string error;    // empty when the file could be read and suits the device
};

// The samples of a voice WAV file, found by its data chunk (not at a fixed offset, so a
// file with extra chunks before its samples does not send them as sound).
VoiceSamples ReadVoiceSamples(const std::string& path, VoiceFormat format);

}  // namespace voice
