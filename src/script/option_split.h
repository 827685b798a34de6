#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One option of a command line and the member of Arguments it sets.
template <typename Arguments>
struct FlagOption {
    std::string_view name;
    bool Arguments::*member;
};

template <typename Arguments>
struct ValueOption {
    std::string_view name;
    std::optional<std::string> Arguments::*member;
};

// Splits the arguments (the program name left off) into the options named,
// each at most once, every value option followed by a value that is not
// empty. Gives what is wrong, if anything; it checks only the form.
template <typename Arguments>
std::optional<std::string> splitOptions(const std::vector<std::string>& args,
                                        std::span<const FlagOption<Arguments>> flags,
                                        std::span<const ValueOption<Arguments>> values, Arguments& arguments)
{
    const auto givenTwice = [](const std::string& name) { return name + " is given twice"; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        const auto named = [&name](const auto& option) { return option.name == name; };
        if (const auto flag = std::find_if(flags.begin(), flags.end(), named); flag != flags.end()) {
            bool& set = arguments.*(flag->member);
            if (set) {
                return givenTwice(name);
            }
            set = true;
        } else if (const auto option = std::find_if(values.begin(), values.end(), named); option != values.end()) {
            std::optional<std::string>& value = arguments.*(option->member);
            if (i + 1 == args.size() || args[i + 1].empty()) {
                return name + " needs a value";
            }
            if (value) {
                return givenTwice(name);
            }
            value = args[++i];
        } else {
            return "unknown argument '" + name + "'";
        }
    }
    return std::nullopt;
}
