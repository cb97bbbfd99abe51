// Reading a HEX text that keeps coming back to its pages: every page of the 24-bit address
// space, each reached twice (about 2.8 MB). The window reads it when the file is chosen and
// again when the run starts. Not a test: run it by hand (build/tests/hex_load_bench).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "firmware/firmware_pages.h"
#include "firmware/hex_records.h"

int main() {
  constexpr int kRuns = 5;
  const std::string text = EveryPageTwice();
  BootMemoryMap everything;
  everything.FlashSize = 0xFFFFFFFFu;
  std::vector<double> ms;
  size_t pages = 0;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    pages = LoadHexPages(text, everything).pages.size();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("HEX text of %zu bytes, %zu pages: median %.0f ms over %d runs (target: well under "
              "1000 ms)\n",
              text.size(), pages, ms[kRuns / 2], kRuns);
  return 0;
}
