// hex_line.h - two upper-case hex digits per byte, laid out by the tests rather than the program.
#pragma once

#include <cstdint>
#include <string>

inline std::string HexLine(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string line;
  for (char c : bytes) {
    line.push_back(digits[static_cast<uint8_t>(c) >> 4]);
    line.push_back(digits[static_cast<uint8_t>(c) & 15]);
  }
  return line;
}
