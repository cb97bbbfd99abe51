/*
 * Replaces items 4..7 with '*' in an image, where item i is character i, and in a write trace,
 * where each dash opens the next element and a masked element keeps its dash.
 */
#include "link/password_mask.h"

namespace {
constexpr size_t kFirstPasswordItem = 4;
constexpr size_t kLastPasswordItem = 7;
}  // namespace

std::string MaskImagePassword(std::string image) {
  // The size bound stops at a short image: a 5-character image has only items 4 and 5 masked.
  for (size_t item = kFirstPasswordItem; item <= kLastPasswordItem && item <= image.size(); ++item) {
    image[item - 1] = '*';
  }
  return image;
}

std::string MaskTracePassword(const std::string& trace) {
  std::string masked;
  size_t element = 0;
  for (size_t i = 0; i < trace.size();) {
    if (trace[i] != '-') {  // not a trace: leave as it is
      masked += trace[i++];
      continue;
    }
    const size_t end = trace.find('-', i + 1);
    const size_t stop = end == std::string::npos ? trace.size() : end;
    ++element;
    masked += '-';
    masked += (element >= kFirstPasswordItem && element <= kLastPasswordItem)
                  ? std::string("*")
                  : trace.substr(i + 1, stop - i - 1);
    i = stop;
  }
  return masked;
}
