/*
 * Turns the file at a path into stage bytes: a name ending in .dat gives the data as read, other
 * names are parsed as text, and a failed read or parse gives empty bytes with the error.
 */
#include "solve/stage_input.h"

#include "stage/stage_text.h"
#include "stage/tool_files.h"

namespace {

bool namesByteFile(const std::string& path)
{
    const std::string suffix = ".dat";
    return path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

StageInput readStageInput(const std::string& path)
{
    const FileContents file = readWholeFile(path);
    if (file.error) {
        return {{}, *file.error};
    }
    if (namesByteFile(path)) {
        return {file.data, std::nullopt};
    }
    const ParsedStage parsed = parseStageText(file.data);
    if (parsed.error) {
        return {{}, errorText(path, *parsed.error)};
    }
    return {std::string(parsed.bytes.begin(), parsed.bytes.end()), std::nullopt};
}
