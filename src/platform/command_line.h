// command_line.h - the arguments the program was started with (the program name left out).
#pragma once

#include <string>
#include <vector>

namespace platform {

std::vector<std::string> CommandLineArguments();
// Makes CommandLineArguments() answer `arguments` (tests, and the entry before Qt starts);
// null restores the ones Qt holds.
void SetCommandLineArguments(const std::vector<std::string>* arguments);

}  // namespace platform
