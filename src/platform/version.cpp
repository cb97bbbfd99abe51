/*
 * Turns the build's dotted version text into four integer fields and back into dotted text,
 * falling back to 0.0.0 when the build defines no version.
 */
#include "platform/version.h"

#include <sstream>

#ifndef QUENDRA_VERSION
#define QUENDRA_VERSION "0.0.0"
#endif

namespace platform::version {

Fields Parse(const std::string& text) {
  int values[4] = {0, 0, 0, 0};
  std::istringstream in(text);
  std::string part;
  // Reads at most four dot-separated parts, and a part stoi cannot read becomes 0, so "1.x.3"
  // gives 1.0.3.0.
  for (int i = 0; i < 4 && std::getline(in, part, '.'); ++i) {
    try {
      values[i] = std::stoi(part);
    } catch (...) {
      values[i] = 0;
    }
  }
  return {values[0], values[1], values[2], values[3]};
}

Fields Product() { return Parse(QUENDRA_VERSION); }

std::string ProductText() {
  Fields f = Product();
  return std::to_string(f.major) + "." + std::to_string(f.minor) + "." +
         std::to_string(f.release) + "." + std::to_string(f.build);
}

}  // namespace platform::version
