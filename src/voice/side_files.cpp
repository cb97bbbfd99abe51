#include "voice/side_files.h"

namespace voice {
namespace {

// The path without its three-letter extension (the dot kept), or the whole path followed by
// a dot when its name has none.
std::string StemWithDot(const std::string& wavPath) {
  const size_t nameStart = wavPath.find_last_of('/') + 1;  // npos + 1 == 0
  const size_t nameLength = wavPath.size() - nameStart;
  if (nameLength >= 5 && wavPath[wavPath.size() - 4] == '.')
    return wavPath.substr(0, wavPath.size() - 3);
  return wavPath + ".";
}

}  // namespace

std::string HexSideFilePath(const std::string& wavPath) { return StemWithDot(wavPath) + "TXT"; }

std::string PackedFilePath(const std::string& wavPath) {
  std::string stem = StemWithDot(wavPath);
  stem.pop_back();  // "hello." -> "hello" + "k.TXT"
  return stem + "k.TXT";
}

}  // namespace voice
