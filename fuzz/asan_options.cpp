// AddressSanitizer's defaults for the fuzz targets. A freed block is kept
// out of reuse until 32 MB more have been freed, not 256: still the frees of
// many inputs, while a use after free in the game falls within one input's
// run. The allocator then hands out pages it has already touched instead of
// faulting in new ones, which took 7 % of a playing target's time.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }
