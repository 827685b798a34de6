/*
 * Packs the state a hint search starts from into raw bytes, and answers such a packet by running
 * the search on a rebuilt game. forEachField fixes one field order for Writer and Reader alike,
 * and the cells follow, as many as the dimensions say. The values go as raw object bytes, so both
 * ends must share the types' layouts.
 */
#include "solver/hint_request_bytes.h"

#include <cstring>
#include <type_traits>

#include "headless/headless_platform.h"
#include "model/game.h"
#include "solver/hint_search.h"

namespace {

// What a hint's copy of play reads from the player's game, field by field.
template <typename Visit>
void forEachField(Visit&& visit, auto& game)
{
    // The dimensions are among these fields because both ends derive the number of cells from
    // them; a field added here changes both directions together.
    visit(game.grid.dims);
    visit(game.grid.stageStart);
    visit(game.grid.stageGoal);
    visit(game.ball);
    visit(game.candidateBall);
    visit(game.goalMarker.position);
    visit(game.jumpMode);
    visit(game.pushBlocked);
    visit(game.tally.moves);
}

class Writer {
public:
    template <typename T>
    void operator()(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        out.insert(out.end(), bytes, bytes + sizeof(T));
    }

    std::vector<uint8_t> out;
};

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    template <typename T>
    void operator()(T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        // A short read leaves the value as it was and whole_ false for good, so one check after
        // many reads is enough.
        if (rest_.size() < sizeof(T)) {
            whole_ = false;
            return;
        }
        std::memcpy(&value, rest_.data(), sizeof(T));
        rest_ = rest_.subspan(sizeof(T));
    }

    bool whole() const { return whole_; }
    bool atEnd() const { return rest_.empty(); }

private:
    std::span<const uint8_t> rest_;
    bool whole_ = true;
};

bool fitsTheGrid(const GridDims& dims)
{
    return dims.dimX > 0 && dims.dimY > 0 && dims.dimZ > 0 && cellCount(dims) <= kGridCapacity;
}

}  // namespace

std::vector<uint8_t> hintRequestBytes(const Game& game)
{
    Writer writer;
    forEachField(writer, game);
    const auto count = static_cast<size_t>(cellCount(game.grid.dims));
    for (size_t i = 0; i < count; ++i) {
        writer(game.grid.stageTypes[i]);
        writer(game.grid.cells[i]);
    }
    return std::move(writer.out);
}

std::optional<Hint> searchHintRequest(std::span<const uint8_t> bytes, const HintLimits& limits)
{
    HeadlessPlatform platform;
    Game game(platform, {});
    Reader reader(bytes);
    forEachField(reader, game);
    // Must come before the cell loop: the count taken from the bytes indexes the grid's arrays.
    if (!reader.whole() || !fitsTheGrid(game.grid.dims)) {
        return std::nullopt;
    }
    const auto count = static_cast<size_t>(cellCount(game.grid.dims));
    for (size_t i = 0; i < count; ++i) {
        reader(game.grid.stageTypes[i]);
        reader(game.grid.cells[i]);
    }
    // Leftover bytes are refused as well as missing ones.
    if (!reader.whole() || !reader.atEnd()) {
        return std::nullopt;
    }
    // takeWanted answers only for a Wanted hint with the stage in play, so both are set first.
    game.state = GameState::OpenedStage;
    game.hint = Hint{HintStatus::Wanted, 1};
    std::optional<HintSearch> search = HintSearch::takeWanted(game);
    search->run(1, limits);
    search->deliver(game);
    return game.hint;
}
