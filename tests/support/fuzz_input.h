// fuzz_input.h - repeatable damaged input for the robustness tests: random bytes and texts,
// and mutations of a valid input (flipped bytes, cut short, extended, pieces dropped or
// doubled). Every generator draws from the caller's fixed-seed engine, so a failing case
// comes back on every run; the case number goes into the failure message. QUENDRA_FUZZ_SEED
// (a number) shifts every seed, to explore further by hand with the same tests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace fuzz {

class Input {
 public:
  explicit Input(unsigned seed) : rng_(seed + SeedShift()) {}

  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  size_t Size(size_t low, size_t high) {
    return std::uniform_int_distribution<size_t>(low, high)(rng_);
  }
  bool Chance(int percent) { return Int(0, 99) < percent; }
  char Byte() { return static_cast<char>(Int(0, 255)); }

  std::string Bytes(size_t length) {
    std::string s(length, '\0');
    for (char& c : s) c = Byte();
    return s;
  }
  // Characters drawn from `alphabet` only.
  std::string From(std::string_view alphabet, size_t length) {
    std::string s(length, '\0');
    for (char& c : s) c = alphabet[Size(0, alphabet.size() - 1)];
    return s;
  }

  // One to a few damages of `valid`: bytes replaced or bit-flipped, cut short, random bytes
  // added, a piece dropped or doubled. `alphabet` (when given) supplies the replacement
  // bytes, so a text stays made of plausible characters.
  std::string Mutate(std::string valid, std::string_view alphabet = {}) {
    const int damages = Int(1, 4);
    for (int d = 0; d < damages; ++d) {
      auto any = [&] { return alphabet.empty() ? Byte() : alphabet[Size(0, alphabet.size() - 1)]; };
      switch (Int(0, 5)) {
        case 0:  // replace bytes
          for (int k = Int(1, 3); k > 0 && !valid.empty(); --k) valid[Size(0, valid.size() - 1)] = any();
          break;
        case 1:  // flip a bit
          if (!valid.empty()) valid[Size(0, valid.size() - 1)] ^= static_cast<char>(1 << Int(0, 7));
          break;
        case 2:  // cut short
          valid.resize(Size(0, valid.size()));
          break;
        case 3: {  // extend
          const size_t n = Size(1, 64);
          for (size_t k = 0; k < n; ++k) valid += any();
          break;
        }
        case 4:  // drop a piece
          if (!valid.empty()) {
            const size_t at = Size(0, valid.size() - 1);
            valid.erase(at, Size(1, std::min<size_t>(32, valid.size() - at)));
          }
          break;
        default:  // double a piece
          if (!valid.empty()) {
            const size_t at = Size(0, valid.size() - 1);
            valid.insert(at, valid.substr(at, Size(1, 32)));
          }
          break;
      }
    }
    return valid;
  }

  std::mt19937& Engine() { return rng_; }

 private:
  static unsigned SeedShift() {
    const char* shift = std::getenv("QUENDRA_FUZZ_SEED");
    return shift ? static_cast<unsigned>(std::strtoul(shift, nullptr, 10)) : 0u;
  }

  std::mt19937 rng_;
};

}  // namespace fuzz
