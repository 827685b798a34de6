/*
 * Builds a stage's caption from the game's state, the stage number and a name cleaned from the
 * file name. A number outside the list gives an empty caption, and a file name with no words left
 * gives the number and total alone.
 */
#include "app/stage_caption.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>

#include "model/game.h"

namespace {

bool separator(char c) { return c == '-' || c == '_' || c == ' '; }

std::string fileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

std::string stageNameOfFile(std::string_view fileName)
{
    // With no dot, rfind gives npos, which min cuts to the full length.
    fileName = fileName.substr(0, std::min(fileName.rfind('.'), fileName.size()));
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // The number in front counts only when a separator ends it: "3d-maze" keeps its 3.
    auto wordsStart = std::find_if_not(fileName.begin(), fileName.end(), isDigit);
    if (wordsStart != fileName.end() && !separator(*wordsStart)) {
        wordsStart = fileName.begin();
    }
    std::string name;
    // For "05-first-hop" the words start at the first dash, which is skipped; each later run of
    // separators becomes one blank, giving "first hop".
    for (auto it = std::find_if_not(wordsStart, fileName.end(), separator); it != fileName.end(); ++it) {
        if (!separator(*it)) {
            name += *it;
        } else if (!name.empty() && name.back() != ' ') {
            name += ' ';
        }
    }
    if (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    if (!name.empty()) {
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return name;
}

std::string stageCaption(const Game& game)
{
    if (game.state == GameState::OpenedStage) {
        return fileNameOf(game.openedFile);
    }
    // A negative stage number becomes a huge size_t here and fails the upper bound below.
    const size_t number = static_cast<size_t>(game.currentStage);
    if (game.state != GameState::Stage || number < 1 || number > game.stageList.size()) {
        return {};
    }
    std::string caption = std::to_string(number) + " / " + std::to_string(game.stageList.size());
    const std::string name = stageNameOfFile(fileNameOf(game.stageList[number - 1]));
    return name.empty() ? caption : caption + "  " + name;
}
