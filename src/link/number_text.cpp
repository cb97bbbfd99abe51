/*
 * Turns typed text into whole numbers or tenths, and tenths back into the image's display. Both
 * parsers trim spaces and tabs from the ends, take at most one sign, then accept only digits,
 * giving none on the first other character or once the running value passes kLimit.
 */
#include "link/number_text.h"

#include <cctype>

namespace {

// Only the ends are trimmed, so an inner blank stays and fails the digit loop ("4 2" gives none).
std::string_view Trimmed(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The cast to unsigned char keeps std::isdigit defined for bytes above 127.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Takes an optional sign off the front; true when it was a minus.
bool TakeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

constexpr long kLimit = 1000000000;  // far beyond any parameter; keeps the sums in range

}  // namespace

std::optional<int> ParseWholeNumber(std::string_view text) {
  text = Trimmed(text);
  // The sign must touch the digits: "- 3" leaves " 3", whose blank is no digit, so it gives none.
  const bool negative = TakeSign(text);
  if (text.empty()) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > kLimit) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}

std::optional<int> ParseTenths(std::string_view text) {
  text = Trimmed(text);
  const bool negative = TakeSign(text);
  const auto separator = text.find_first_of(",.");
  std::string_view whole = text.substr(0, separator);
  std::string_view fraction =
      separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
  // A lone sign or separator gives none; "5," gives 50 and ",5" gives 5.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  long value = 0;
  for (char c : whole) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > kLimit) return std::nullopt;
  }
  for (char c : fraction)
    if (!IsDigit(c)) return std::nullopt;
  // The device holds tenths: a digit beyond them that is not 0 would be lost without a word.
  if (fraction.size() > 1 && fraction.substr(1).find_first_not_of('0') != std::string_view::npos)
    return std::nullopt;
  // Worked example: "12,50" has whole part 12 and fraction "50", whose tail "0" is all zeros, so
  // this gives 120 + 5 = 125.
  value = value * 10 + (fraction.empty() ? 0 : fraction.front() - '0');
  return static_cast<int>(negative ? -value : value);
}

std::string TenthsText(int tenths) {
  const std::string digits = std::to_string(tenths);
  if (digits.size() == 1) return " 0," + digits;
  // The last digit becomes the tenth: 1234 gives "123,4".
  return digits.substr(0, digits.size() - 1) + "," + digits.substr(digits.size() - 1);
}
