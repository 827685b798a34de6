/*
 * Passes the arguments after the program name to runSoakCommand and returns its result.
 */
#include <iostream>

#include "soak/soak_command.h"

int main(int argc, char** argv) { return runSoakCommand({argv + 1, argv + argc}, std::cout, std::cerr); }
