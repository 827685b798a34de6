// tumbix-stage-solver: searches a stage for its shortest solution in moves,
// optionally without some of its mechanics.
//
//   tumbix-stage-solver STAGE.dat [--without red|green|blue|jump]... [--max-states N]
//
// Prints the moves and exits 0 when the goal can be reached; exits 1 when
// every reachable state of rest has been tried without reaching it; 2 when
// the search gave up after N states (default 100000); 3 on bad arguments or
// a stage that cannot be built.

#include <charconv>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "solver/solution_search.h"
#include "world/stage_file.h"

namespace {

constexpr size_t kDefaultMaxStates = 100000;

const std::map<std::string_view, int> kKindNames = {
    {"red", kRedBlock}, {"green", kGreenBlock}, {"blue", kBlueBlock}};

int usage(std::string_view problem)
{
    std::cerr << "tumbix-stage-solver: " << problem << "\n"
              << "usage: tumbix-stage-solver STAGE.dat [--without red|green|blue|jump]... [--max-states N]\n";
    return 3;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string stage;
    Without without;
    size_t maxStates = kDefaultMaxStates;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if ((argument == "--without" || argument == "--max-states") && i + 1 >= argc) {
            return usage(std::string(argument) + " needs a value");
        }
        if (argument == "--without") {
            const std::string_view what = argv[++i];
            if (what == "jump") {
                without.jumps = true;
            } else if (kKindNames.count(what) != 0) {
                without.kinds.insert(kKindNames.at(what));
            } else {
                return usage("unknown mechanic '" + std::string(what) + "'");
            }
        } else if (argument == "--max-states") {
            const std::string_view value = argv[++i];
            const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), maxStates);
            if (failure != std::errc() || end != value.data() + value.size() || maxStates == 0) {
                return usage("--max-states needs a whole number above 0");
            }
        } else if (stage.empty()) {
            stage = argument;
        } else {
            return usage("more than one stage file");
        }
    }
    if (stage.empty()) {
        return usage("no stage file");
    }

    std::string error;
    const SearchResult result = searchSolution(stage, without, maxStates, error);
    if (!error.empty()) {
        std::cerr << "tumbix-stage-solver: " << error << "\n";
        return 3;
    }
    if (result.solution) {
        std::cout << "solved in " << result.solution->size() << " moves:";
        for (const Move move : *result.solution) {
            std::cout << " " << moveName(move);
        }
        std::cout << "\n";
        return 0;
    }
    if (result.complete) {
        std::cout << "no solution: all " << result.states << " states of rest tried\n";
        return 1;
    }
    std::cout << "gave up after " << result.states << " states of rest\n";
    return 2;
}
