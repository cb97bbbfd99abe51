/*
 * Maps the call duration list's index to its one-byte code and back; code 20 reads as index 10,
 * which writes back as 29.
 */
#include "link/time_code.h"

int TimeIndexToCode(int index) {
  if (index < 0) return 1;
  if (index == 0) return 0;
  if (index <= 9) return 2 * index - 1;
  if (index == 10) return 29;
  return 59;
}

int TimeCodeToIndex(int code, int currentIndex) {
  if (code == 0 || code == 1) return code;
  if (code >= 2 && code <= 17) return (code + 1) / 2;
  if (code >= 18 && code <= 29) return 10;
  if (code >= 30 && code <= 60) return 11;
  return currentIndex;
}
