// The stage tool's text parser: a text it compiles, once printed again,
// must compile to the same bytes.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "stage/stage_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ParsedStage parsed = parseStageText({reinterpret_cast<const char*>(data), size});
    if (parsed.error) {
        return 0;
    }
    const PrintedStage printed = printStageText(parsed.bytes);
    if (printed.error) {
        return 0;
    }
    const ParsedStage again = parseStageText(printed.text);
    if (again.error || again.bytes != parsed.bytes) {
        std::fprintf(stderr, "the printed text does not compile to the same bytes\n");
        std::abort();
    }
    return 0;
}
