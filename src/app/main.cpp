/*
 * Hands argc and argv to RunProgram and returns its result as the exit code.
 */
#include "mainwindow/program_entry.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
