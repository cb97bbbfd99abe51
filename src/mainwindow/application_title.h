// application_title.h - the program's name as the user sees it (two blanks between the words).
#pragma once

inline constexpr const char* kApplicationTitle = "ORVEK  Quendra";
