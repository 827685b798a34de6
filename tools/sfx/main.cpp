// tumbix-sfx OUTDIR: synthesises the ten sound effects into OUTDIR/SE/.
#include <cstdio>
#include <string>

#include "sfx/effect_files.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tumbix-sfx OUTDIR\n");
        return 2;
    }
    std::string message;
    if (!writeEffectFiles(argv[1], message)) {
        std::fprintf(stderr, "tumbix-sfx: %s\n", message.c_str());
        return 1;
    }
    return 0;
}
