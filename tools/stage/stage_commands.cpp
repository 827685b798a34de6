/*
 * Runs the three commands of the stage tool: text to stage file, stage file to text, and a report
 * on a stage file. runStageTool picks a command by its name and exact argument count, and the
 * command's return value becomes the exit status. Each command reads its whole input first and
 * reports a failure on err before it produces any result. The parsing, printing, checking and file
 * access are left to the included helpers, which hand errors back as values.
 */
#include "stage/stage_commands.h"

#include <algorithm>

#include "stage/stage_check.h"
#include "stage/stage_text.h"
#include "stage/tool_files.h"

namespace {

// Returns the status as well, so that a command can report and leave in one statement.
int fail(std::ostream& err, const std::string& message)
{
    err << "tumbix-stage: " << message << "\n";
    return kStatusFailed;
}

StageBytes bytesOf(const std::string& data) { return StageBytes(data.begin(), data.end()); }

int compile(const std::string& sourcePath, const std::string& outputPath, std::ostream& err)
{
    // The output replaces the file it names, which would be the source itself.
    if (sameFile(sourcePath, outputPath)) {
        return fail(err, shownPath(outputPath) + " is the same file as " + shownPath(sourcePath) +
                             "; the source is left as it is");
    }
    const FileContents source = readWholeFile(sourcePath);
    if (source.error) {
        return fail(err, *source.error);
    }
    const ParsedStage stage = parseStageText(source.data);
    if (stage.error) {
        // Printed without the tool's name in front, so that the line starts with the path and
        // position that editors look for.
        err << errorText(sourcePath, *stage.error) << "\n";
        return kStatusFailed;
    }
    // Comes last, after the text has parsed in full: a source with an error leaves an existing
    // output untouched.
    if (const auto error = replaceFile(outputPath, stage.bytes)) {
        return fail(err, *error);
    }
    return kStatusOk;
}

int show(const std::string& path, std::ostream& out, std::ostream& err)
{
    const FileContents file = readWholeFile(path);
    if (file.error) {
        return fail(err, *file.error);
    }
    const PrintedStage printed = printStageText(bytesOf(file.data));
    if (printed.error) {
        return fail(err,
                    "cannot show " + shownPath(path) + " as text: " + *printed.error + "; check lists every finding");
    }
    out << printed.text;
    return kStatusOk;
}

// Findings are results and go to out, even a refusal; err is used when the file cannot be read. A
// refusal outweighs warnings: a file with one of each prints both lines and the closing line, and
// returns kStatusRefused.
int check(const std::string& path, std::ostream& out, std::ostream& err)
{
    const FileContents file = readWholeFile(path);
    if (file.error) {
        return fail(err, *file.error);
    }
    const std::vector<StageFinding> findings = checkStage(bytesOf(file.data));
    const std::string shown = shownPath(path);
    for (const StageFinding& finding : findings) {
        out << shown << (finding.kind == FindingKind::Refusal ? ": refused: " : ": warning: ") << finding.text << "\n";
    }
    const bool refused = std::any_of(findings.begin(), findings.end(),
                                     [](const StageFinding& f) { return f.kind == FindingKind::Refusal; });
    if (refused) {
        out << shown << ": the game refuses this file\n";
        return kStatusRefused;
    }
    if (!findings.empty()) {
        out << shown << ": the game loads this file, with the warnings above\n";
        return kStatusWarnings;
    }
    out << shown << ": the game loads this file\n";
    return kStatusOk;
}

}  // namespace

int runStageTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // No arguments give an empty command, which matches nothing below and ends at the usage text
    // with kStatusFailed. The sizes compared below include the command itself, so compile with two
    // paths is 3.
    const std::string command = args.empty() ? "" : args.front();
    if (command == "compile" && args.size() == 3) {
        return compile(args[1], args[2], err);
    }
    if (command == "show" && args.size() == 2) {
        return show(args[1], out, err);
    }
    if (command == "check" && args.size() == 2) {
        return check(args[1], out, err);
    }
    if (command == "--help" && args.size() == 1) {
        out << kStageToolUsage << "\n";
        return kStatusOk;
    }
    err << kStageToolUsage << "\n";
    return kStatusFailed;
}
