// side_files.h - the names of the files the voice windows write beside a voice file.
//
// For a name with a three-letter extension ("hello.wav") the extension becomes "TXT"
// ("hello.TXT") and the packed file takes a "k" before it ("hellok.TXT"). Any other name
// ("ab", "a.b", "take.wave") keeps itself whole and gets ".TXT" / "k.TXT" appended, so a
// side file always sits beside its voice file, never in the folder above it.
#pragma once

#include <string>

namespace voice {

// hello.wav -> hello.TXT
std::string HexSideFilePath(const std::string& wavPath);
// hello.wav -> hellok.TXT
std::string PackedFilePath(const std::string& wavPath);

}  // namespace voice
