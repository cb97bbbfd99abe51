// text_columns.h - fixed-width columns of the compare listing, counted in characters: a caption
// of the language file may hold accented letters of two or more UTF-8 bytes, which must neither
// be cut in half nor shift the columns after them.
#pragma once

#include <string>
#include <string_view>

// The first `width` characters of `text`, padded with blanks to `width` characters.
std::string FitToWidth(std::string_view text, size_t width);

// The last `count` characters of `text` (all of it when it is shorter).
std::string LastCharacters(std::string_view text, size_t count);
