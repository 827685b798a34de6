/*
 * Runs the whole tool: it parses the arguments, reads the seed stage, measures it, searches for
 * harder layouts and prints them. Each step before the search can end the run with a message on
 * err and kMutateFailed. The seed has to keep the same rules as the candidates, because its
 * figures are the mark the first changed layouts must beat. When an output folder is given, the
 * candidates are also written there as stage texts while they are printed.
 */
#include "mutate/mutate_tool.h"

#include <filesystem>
#include <fstream>
#include <iomanip>

#include "mutate/mutate_arguments.h"
#include "solve/stage_input.h"
#include "stage/stage_text.h"

namespace {

void printFigures(std::ostream& out, const CandidateFigures& figures)
{
    // The fixed format and single decimal stay set on the stream afterwards. The share is a
    // fraction, so 0.25 prints as 25.0%.
    out << std::fixed << std::setprecision(1) << "D " << figures.difficulty << ": " << figures.moves << " moves, "
        << figures.alive << " of " << figures.reachable << " states winnable, " << 100 * figures.losingShare
        << "% one move from losing, ";
    if (figures.stuckDepth) {
        out << "stuck at the earliest after " << *figures.stuckDepth << " moves, ";
    } else {
        out << "never stuck, ";
    }
    out << figures.shortestPaths << " shortest ways\n";
}

// The candidate's text beside the others in the folder; its path, or the error.
std::string writeCandidate(const std::filesystem::path& folder, size_t rank, const Candidate& candidate)
{
    // The text printer takes stage bytes, so the layout is turned back into those first.
    const std::string bytes = stageOfLayout(candidate.layout);
    const PrintedStage printed = printStageText(StageBytes(bytes.begin(), bytes.end()));
    if (printed.error) {
        return "cannot be written as text: " + *printed.error;
    }
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / ("candidate-" + std::to_string(rank) + ".txt");
    std::ofstream file(path);
    file << "; found by tumbix-mutate:";
    for (const std::string& change : candidate.changes) {
        // Comparing addresses finds the first change: it follows the colon after a space, and
        // later ones follow a semicolon, all on one line.
        file << (&change == &candidate.changes.front() ? " " : "; ") << change;
    }
    file << "\n" << printed.text;
    // A file that did not open leaves the stream failed, so the caller prints the reason where the
    // path would stand.
    return file ? path.string() : "cannot be written to " + path.string();
}

void printCandidates(std::ostream& out, const MutateArguments& arguments, const std::vector<Candidate>& best)
{
    // Ranks count from 1, so the hardest layout becomes candidate-1.txt.
    for (size_t rank = 1; rank <= best.size(); ++rank) {
        const Candidate& candidate = best[rank - 1];
        out << rank << ". ";
        printFigures(out, candidate.figures);
        for (const std::string& change : candidate.changes) {
            out << "   " << change << "\n";
        }
        if (arguments.outFolder) {
            out << "   " << writeCandidate(*arguments.outFolder, rank, candidate) << "\n";
        }
    }
}

}  // namespace

int runMutateTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ParsedMutateArguments parsed = parseMutateArguments(args);
    if (parsed.error) {
        err << "tumbix-mutate: " << *parsed.error << "\n" << kMutateUsage << "\n";
        return kMutateFailed;
    }
    const MutateArguments& arguments = parsed.arguments;
    const StageInput input = readStageInput(arguments.stage);
    // The bytes are parsed only after a good read. An empty layout therefore means either a read
    // error, which has its own text, or bytes that are no whole stage, which get the fallback text
    // below.
    const std::optional<StageLayout> layout = input.error ? std::nullopt : layoutOfStage(input.bytes);
    if (!layout) {
        err << "tumbix-mutate: " << input.error.value_or(arguments.stage + ": not a whole stage file") << "\n";
        return kMutateFailed;
    }
    std::string why;
    const auto seedFigures = figuresUnderRules(input.bytes, arguments.rules, why);
    if (!seedFigures) {
        err << "tumbix-mutate: " << arguments.stage << ": the seed does not keep the rules: " << why << "\n";
        return kMutateFailed;
    }
    out << "seed ";
    printFigures(out, *seedFigures);
    // The search reports just after adding a layout, so best has a front, and the list is sorted
    // with the hardest first.
    const auto progress = [&err](size_t round, const std::vector<Candidate>& best) {
        err << "tumbix-mutate: round " << round << ": best D " << std::fixed << std::setprecision(1)
            << best.front().figures.difficulty << "\n";
    };
    // The empty list of changes marks this candidate as the seed; the search relies on that to
    // leave it out of its result.
    const std::vector<Candidate> best =
        mutationSearch({*layout, *seedFigures, {}}, arguments.rules, arguments.search, progress);
    printCandidates(out, arguments, best);
    return best.empty() ? kMutateNone : kMutateFound;
}
