/*
 * Prints one line saying the game window is not built, then exits with success.
 */
#include <cstdio>

int main()
{
    std::puts("Tumbix: the game window is not built yet; the core and its tools are.");
    return 0;
}
