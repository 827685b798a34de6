/*
 * Sorts a command line into SimArguments by looking up each argument in two tables, one for flags
 * and one for options with a value. A table row pairs a name with a pointer to the member it
 * fills, so one loop serves every option. Parsing stops at the first error, and members filled
 * before it keep their values.
 */
#include "sim/sim_arguments.h"

#include <array>
#include <string_view>

namespace {

struct FlagOption {
    std::string_view name;
    bool SimArguments::*member;
};

struct ValueOption {
    std::string_view name;
    std::optional<std::string> SimArguments::*member;
};

constexpr std::array<FlagOption, 2> kFlags = {{{"--trace", &SimArguments::trace}, {"--cells", &SimArguments::cells}}};
constexpr std::array<ValueOption, 4> kValues = {{
    {"--root", &SimArguments::root},
    {"--open", &SimArguments::open},
    {"--script", &SimArguments::script},
    {"--ticks", &SimArguments::ticks},
}};

// Matches the exact name; the result points into the static table, or is null so that the parser
// can try the next kind.
template <typename Option, size_t count>
const Option* optionNamed(const std::array<Option, count>& options, const std::string& name)
{
    for (const Option& option : options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

std::string givenTwice(const std::string& name) { return name + " is given twice"; }

}  // namespace

ParsedArguments parseSimArguments(const std::vector<std::string>& args)
{
    ParsedArguments parsed;
    SimArguments& arguments = parsed.arguments;
    for (size_t i = 0; i < args.size() && !parsed.error; ++i) {
        const std::string& name = args[i];
        if (const FlagOption* flag = optionNamed(kFlags, name)) {
            bool& set = arguments.*(flag->member);
            // Must come before the assignment below, while set still tells whether an earlier
            // argument gave this flag.
            parsed.error = set ? std::optional(givenTwice(name)) : std::nullopt;
            set = true;
        } else if (const ValueOption* option = optionNamed(kValues, name)) {
            std::optional<std::string>& value = arguments.*(option->member);
            // An empty value counts as missing. Otherwise the next argument is taken as it stands,
            // so "--root --trace" names a folder called "--trace".
            if (i + 1 == args.size() || args[i + 1].empty()) {
                parsed.error = name + " needs a value";
            } else if (value) {
                parsed.error = givenTwice(name);
            } else {
                // Stepping i here keeps the loop from reading the value as an option name.
                value = args[++i];
            }
        } else {
            parsed.error = "unknown argument '" + name + "'";
        }
    }
    return parsed;
}
