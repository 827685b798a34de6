#include "solver/state_coder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "app/play_snapshot.h"
#include "blocks/support.h"
#include "solver/packed_bytes.h"

namespace {

constexpr size_t kCellWords = 13;
constexpr size_t kBallWords = 23;
constexpr int32_t kRunCells = 16;  // records that findChanged compares at once
static_assert(sizeof(Ball) == kBallWords * sizeof(uint32_t), "every field of the ball is packed, with no gaps");
static_assert(std::is_trivially_copyable_v<Ball>);

// The bits of one value as another type of the same size; the page's
// compiler has no std::bit_cast.
template <typename To, typename From>
To sameBits(const From& from)
{
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To>);
    To to{};
    std::memcpy(static_cast<void*>(&to), &from, sizeof to);
    return to;
}

uint32_t word(float value) { return sameBits<uint32_t>(value); }
uint32_t word(int32_t value) { return sameBits<uint32_t>(value); }
int32_t asInt(uint32_t w) { return sameBits<int32_t>(w); }
float asFloat(uint32_t w) { return sameBits<float>(w); }

void cellWords(const Cell& c, uint32_t (&w)[kCellWords])
{
    const int32_t ints[] = {c.occupied, c.hitsLeft, c.falls,    c.pushable,  c.elevator,
                            c.liftMark, c.ghost,    c.slideDir, c.fallState, c.liftDir};
    for (size_t i = 0; i < std::size(ints); ++i) {
        w[i] = word(ints[i]);
    }
    w[10] = word(c.centre.x);
    w[11] = word(c.centre.y);
    w[12] = word(c.centre.z);
}

void setCellWords(Cell& c, const uint32_t (&w)[kCellWords])
{
    c.occupied = asInt(w[0]);
    c.hitsLeft = asInt(w[1]);
    c.falls = asInt(w[2]);
    c.pushable = asInt(w[3]);
    c.elevator = asInt(w[4]);
    c.liftMark = asInt(w[5]);
    c.ghost = asInt(w[6]);
    c.slideDir = asInt(w[7]);
    c.fallState = asInt(w[8]);
    c.liftDir = asInt(w[9]);
    c.centre = {asFloat(w[10]), asFloat(w[11]), asFloat(w[12])};
}

using BallWords = std::array<uint32_t, kBallWords>;

void ballWords(const Ball& ball, uint32_t (&w)[kBallWords])
{
    const auto words = sameBits<BallWords>(ball);
    std::copy(words.begin(), words.end(), w);
}

void setBallWords(Ball& ball, const uint32_t (&w)[kBallWords])
{
    BallWords words;
    std::copy(w, w + kBallWords, words.begin());
    ball = sameBits<Ball>(words);
}

// Where the ball's position lies among its words.
// Where a field of the ball lies among its words.
size_t ballWordOf(const Ball& ball, const void* field)
{
    return static_cast<size_t>(static_cast<const char*>(field) - reinterpret_cast<const char*>(&ball)) /
           sizeof(uint32_t);
}

size_t positionWord()
{
    const Ball ball;
    return ballWordOf(ball, &ball.position);
}

// The neighbour cells' place among the rest words, which leave the
// position out.
size_t neighbourWord()
{
    const Ball ball;
    const size_t n = ballWordOf(ball, &ball.neighbourCells);
    return n < positionWord() ? n : n - 3;
}

// The ball's neighbour cells follow from where it stands: packed as the
// difference from those, they take no bytes.
void foldNeighbours(uint32_t (&rest)[21], const Ball& ball, const Grid& grid, const uint32_t (&start)[21])
{
    Ball expected = ball;
    updateNeighbourCells(expected, grid);
    const size_t n = neighbourWord();
    for (size_t k = 0; k < std::size(expected.neighbourCells); ++k) {
        rest[n + k] ^= word(expected.neighbourCells[k]) ^ start[n + k];
    }
}

// The words that tell a state: the ball's position, the goal point (which
// falls with its cell) and the jump mode.
void keyWords(const Game& game, uint32_t (&w)[7])
{
    const size_t p = positionWord();
    uint32_t ball[kBallWords];
    ballWords(game.ball, ball);
    std::memcpy(w, ball + p, 3 * sizeof(uint32_t));
    w[3] = word(game.goalMarker.position.x);
    w[4] = word(game.goalMarker.position.y);
    w[5] = word(game.goalMarker.position.z);
    w[6] = word(game.jumpMode);
}

// The rest of what a restore writes: the ball's other words and the
// refused-push flag.
void restWords(const Game& game, uint32_t (&w)[21])
{
    const size_t p = positionWord();
    uint32_t ball[kBallWords];
    ballWords(game.ball, ball);
    std::memcpy(w, ball, p * sizeof(uint32_t));
    std::memcpy(w + p, ball + p + 3, (kBallWords - p - 3) * sizeof(uint32_t));
    w[20] = word(game.pushBlocked);
}

void setWords(Game& game, const uint32_t (&key)[7], const uint32_t (&rest)[21])
{
    const size_t p = positionWord();
    uint32_t ball[kBallWords];
    std::memcpy(ball, rest, p * sizeof(uint32_t));
    std::memcpy(ball + p, key, 3 * sizeof(uint32_t));
    std::memcpy(ball + p + 3, rest + p, (kBallWords - p - 3) * sizeof(uint32_t));
    setBallWords(game.ball, ball);
    game.goalMarker.position = {asFloat(key[3]), asFloat(key[4]), asFloat(key[5])};
    game.jumpMode = asInt(key[6]);
    game.pushBlocked = asInt(rest[20]);
}

// What the candidate ball is packed against: it moves with the ball, but its
// box, neighbour cells and hit cell are where the start left them until a
// collision sets them.
void candidateReference(const uint32_t (&ball)[kBallWords], const uint32_t (&startCandidate)[kBallWords],
                        uint32_t (&reference)[kBallWords])
{
    const Ball shape;
    std::copy(ball, ball + kBallWords, reference);
    const auto keep = [&](const void* field, size_t words) {
        const size_t from = ballWordOf(shape, field);
        std::copy(startCandidate + from, startCandidate + from + words, reference + from);
    };
    keep(&shape.centre, 3);
    keep(&shape.neighbourCells, std::size(shape.neighbourCells));
    keep(&shape.hitCell, 1);
}

// Writes a record of the grid and keeps its occupancy bit with it.
void writeCell(Grid& grid, int32_t index, const Cell& cell)
{
    grid.cells[static_cast<size_t>(index)] = cell;
    const int64_t bit = occupancyBit(grid.dims, index);
    if (cell.occupied == 1) {
        grid.columnOccupancy.set(bit);
    } else {
        grid.columnOccupancy.clear(bit);
    }
}

}  // namespace

StateCoder::StateCoder(std::vector<Cell> built, const Game& start) : built_(std::move(built))
{
    for (int32_t i = 0; i < static_cast<int32_t>(built_.size()); ++i) {
        const Cell& cell = built_[static_cast<size_t>(i)];
        if (steppedByBlockPass(cell) || isFalling(cell)) {
            builtMovers_.push_back(i);
        }
    }
    keyWords(start, startKeyWords_);
    restWords(start, startRestWords_);
    ballWords(start.candidateBall, startCandidateWords_);
}

void StateCoder::findChanged(const Grid& grid, std::vector<int32_t>& changed) const
{
    changed.clear();
    const auto count = static_cast<int32_t>(built_.size());
    // Most records are as built to the bit, so they are compared a run at a
    // time; the fields are compared only in a run that differs, where -0 and
    // 0 are one value.
    for (int32_t run = 0; run < count; run += kRunCells) {
        const int32_t end = std::min(count, run + kRunCells);
        const Cell* cells = &grid.cells[static_cast<size_t>(run)];
        const Cell* built = &built_[static_cast<size_t>(run)];
        if (std::memcmp(cells, built, static_cast<size_t>(end - run) * sizeof(Cell)) == 0) {
            continue;
        }
        for (int32_t i = run; i < end; ++i) {
            if (!sameInPlay(cells[i - run], built[i - run])) {
                changed.push_back(i);
            }
        }
    }
}

void StateCoder::pack(const Game& game, std::span<const int32_t> changed, std::vector<uint8_t>& out) const
{
    thread_local std::vector<uint8_t> key;
    key.clear();
    uint32_t globals[7];
    keyWords(game, globals);
    putChangedWords(key, globals, startKeyWords_);
    int32_t previous = -1;
    for (const int32_t index : changed) {
        putVarint(key, static_cast<uint64_t>(index - previous));
        previous = index;
        uint32_t now[kCellWords];
        uint32_t before[kCellWords];
        cellWords(game.grid.cells[static_cast<size_t>(index)], now);
        cellWords(built_[static_cast<size_t>(index)], before);
        putChangedWords(key, now, before);
    }
    putVarint(out, key.size());
    out.insert(out.end(), key.begin(), key.end());
    uint32_t rest[21];
    restWords(game, rest);
    foldNeighbours(rest, game.ball, game.grid, startRestWords_);
    putChangedWords(out, rest, startRestWords_);
    uint32_t ball[kBallWords];
    uint32_t candidate[kBallWords];
    ballWords(game.ball, ball);
    ballWords(game.candidateBall, candidate);
    uint32_t reference[kBallWords];
    candidateReference(ball, startCandidateWords_, reference);
    putChangedWords(out, candidate, reference);
}

void StateCoder::unpack(std::span<const uint8_t> packed, Game& game, std::vector<int32_t>& changed) const
{
    Grid& grid = game.grid;
    for (const int32_t index : changed) {
        writeCell(grid, index, built_[static_cast<size_t>(index)]);
    }
    changed.clear();
    std::span<const uint8_t> key = packedKey(packed);
    std::span<const uint8_t> rest = packed.subspan(static_cast<size_t>(key.data() + key.size() - packed.data()));
    uint32_t globals[7];
    takeChangedWords(key, globals, startKeyWords_);
    int32_t index = -1;
    while (!key.empty()) {
        index += static_cast<int32_t>(takeVarint(key));
        uint32_t before[kCellWords];
        uint32_t now[kCellWords];
        cellWords(built_[static_cast<size_t>(index)], before);
        takeChangedWords(key, now, before);
        Cell cell = built_[static_cast<size_t>(index)];
        setCellWords(cell, now);
        writeCell(grid, index, cell);
        markMotion(grid, index);
        changed.push_back(index);
    }
    // Every other record is as built, so only the built ones that move need
    // their marks besides the changed ones; a mark left from before the
    // restore is dropped by the first pass that finds its record idle.
    for (const int32_t mover : builtMovers_) {
        markMotion(grid, mover);
    }
    uint32_t others[21];
    takeChangedWords(rest, others, startRestWords_);
    setWords(game, globals, others);
    foldNeighbours(others, game.ball, grid, startRestWords_);
    setWords(game, globals, others);
    uint32_t ball[kBallWords];
    uint32_t candidate[kBallWords];
    ballWords(game.ball, ball);
    uint32_t reference[kBallWords];
    candidateReference(ball, startCandidateWords_, reference);
    takeChangedWords(rest, candidate, reference);
    setBallWords(game.candidateBall, candidate);
    game.moveDir = game.moving = game.keyReleased = game.jumpState = game.goalTimer = 0;
}

std::span<const uint8_t> packedKey(std::span<const uint8_t> packed)
{
    const auto length = static_cast<size_t>(takeVarint(packed));
    return packed.first(length);
}
