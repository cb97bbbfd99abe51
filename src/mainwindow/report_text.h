// report_text.h - cutting texts for the printed report by characters, not bytes, so that a
// translated caption is never cut inside a character.
#pragma once

#include <string>

// The first `count` characters (UTF-8 code points) of `text`; all of it when it is shorter,
// nothing when `count` is 0 or less.
std::string LeadingCharacters(const std::string& text, int count);

// Number of characters (UTF-8 code points) in `text`.
int CharacterCount(const std::string& text);
