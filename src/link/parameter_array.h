// parameter_array.h - the outgoing parameter array: element i is image item i (1-based).
//
// The encoders fill it before a write and the transfer pump sends its elements one by one
// (only the low byte of each goes on the wire). Every access is bounds-checked: an element
// outside 1..kLastItem reads as 0 and is never written.
#pragma once

#include <array>

class ParameterArray {
 public:
  static constexpr int kFirstItem = 1;
  static constexpr int kLastItem = 436;  // the longest image (newer Alarm layout)

  static constexpr bool Contains(int item) { return item >= kFirstItem && item <= kLastItem; }

  int operator[](int item) const { return Contains(item) ? items_[item] : 0; }
  void Set(int item, int value) {
    if (Contains(item)) items_[item] = value;
  }
  void Add(int item, int value) {
    if (Contains(item)) items_[item] += value;
  }
  void Fill(int value) { items_.fill(value); }

 private:
  std::array<int, kLastItem + 1> items_{};  // index 0 unused
};
