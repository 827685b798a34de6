/*
 * Keeps the best move counts in step with their file. openRecords reads them and copies them to
 * storedRecords; recordGoal changes game.records, and storeChangedRecords compares the two to
 * decide whether to write. A stage's path in stageList is its key, so a stage outside the list is
 * neither looked up nor recorded. The settings must be open first, since the file's folder comes
 * from theirs.
 */
#include "world/records_store.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "files/durable_file.h"
#include "files/regular_file.h"
#include "model/game.h"
#include "world/records_file.h"
#include "world/settings_store.h"

namespace {

// A records file of a player who has solved every stage of a large
// collection stays far below this.
constexpr size_t kRecordsLimit = 1 << 20;

void tellDropped(Game& game, const RecordsText& read)
{
    if (read.droppedLines > 0) {
        game.platform.warn(recordsFile(game).string() + ": " + std::to_string(read.droppedLines) +
                           " line(s) are not records and are left out");
    }
}

}  // namespace

std::filesystem::path recordsFile(const Game& game) { return game.settingsStore.file.parent_path() / "records"; }

void openRecords(Game& game)
{
    const FileRead read = readRegularFile(recordsFile(game), kRecordsLimit);
    if (read.bytes) {
        const RecordsText text = parseRecords(*read.bytes);
        game.records = text.records;
        tellDropped(game, text);
    }
    game.storedRecords = game.records;
}

void storeChangedRecords(Game& game)
{
    if (game.records == game.storedRecords) {
        return;
    }
    // Copied before the write, so a failed save is not tried again until the records change once
    // more.
    game.storedRecords = game.records;
    const std::string text = formatRecords(game.records);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    std::optional<std::string> failed = makeStoreFolder(game.settingsStore);
    if (!failed) {
        failed = replaceFileDurably(recordsFile(game), bytes, text.size());
    }
    if (failed && !game.recordsProblemTold) {
        game.recordsProblemTold = true;
        game.platform.warn("cannot save the records: " + *failed + "; playing on without saving them");
    }
}

std::optional<std::string> recordedStage(const Game& game)
{
    // A negative number becomes a huge size_t here, so the upper check refuses it as well.
    const auto number = static_cast<size_t>(game.currentStage);
    if (game.state != GameState::Stage || number < 1 || number > game.stageList.size()) {
        return std::nullopt;
    }
    return game.stageList[number - 1];
}

std::optional<int> stageBest(const Game& game)
{
    const std::optional<std::string> stage = recordedStage(game);
    if (!stage) {
        return std::nullopt;
    }
    const auto found = game.records.bests.find(*stage);
    return found == game.records.bests.end() ? std::nullopt : std::optional(found->second);
}

void recordGoal(Game& game)
{
    if (const std::optional<std::string> stage = recordedStage(game)) {
        // At least 1, because parseMoveNumber refuses 0 and the line would be dropped at the next
        // read. With a best of 11, 9 moves store 9, while 14 moves keep 11.
        const int moves = std::max(game.tally.moves, 1);
        const std::optional<int> best = stageBest(game);
        game.records.bests[*stage] = best ? std::min(*best, moves) : moves;
        storeChangedRecords(game);
    }
}
