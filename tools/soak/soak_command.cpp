/*
 * Runs soak cases one after another until the asked number of ticks has been played, then prints a
 * summary and returns a status. The options set the budget, and one random generator, seeded from
 * them, feeds the stages and their input. For each case the loop picks a source, makes the stage,
 * fits the tick count to its size, draws events, writes the case to the "current" folder and plays
 * it there. A case with a violation has that folder renamed to keep it; otherwise the next case
 * replaces it. Tally carries the totals from case to case.
 */
#include "soak/soak_command.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "soak/mechanics_stage.h"
#include "soak/random_events.h"
#include "soak/random_stage.h"
#include "soak/soak_case.h"
#include "soak/stage_collection.h"
#include "script/whole_number.h"
#include "model/grid.h"

namespace {

// Upper bound for every numeric option, low enough that adding the seed to a turn number stays far
// from overflowing int64_t.
constexpr int64_t kLargestCount = 1'000'000'000'000;
// A case plays about this many cell-ticks, so a large grid gets fewer ticks,
// but never fewer than kShortestCase.
constexpr int64_t kCellTicksPerCase = 20'000'000;
constexpr int64_t kShortestCase = 500;
// A stage with fewer bytes than this is not asked for its dimensions.
constexpr int kHeaderBytes = 9;

struct SoakOptions {
    int64_t ticks = 1'000'000;
    int64_t seed = 1;
    int64_t caseTicks = 20'000;
    std::optional<std::filesystem::path> game;
    std::filesystem::path out = "soak-cases";
};

// Ties an option name to the field it fills and its smallest value. The pointer to member lets one
// loop in readOption serve every numeric option, so a new one needs only a field and a table row.
struct NumberOption {
    const char* name;
    int64_t SoakOptions::*member;
    int64_t low;
};

constexpr NumberOption kNumberOptions[] = {
    {"--ticks", &SoakOptions::ticks, 1},
    {"--seed", &SoakOptions::seed, 0},
    {"--case-ticks", &SoakOptions::caseTicks, 1},
};

// Takes one option and its value; the problem when it cannot.
std::optional<std::string> readOption(const std::string& name, const std::string& value, SoakOptions& options)
{
    for (const NumberOption& option : kNumberOptions) {
        if (name == option.name) {
            // A value that is no number or lies outside the range leaves the options as they were.
            const std::optional<int64_t> number = wholeNumber(value, option.low, kLargestCount);
            if (!number) {
                return name + " needs a whole number from " + std::to_string(option.low) + ", not '" + value + "'";
            }
            options.*(option.member) = *number;
            return std::nullopt;
        }
    }
    if (name == "--game") {
        options.game = value;
    } else if (name == "--out") {
        options.out = value;
    } else {
        return "unknown argument '" + name + "'";
    }
    return std::nullopt;
}

// Reads the arguments in pairs of name and value and stops at the first problem. With five
// arguments the last pair starts at index 4 and has no partner, so that name is reported. An
// option given twice keeps its last value.
std::optional<std::string> readOptions(const std::vector<std::string>& args, SoakOptions& options)
{
    for (size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 == args.size()) {
            return args[i] + " needs a value";
        }
        if (std::optional<std::string> problem = readOption(args[i], args[i + 1], options)) {
            return problem;
        }
    }
    // Checked once all pairs are read, so a mistyped folder is refused before any case is written.
    if (options.game && !std::filesystem::is_directory(*options.game)) {
        return "no game folder " + options.game->string();
    }
    return std::nullopt;
}

int64_t stageCells(const std::vector<uint8_t>& stage)
{
    // Too short to hold dimensions: counted as one cell, which gives such a stage the longest
    // play.
    if (stage.size() < kHeaderBytes) {
        return 1;
    }
    // At least 1, because caseLength divides by the result.
    return std::max<int64_t>(1, cellCount({stage[0], stage[1], stage[2]}));
}

// With the default limit of 20,000 ticks, a stage of 10,000 cells gets 20,000,000 / 10,000 = 2,000
// ticks. One of 50,000 cells would get 400 and is raised to 500. The limit is applied last, so
// --case-ticks 100 gives 100 ticks even though that is below kShortestCase.
int64_t caseLength(const std::vector<uint8_t>& stage, int64_t longest)
{
    return std::min(longest, std::max(kShortestCase, kCellTicksPerCase / stageCells(stage)));
}

// Cases take turns: a shipped stage, one built for the mechanics random
// stages seldom reach, a random stage, another built one.
enum class CaseSource { Shipped, Random, Mechanics };
constexpr int64_t kCaseSources = 4;

// Numbers 0, 1, 2, 3 give shipped, mechanics, random, mechanics, and then the round repeats.
// Without shipped stages the first turn goes to a random one, so the caller never takes a
// remainder by an empty list's size.
CaseSource caseSource(int64_t number, bool anyShipped)
{
    switch (number % kCaseSources) {
    case 0:
        return anyShipped ? CaseSource::Shipped : CaseSource::Random;
    case 2:
        return CaseSource::Random;
    default:
        return CaseSource::Mechanics;
    }
}

struct Tally {
    int64_t ticks = 0;
    int64_t shippedCases = 0;
    int64_t randomCases = 0;
    int64_t mechanicsCases = 0;
    int64_t violations = 0;
    MotionTally motion;
};

// Keeps a failed case under its own name and says how to replay it.
void reportViolation(const CaseOutcome& outcome, const std::string& origin, const std::filesystem::path& current,
                     const std::filesystem::path& kept, std::ostream& out)
{
    // An earlier run with the same out folder may have left a case of this number, and a folder
    // cannot be renamed onto one that has files in it.
    std::filesystem::remove_all(kept);
    std::filesystem::rename(current, kept);
    // The replay is given the ticks that were run, not the ticks planned for the case.
    out << "violation in " << origin << ": " << *outcome.violation
        << "\n  replay: " << replayCommand(kept, outcome.ticksRun) << "\n";
}

}  // namespace

int runSoakCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    SoakOptions options;
    if (std::optional<std::string> problem = readOptions(args, options)) {
        err << "tumbix-soak: " << *problem << "\n";
        return kSoakStatusRefused;
    }
    const std::vector<std::filesystem::path> shipped =
        options.game ? shippedStageFiles(*options.game) : std::vector<std::filesystem::path>{};
    // Stages and events draw from this one generator in turn, so adding, dropping or reordering a
    // draw changes every later case of the same seed.
    SoakRandom random(static_cast<uint64_t>(options.seed));
    // The case being played is on disk before it runs, so that one that
    // stops the process (a sanitizer report) is left behind to replay.
    const std::filesystem::path current = options.out / "current";
    Tally tally;
    for (int64_t number = 0; tally.ticks < options.ticks; ++number) {
        const CaseSource source = caseSource(number, !shipped.empty());
        SoakCase soakCase;
        std::string origin;
        if (source == CaseSource::Shipped) {
            // Runs side by side with other seeds start at other stages.
            const auto turn = static_cast<size_t>(number / kCaseSources + options.seed);
            // With seed 1 and three files, cases 0, 4 and 8 have turns 1, 2 and 3 and so play
            // files 1, 2 and 0.
            const std::filesystem::path& file = shipped[turn % shipped.size()];
            soakCase.stage = fileBytes(file);
            origin = file.string();
            ++tally.shippedCases;
        } else if (source == CaseSource::Mechanics) {
            soakCase.stage = mechanicsStage(random);
            origin = "mechanics stage " + std::to_string(number);
            ++tally.mechanicsCases;
        } else {
            soakCase.stage = randomStage(random);
            origin = "random stage " + std::to_string(number);
            ++tally.randomCases;
        }
        // The last case is cut to what is left of the budget: with 300 ticks to go it plays at
        // most 300, even below kShortestCase.
        soakCase.ticks = std::min(caseLength(soakCase.stage, options.caseTicks), options.ticks - tally.ticks);
        soakCase.events = source == CaseSource::Mechanics ? walkingEvents(random, soakCase.ticks)
                                                          : randomEvents(random, soakCase.ticks);
        // Clears the folder of the case before, or of an earlier run; when it was renamed after a
        // violation there is nothing to remove.
        std::filesystem::remove_all(current);
        writeCase(soakCase, current);
        const CaseOutcome outcome = playCase(soakCase, current);
        // Adds the ticks run rather than the ticks planned, so a case that ends early leaves more
        // of the budget to later ones.
        tally.ticks += outcome.ticksRun;
        tally.motion += outcome.motion;
        if (outcome.violation) {
            ++tally.violations;
            reportViolation(outcome, origin, current, options.out / ("case-" + std::to_string(number)), out);
        }
    }
    std::filesystem::remove_all(current);
    out << "tumbix-soak: " << tally.ticks << " ticks in "
        << tally.shippedCases + tally.randomCases + tally.mechanicsCases << " cases (" << tally.shippedCases << " of "
        << shipped.size() << " shipped stages, " << tally.randomCases << " random, " << tally.mechanicsCases
        << " built for the mechanics), " << tally.violations << " violations\n"
        << "  ticks with a push " << tally.motion.pushTicks << ", an elevator moving " << tally.motion.elevatorTicks
        << ", a block sliding " << tally.motion.slideTicks << ", a block falling " << tally.motion.fallTicks << "\n";
    return tally.violations == 0 ? kSoakStatusClean : kSoakStatusViolation;
}
