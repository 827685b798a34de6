/*
 * Hands the arguments after the program name to the tool.
 */
#include <iostream>

#include "mutate/mutate_tool.h"

int main(int argc, char** argv) { return runMutateTool({argv + 1, argv + argc}, std::cout, std::cerr); }
