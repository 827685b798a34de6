/*
 * Passes the arguments after the program name to runSimCommand, whose status becomes the exit
 * status.
 */
#include <iostream>

#include "sim/sim_command.h"

int main(int argc, char** argv) { return runSimCommand({argv + 1, argv + argc}, std::cout, std::cerr); }
