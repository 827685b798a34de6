/*
 * Passes the arguments after the program's name to runStageTool and exits with its status.
 */
#include <iostream>

#include "stage/stage_commands.h"

int main(int argc, char** argv) { return runStageTool({argv + 1, argv + argc}, std::cout, std::cerr); }
