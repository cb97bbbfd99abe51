// password_mask.h - the Alarm image carries the four-digit service password in items 4..7.
// Whatever shows an image or a write trace outside the device (the communication log) masks
// those items first.
#pragma once

#include <string>

// The raw image text (character i = item i) with items 4..7 replaced by '*'.
std::string MaskImagePassword(std::string image);

// A write trace ("-v1-v2-...", element 1 first) with the values of elements 4..7 replaced by
// "*".
std::string MaskTracePassword(const std::string& trace);
