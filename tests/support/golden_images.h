// golden_images.h - the factory-default Alarm images as the device receives them, every byte
// written out by hand from the default values and the image layouts (never by the encoder).
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace golden {

// Expected bytes, item 1 first; -1 marks an item no line below has given.
class Expected {
 public:
  explicit Expected(int items) : bytes_(items + 1, -1) {}
  void Set(std::initializer_list<std::pair<int, int>> items) {
    for (auto [item, value] : items) bytes_.at(item) = value;
  }
  void Run(int first, std::initializer_list<int> values) {
    for (int v : values) bytes_.at(first++) = v;
  }
  void Fill(int first, int last, int value) {
    for (int i = first; i <= last; ++i) bytes_.at(i) = value;
  }
  // A telephone number record of an empty number: 127, or 255 with its Confirm box.
  void EmptyNumber(int first, bool confirm) {
    bytes_.at(first) = confirm ? 255 : 127;
    Fill(first + 1, first + 15, 255);
  }
  std::vector<int> Bytes() const { return {bytes_.begin() + 1, bytes_.end()}; }

 private:
  std::vector<int> bytes_;
};

// Items 1..80 and 225..255 that both layouts share.
inline void SharedItems(Expected& e) {
  e.Set({{1, 0}, {2, 11}, {3, 68}});  // tone; "*"; "44" packed
  e.Run(4, {6, 9, 3, 7});              // "6937"
  e.Set({{8, 35}, {9, 0}, {10, 2}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 85}});
  e.Run(33, {1, 1, 0, 7, 2, 1, 17, 4, 50, 10, 10});  // items 33..43
  e.Set({{45, 4}, {49, 3}, {50, 5}, {51, 150}, {52, 25}, {53, 1}, {54, 12}});
  e.Run(57, {21, 37, 22, 38, 53, 204, 167, 70});  // output codes, "##", "70", "64"
  e.Run(65, {0, 0, 0, 4, 2, 1, 1, 1, 0});        // items 65..73
  e.Set({{74, 86}, {75, 255}, {77, 11}, {78, 0}, {79, 0}, {80, 0}});
  e.Fill(225, 240, 255);  // last called numbers: none
  e.Run(241, {7, 2, 11, 0, 1, 0, 1, 1, 3, 12, 1, 1});  // items 241..252
  e.Set({{254, 2}, {255, 0}});
}

inline std::vector<int> OldLayoutDefaults() {
  Expected e(255);
  SharedItems(e);
  e.Run(17, {6, 6, 255, 255, 6, 7, 255, 255, 6, 8, 255, 255, 6, 9, 255, 255});
  e.Set({{44, 1}, {46, 6}, {47, 0}, {48, 2}, {55, 0}, {56, 69}, {76, 54}});
  for (int slot = 1; slot <= 9; ++slot)
    e.EmptyNumber(81 + 16 * (slot - 1), slot == 7 || slot == 8);  // service and technical call
  e.Set({{253, 128 + 64}});  // automatic acoustic and stuck-button tests
  return e.Bytes();
}

inline std::vector<int> NewLayoutDefaults() {
  Expected e(436);
  SharedItems(e);
  e.Run(17, {102, 255, 118, 255, 134, 255, 150, 255});  // "66" "67" "68" "69" packed pairs
  e.Run(25, {20, 0, 21, 22, 1, 10, 0, 1});               // items 25..32
  e.Set({{44, 2}, {46, 120}, {47, 100}, {48, 70}, {55, 0}, {56, 1}, {76, 23}});
  for (int slot = 1; slot <= 20; ++slot) {
    const int first = slot <= 9 ? 81 + 16 * (slot - 1) : 257 + 16 * (slot - 10);
    e.EmptyNumber(first, slot == 1);  // emergency number 1 asks for confirmation
  }
  e.Set({{253, 0}, {256, 0}, {433, 0}, {434, 0}, {435, 0}, {436, 0}});
  return e.Bytes();
}

// The option module's and the switch board's blocks.
inline std::vector<int> OptionDefaults() {
  return {0, 0, 0, 10, 10, 10, 10, 4, 4, 0, 255, 255, 255, 255, 255, 85, 1, 10, 10, 10, 10, 10, 0};
}
inline std::vector<int> SwitchDefaults() { return {1, 35, 11, 7, 4, 4, 0, 255}; }

}  // namespace golden
