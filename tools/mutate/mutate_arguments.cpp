/*
 * Turns the command line into the settings of one search, or into a one-line problem. A single
 * pass goes over the arguments: an option takes the argument after it as its value, and anything
 * else is the seed stage. Values go straight into the search options and the candidate rules, so
 * an option left out keeps its default and a repeated one takes its last value. The first problem
 * ends the pass.
 */
#include "mutate/mutate_arguments.h"

#include <set>
#include <sstream>

namespace {

// Every option takes a value.
const std::set<std::string> kOptions = {"--rounds", "--keep",       "--changes", "--random",
                                        "--moves",  "--max-states", "--threads", "--out"};

// A whole number above 0, and nothing else.
template <typename Number>
std::optional<Number> countOf(const std::string& text)
{
    std::istringstream in(text);
    Number value{};
    // Reading into an unsigned type would accept a minus and wrap round, hence the look at the
    // first character. The end-of-text test refuses "12x", where reading stops at the x.
    if (text.empty() || text[0] == '-' || !(in >> value) || !in.eof() || value == 0) {
        return std::nullopt;
    }
    return value;
}

// "40-60": the least and the most moves of a solution.
bool parseMoveRange(const std::string& text, CandidateRules& rules)
{
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        return false;
    }
    const auto least = countOf<size_t>(text.substr(0, dash));
    const auto most = countOf<size_t>(text.substr(dash + 1));
    // "40-60" splits into 40 and 60, and "40-40" is allowed. "-60" fails on its empty left half
    // and "40-50-60" on the "50-60" left after the first dash. The rules are written only once
    // both ends are good.
    if (!least || !most || *least > *most) {
        return false;
    }
    rules.leastMoves = *least;
    rules.mostMoves = *most;
    return true;
}

template <typename Number>
bool setCount(const std::string& text, Number& value)
{
    const auto count = countOf<Number>(text);
    if (count) {
        value = *count;
    }
    return count.has_value();
}

}  // namespace

ParsedMutateArguments parseMutateArguments(const std::vector<std::string>& args)
{
    ParsedMutateArguments parsed;
    MutateArguments& a = parsed.arguments;
    auto fail = [&](const std::string& problem) {
        parsed.error = problem;
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is not an option and is taken as the stage.
        const bool option = arg.size() > 1 && arg[0] == '-';
        if (option && kOptions.find(arg) == kOptions.end()) {
            return fail("unknown option '" + arg + "'");
        }
        // This check is what keeps args[++i] in range in the branches below.
        if (option && i + 1 >= args.size()) {
            return fail(arg + " needs a value");
        }
        bool good = true;
        if (arg == "--rounds") {
            good = setCount(args[++i], a.search.rounds);
        } else if (arg == "--keep") {
            good = setCount(args[++i], a.search.keep);
        } else if (arg == "--changes") {
            good = setCount(args[++i], a.search.mostChanges);
        } else if (arg == "--random") {
            good = setCount(args[++i], a.search.randomSeed);
        } else if (arg == "--max-states") {
            good = setCount(args[++i], a.rules.maxStates);
        } else if (arg == "--threads") {
            good = setCount(args[++i], a.rules.threads);
        } else if (arg == "--moves") {
            if (!parseMoveRange(args[++i], a.rules)) {
                return fail("--moves needs a range such as 40-60");
            }
        } else if (arg == "--out") {
            a.outFolder = args[++i];
        } else if (!a.stage.empty()) {
            return fail("one seed stage only");
        } else {
            a.stage = arg;
        }
        // arg still refers to the option, although i has moved on to its value.
        if (!good) {
            return fail(arg + " needs a whole number above 0");
        }
    }
    if (a.stage.empty()) {
        return fail("no seed stage");
    }
    return parsed;
}
