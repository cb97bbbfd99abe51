// dial_codes.h - telephone numbers, the service password and short codes as the device
// stores them: one dial character per byte (DialCode), two per byte (PackedDialDigits,
// first character in the low nibble) or a 16-byte telephone number record.
//
// Writers fill elements of a parameter array (first = item of the field's first byte);
// readers take one byte as its decimal text ("0".."255") and give its characters.
// Dial characters are compared exactly (upper case only). A character that is not a dial
// character of the writer's table leaves the element(s) it would have gone into as they
// were; the image encoder checks every text with DialTextWritable first and refuses the
// write instead.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "link/parameter_array.h"

// A telephone number record over elements first .. first + count - 1: one DialCode per
// character ("F" as 14, like "R"; "-" as 16, as the readers show it), 255 past the end,
// characters past `count` not stored.
// `flag` adds 128 to the first byte; an empty number has 127 in the first byte (255 with
// the flag). A count below 1 writes nothing.
void DialStringToCodes(std::string_view text, int count, int first, bool flag,
                       ParameterArray& out);

// One DialCode per element over `count` elements, 255 past the end (the first included);
// no flag and no "F" ("-" as 16).
void DialStringToCodesShort(std::string_view text, int count, int first, ParameterArray& out);

// PackedDialDigits over `byteCount` elements (at most 9; more are treated as 9): character
// 2k-1 in the low nibble and 2k in the high nibble of element first + k - 1, 15 for a
// missing character. No "D" and no "F".
void DialStringToPacked(std::string_view text, int first, int byteCount, ParameterArray& out);

// The first four characters of the text, trimmed of blanks and control characters, as
// PackedDialDigits in elements first and first + 1 ("D" as 0; 15 for a missing character).
void PackNibblePairs(std::string_view text, int first, ParameterArray& out);

// The character of a DialCode: 0 "D", 1..9, 10 "0", 11 "*", 12 "#", 13 "P", 14 "R", 16 "-";
// 15, 255 and the codes without a character (17..254) give the empty text, as does a text
// that is not a canonical decimal byte.
std::string DialCodeToChar(std::string_view decimalText);

// Both nibbles of a packed byte, low nibble first; nibble 0 and 10 read "0", 15 nothing.
std::string ByteToDialPair(std::string_view decimalText);

// The low nibble of a packed byte alone (as ByteToDialPair).
std::string NibbleToDialChar(std::string_view decimalText);

// The characters each writer above stores: the record "0".."9" * # P R F D -, the short form
// without F, the packed forms without F and "-" (the pair, trimmed, with D).
enum class DialAlphabet { Record, Short, Packed, PackedPair };

// How many characters the writer of `alphabet` stores in a field of `count` items.
size_t DialFieldCharacters(DialAlphabet alphabet, int count);

// True when every character the writer of `alphabet` would store for a field of `count`
// items is one it knows (characters beyond the field are not stored and not checked).
bool DialTextWritable(std::string_view text, DialAlphabet alphabet, int count);

// True when the field stores the whole text (the pair's writer trims blanks first): a longer
// text would lose its end without a word.
bool DialTextFits(std::string_view text, DialAlphabet alphabet, int count);

// The characters of `alphabet`, as a message shows them ("0..9 * # P R F D").
const char* DialAlphabetText(DialAlphabet alphabet);
