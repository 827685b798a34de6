/*
 * Sorts the command line into SimArguments using two tables: switches that set a bool, and options
 * that keep their text. Values stay unparsed here, so --ticks is still a string when
 * parseSimArguments returns it.
 */
#include "sim/sim_arguments.h"

#include <array>

#include "script/option_split.h"

namespace {

constexpr std::array<FlagOption<SimArguments>, 3> kFlags = {{
    {"--trace", &SimArguments::trace},
    {"--cells", &SimArguments::cells},
    {"--moves", &SimArguments::moves},
}};
constexpr std::array<ValueOption<SimArguments>, 4> kValues = {{
    {"--root", &SimArguments::root},
    {"--open", &SimArguments::open},
    {"--script", &SimArguments::script},
    {"--ticks", &SimArguments::ticks},
}};

}  // namespace

ParsedArguments parseSimArguments(const std::vector<std::string>& args)
{
    ParsedArguments parsed;
    parsed.error = splitOptions<SimArguments>(args, kFlags, kValues, parsed.arguments);
    return parsed;
}
