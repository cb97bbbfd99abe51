// number_text.h - the whole numbers and voltages typed into parameter edits.
//
// A voltage is typed and shown with one decimal ("12,0"); either "," or "." is taken as the
// decimal separator whatever the locale says, so a settings file or an image shown on one
// machine converts the same on another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "42", " 42 ", "+42", "-3" -> the value; anything else (empty, letters, "4 2", "1,5") -> none.
std::optional<int> ParseWholeNumber(std::string_view text);

// "12,0", "12.0", "12", " 0,5", "12,50" -> the value in tenths (120, 120, 120, 5, 125); a
// digit beyond the tenths other than 0 ("25,59", "7,05") and anything that is no decimal
// number -> none.
std::optional<int> ParseTenths(std::string_view text);

// The image's display of a voltage byte: one digit " 0,d" (with the leading blank), two digits
// "d,d", three digits "dd,d" ("5" -> " 0,5", "120" -> "12,0").
std::string TenthsText(int tenths);
