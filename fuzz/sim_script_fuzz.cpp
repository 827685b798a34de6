// The headless runner's script parser: any text either names its first bad
// line, with no events, or gives events that read back the same once
// written as a script again.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "soak/script_text.h"
#include "script/sim_script.h"

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SimScript script = parseSimScript({reinterpret_cast<const char*>(data), size});
    if (script.error) {
        if (!script.events.empty() || script.error->line < 1) {
            fail("a refused script came with events or without its line");
        }
        return 0;
    }
    const SimScript again = parseSimScript(simScriptText(script.events));
    if (again.error || again.events != script.events) {
        fail("the script's events do not read back the same");
    }
    return 0;
}
