// time_code.h - the one-byte duration code of the maximum call duration list
// (items "0.5", "1" .. "9", "15", "--").
#pragma once

// List index -> code: 0 -> 0, 1..9 -> 2 * index - 1, 10 -> 29, 11 and above -> 59,
// no selection (negative) -> 1.
int TimeIndexToCode(int index);

// Code read from a device -> list index to select: 0, 1 -> the code; 2..17 -> (code + 1) / 2;
// 18..29 -> 10; 30..60 -> 11. Any other code keeps the list's selection, so the result is
// `currentIndex`.
int TimeCodeToIndex(int code, int currentIndex);
