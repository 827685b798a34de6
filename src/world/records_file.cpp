/*
 * Turns the records into lines of text and back. formatRecords writes the header line, the
 * fullscreen flag and a line for each best; parseRecords cuts its text at line breaks, demands the
 * header first and hands the other non-empty lines to readLine, counting those it refuses.
 */
#include "world/records_file.h"

#include <optional>

#include "world/move_number.h"

namespace {

constexpr std::string_view kFirstLine = "tumbix records 1";
constexpr std::string_view kFullscreen = "fullscreen ";
constexpr std::string_view kBest = "best ";

bool readLine(std::string_view line, Records& records)
{
    if (line == "fullscreen 0" || line == "fullscreen 1") {
        records.fullscreen = line.back() == '1';
        return true;
    }
    if (line.substr(0, kBest.size()) != kBest) {
        return false;
    }
    line.remove_prefix(kBest.size());
    // Only the first blank divides, so a path may contain blanks. From "best 11 STAGE/a b.dat" the
    // prefix goes, blank is 2, "11" is the count and "STAGE/a b.dat" the key.
    const size_t blank = line.find(' ');
    const std::optional<int> moves = parseMoveNumber(line.substr(0, blank));
    if (!moves || blank == std::string_view::npos || blank + 1 == line.size()) {
        return false;
    }
    records.bests[std::string(line.substr(blank + 1))] = *moves;
    return true;
}

}  // namespace

std::string formatRecords(const Records& records)
{
    std::string text = std::string(kFirstLine) + "\n";
    text += std::string(kFullscreen) + (records.fullscreen ? "1" : "0") + "\n";
    for (const auto& [stage, moves] : records.bests) {
        // A path with a line break in it could not be read back.
        if (stage.find('\n') != std::string::npos) {
            continue;
        }
        text += std::string(kBest) + std::to_string(moves) + " " + stage + "\n";
    }
    return text;
}

RecordsText parseRecords(std::string_view text)
{
    RecordsText read;
    bool first = true;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a line break takes all the rest, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (first) {
            first = false;
            if (line != kFirstLine) {
                read.droppedLines = 1;
                return read;
            }
        } else if (!line.empty() && !readLine(line, read.records)) {
            ++read.droppedLines;
        }
    }
    return read;
}
