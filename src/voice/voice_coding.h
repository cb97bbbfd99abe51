// voice_coding.h - the older voice module's message coding: a WAV file (header included, as
// plain bytes) becomes a lossy run-length stream, kept beside the WAV file as the packed file
// and as the hex side file the upload sends one 64-byte line at a time.
//
// Stream items: a literal sample v (0..254); a run 0xFF, v, n (n samples played as v,
// n 5..251); the terminator 0xFF, 0xFF. Samples 0xFF are taken as 0xFE.
#pragma once

#include <string>
#include <string_view>

// Whether `sample` continues a run after `previous` with the coding tolerance (0..7). Near
// the ends of the sample range the window is shifted rather than cut.
bool IsInVoiceWindow(int previous, int sample, int tolerance);

struct CodedVoiceMessage {
  std::string packed;  // the packed file's bytes, ending with the terminator
  int bytesRead = 0;   // bytes taken from the file (at most 100000)
  int codedCount = 0;  // packed length + 1
};

// Codes the first 100000 bytes of a file. The file's last byte and a run still open when
// it is reached are not coded (the module has always been sent messages cut this way).
CodedVoiceMessage CodeVoiceMessage(std::string_view fileBytes, int tolerance);

// The hex side file for packed bytes: 64 bytes as 128 upper-case hex digits a line, CR LF,
// an empty line after every data line but the last, which is filled up with "F" and
// written twice.
std::string HexSideFileText(std::string_view packed);
// Data lines of that file, the repeated last line included.
int HexSideFileLineCount(std::size_t packedLength);

struct VoiceCodingResult {
  int BytesRead = 0;
  int CodedCount = 0;
  int LineCount = 0;
  std::string Packed;   // the packed file's bytes
  std::string HexText;  // the hex side file's text
  std::string Error;    // empty on success; else the message to show, and no file was touched
};

// Reads and checks the WAV file (8-bit mono, 11 kHz) and codes it with the tolerance; writes
// nothing.
VoiceCodingResult CodeVoiceFile(const std::string& wavPath, int tolerance);
// The same, and writes the packed file and the hex side file anew; a failed write leaves the
// old files.
VoiceCodingResult CompressVoiceMessage(const std::string& wavPath, int tolerance);
