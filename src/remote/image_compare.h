// image_compare.h - comparing the parameter images around a remote read: the normalisation
// that hides bits the device changes by itself, the bytes that differ, and the listing lines.
#pragma once

#include <string>
#include <vector>

// Only bytes 1..256 of an image are compared.
inline constexpr int kComparedBytes = 256;

// Clears what the device sets on its own: bits 4..6 of the first byte of each record when all
// three are set, and the six low bits of the status byte 253. Idempotent. Bytes the image
// does not hold are left alone.
void NormaliseImage(std::string& image);

// Byte numbers (1-based, ascending) whose values differ. `importantOnly` skips the counters,
// the validity marker, the version and serial bytes, the last call numbers and byte 256.
// A byte that either image lacks is not compared.
std::vector<int> DifferingBytes(const std::string& previous, const std::string& current,
                                bool importantOnly);

// "Parameter" column heading of the list, from the language texts.
std::string CompareHeading(const std::string& parameter, const std::string& orig,
                           const std::string& newText);

// The fixed English heading of the log.
std::string CompareLogHeading();

// One listing line: the 50-character name, the previous value right-aligned in 5, the new one
// in 4.
std::string DifferenceLine(const std::string& name, int previous, int current);

// The same line for the log: the values of the password bytes 4..7 are masked with "*".
std::string DifferenceLogLine(int byte, const std::string& name, int previous, int current);

// The log's separator lines, 91 characters each.
std::string CompareRuleLine();
std::string CompareDashLine();
