// logo_file_name.h - the file name of the about box's logo, from the language file.
#pragma once

#include <string>

extern std::string LogoFileName;
