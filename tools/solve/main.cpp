/*
 * Passes the arguments after the program name to runSolveTool and returns its status as the exit
 * code.
 */
#include <iostream>

#include "solve/solve_tool.h"

int main(int argc, char** argv) { return runSolveTool({argv + 1, argv + argc}, std::cout, std::cerr); }
