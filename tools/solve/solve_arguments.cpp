/*
 * Turns the command line of tumbix-solve into a SolveArguments, or into one line saying what is
 * wrong. The parser walks the words once, fills the fields as it goes and stops at the first
 * problem. Mechanics and moves are looked up by name in kMechanics and kAllMoves, so those tables
 * decide which words are accepted. leaveOut and parseMoves can also be called from outside.
 */
#include "solve/solve_arguments.h"

#include <charconv>
#include <sstream>

namespace {

// Accepts the text only if the number uses all of it: "12x" stops at the x and fails, as do an
// empty text, a leading space or plus sign, and a number too large for the type. The value may
// have been written even when the result is false, so callers must not use it then.
template <typename Number>
bool parsePositive(const std::string& text, Number& value)
{
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size() && value > 0;
}

const Mechanic* findMechanic(const std::string& name)
{
    for (const Mechanic& mechanic : kMechanics) {
        if (name == mechanic.name) {
            return &mechanic;
        }
    }
    return nullptr;
}

std::optional<Move> parseMove(const std::string& word)
{
    for (const Move move : kAllMoves) {
        if (word == moveName(move)) {
            return move;
        }
    }
    return std::nullopt;
}

}  // namespace

void leaveOut(Without& without, const Mechanic& mechanic)
{
    // Kind 0 marks a mechanic that is no block kind, such as jump, and must not get into the set.
    if (mechanic.kind != 0) {
        without.kinds.insert(mechanic.kind);
    }
    // Only ever adds, so several --without options build up, and the order they come in does not
    // matter.
    without.jumps = without.jumps || mechanic.jumps;
    without.falls = without.falls || mechanic.falls;
}

// Commas become spaces first, so "w,jd a" reads as three moves. One unknown word refuses the whole
// text, while a text without words gives an empty list, which the caller has to check for.
std::optional<std::vector<Move>> parseMoves(const std::string& text)
{
    std::string spaced = text;
    for (char& c : spaced) {
        c = c == ',' ? ' ' : c;
    }
    std::istringstream words(spaced);
    std::vector<Move> moves;
    for (std::string word; words >> word;) {
        const std::optional<Move> move = parseMove(word);
        if (!move) {
            return std::nullopt;
        }
        moves.push_back(*move);
    }
    return moves;
}

ParsedSolveArguments parseSolveArguments(const std::vector<std::string>& args)
{
    ParsedSolveArguments parsed;
    SolveArguments& a = parsed.arguments;
    // Returns the whole result with the error set; the arguments read up to then stay in it but
    // count only when there is no error.
    auto fail = [&](const std::string& problem) {
        parsed.error = problem;
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--without" || arg == "--max-states" || arg == "--max-seconds" ||
                                arg == "--max-mb" || arg == "--threads" || arg == "--play";
        // Tested once here for all options with a value, so that each ++i below stays inside the
        // list. The next word is taken as the value even if it starts with a dash.
        if (takesValue && i + 1 >= args.size()) {
            return fail(arg + " needs a value");
        }
        if (arg == "--json") {
            a.json = true;
        } else if (arg == "--needs") {
            a.needs = true;
        } else if (arg == "--script") {
            a.script = true;
        } else if (arg == "--without") {
            const Mechanic* mechanic = findMechanic(args[++i]);
            if (mechanic == nullptr) {
                return fail("unknown mechanic '" + args[i] + "' (jump, red, green, lift or fall)");
            }
            leaveOut(a.without, *mechanic);
            a.withoutNames.push_back(mechanic->name);
        } else if (arg == "--max-states") {
            if (!parsePositive(args[++i], a.maxStates)) {
                return fail("--max-states needs a whole number above 0");
            }
        } else if (arg == "--max-seconds") {
            // The emplace makes the optional hold a value only when the option is given, so a
            // missing limit stays distinct from any number.
            if (!parsePositive(args[++i], a.maxSeconds.emplace())) {
                return fail("--max-seconds needs a whole number above 0");
            }
        } else if (arg == "--max-mb") {
            if (!parsePositive(args[++i], a.maxMegabytes.emplace())) {
                return fail("--max-mb needs a whole number above 0");
            }
        } else if (arg == "--threads") {
            if (!parsePositive(args[++i], a.threads)) {
                return fail("--threads needs a whole number above 0");
            }
        } else if (arg == "--play") {
            a.play = parseMoves(args[++i]);
            // An empty list is refused too, since the replay report reads the end of the last move
            // played.
            if (!a.play || a.play->empty()) {
                return fail("--play needs moves such as 'w jd a' (w a s d, j before a jump)");
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short to come here and is taken as a stage name.
            return fail("unknown option '" + arg + "'");
        } else {
            a.stages.push_back(arg);
        }
    }
    // Needed with every combination of options, --play included.
    if (a.stages.empty()) {
        return fail("no stage file");
    }
    return parsed;
}
