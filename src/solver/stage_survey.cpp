/*
 * Searches the states of rest of a stage breadth first, one depth at a time. For each depth,
 * workers restore its states in their own games, play the moves and note the outcomes; one thread
 * then merges these into the state table, the parent links and the graph. The table is only read
 * while workers run and only grows during the merge, so it needs no lock. The states a merge adds
 * are the next depth, and a search that runs out of new states is measured at the end.
 */
#include "solver/stage_survey.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>

#include "solver/stage_player.h"
#include "solver/state_coder.h"
#include "solver/state_table.h"
#include "solver/worker_pool.h"

namespace {

// A depth with fewer states than this is tried on one thread: waking the
// others would cost more than they win.
constexpr size_t kStatesForThreads = 48;

// One search thread's own game, with what its grid holds besides the
// stage as built, and the packed states its moves of a depth came to.
struct SurveyWorker {
    explicit SurveyWorker(const Grid& stage) : player(stage) {}

    StagePlayer player;
    std::vector<int32_t> changed;
    std::vector<uint8_t> packed;
};

// What one move from one state did.
struct Outcome {
    MoveEnd end = MoveEnd::NoRest;
    bool skipped = false;  // left out: a block fell where falls are left out
    uint8_t worker = 0;    // whose packed bytes hold the state it came to
    uint32_t length = 0;
    // An offset and not a pointer, since the worker's packed bytes may move in memory as later
    // moves append to them.
    size_t begin = 0;
    uint64_t hash = 0;
};

// The order of this list matters: moveOf_ and the outcome slots name a move by its index in it.
std::vector<Move> movesTried(const SurveyOptions& options)
{
    std::vector<Move> moves;
    for (const Move move : kAllMoves) {
        if ((options.without.jumps && move.jump) || (options.forwardOnly && move.key != 'w')) {
            continue;
        }
        moves.push_back(move);
    }
    return moves;
}

unsigned threadCount(const SurveyOptions& options)
{
    // A worker's number must fit the uint8_t in Outcome: asking for 1000 threads gives 255,
    // numbered 0 to 254. hardware_concurrency may return 0 when it cannot tell, hence the floor of
    // 1.
    return std::min(255u, options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency()));
}

// A game's own memory besides the grid's fixed storage, which it holds
// whatever the stage.
size_t playerBytes(const StagePlayer& player)
{
    const Grid& grid = player.game.grid;
    return sizeof(StagePlayer) + grid.cells.capacity() * sizeof(Cell) + grid.stageTypes.capacity() * sizeof(int32_t);
}

// One search, good for one run, since finish moves the result out. It keeps references to the
// stage and the options, which must outlive it.
class Survey {
public:
    Survey(const Grid& stage, const SurveyOptions& options)
        : stage_(stage), options_(options), moves_(movesTried(options)), threads_(threadCount(options))
    {
        workers_.resize(threads_);
        workers_.front() = std::make_unique<SurveyWorker>(stage_);
        const Grid& grid = workers_.front()->player.game.grid;
        // Copied before firstPlayer hands the game out, because settling the ball may change cells
        // and every packed state is a difference from these records.
        built_.assign(grid.cells.begin(), grid.cells.begin() + static_cast<std::ptrdiff_t>(cellCount(grid.dims)));
    }

    // The first worker, freshly built, to bring to the start state.
    StagePlayer& firstPlayer() { return workers_.front()->player; }

    StageSurvey run(const Game& start)
    {
        coder_ = std::make_unique<StateCoder>(built_, start);
        SurveyWorker& first = *workers_.front();
        std::vector<int32_t> changed;
        coder_->findChanged(start.grid, changed);
        std::vector<uint8_t> packed;
        coder_->pack(start, changed, packed);
        // A restore puts back only the cells listed as changed, and this game may have been played
        // since it was built. Workers made later start as built, so their empty lists are right.
        coder_->findChanged(first.player.game.grid, first.changed);
        table_.insert(packed, StateTable::hashOf(packedKey(packed)));
        // The start is state 0. Its parent and move are placeholders that keep these lists in step
        // with the table's indices; pathTo stops before reading them.
        parents_.push_back(0);
        moveOf_.push_back(0);
        graph_.addState(0);
        size_t levelBegin = 0;
        // New states are appended, so a depth is one unbroken range of indices. If the start (0 to
        // 1) leads to three new states, the next depth is 1 to 4. A depth that adds none ends the
        // loop.
        for (size_t depth = 0; levelBegin < table_.size(); ++depth) {
            const size_t levelEnd = table_.size();
            report(depth);
            expandLevel(levelBegin, levelEnd);
            // A depth cut short must not be merged: its untried slots still hold the default
            // Outcome, which would count as moves that never come to rest.
            if (result_.stop != SurveyStop::None || !mergeLevel(levelBegin)) {
                return finish(false);
            }
            levelBegin = levelEnd;
        }
        return finish(true);
    }

private:
    void report(size_t depth) const
    {
        if (options_.progress) {
            options_.progress->states.store(table_.size(), std::memory_order_relaxed);
            options_.progress->depth.store(depth, std::memory_order_relaxed);
        }
    }

    // Whether the search is to give up before its next move.
    std::optional<SurveyStop> outOfTime() const
    {
        if (options_.cancel && options_.cancel->load(std::memory_order_relaxed)) {
            return SurveyStop::Cancelled;
        }
        if (options_.deadline && std::chrono::steady_clock::now() >= *options_.deadline) {
            return SurveyStop::Time;
        }
        return std::nullopt;
    }

    // Tries every move from the states begin to end, leaving the outcomes for mergeLevel.
    void expandLevel(size_t begin, size_t end)
    {
        outcomes_.assign((end - begin) * moves_.size(), Outcome{});
        std::atomic<size_t> next{begin};
        std::atomic<int> stop{static_cast<int>(SurveyStop::None)};
        auto expand = [&](unsigned w) {
            // Built on first use, so a search whose depths all stay small holds a single game.
            if (!workers_[w]) {
                workers_[w] = std::make_unique<SurveyWorker>(stage_);
            }
            SurveyWorker& worker = *workers_[w];
            // The previous depth has been merged by now, so nothing refers to these bytes any
            // more.
            worker.packed.clear();
            for (size_t i = next++; i < end; i = next++) {
                for (size_t m = 0; m < moves_.size(); ++m) {
                    if (const std::optional<SurveyStop> why = outOfTime()) {
                        stop = static_cast<int>(*why);
                        // Leaves no state to hand out, so the other workers stop after the one
                        // they are on at the latest.
                        next = end;
                        return;
                    }
                    // Each state and move has a slot of its own, so workers write without a lock.
                    // With begin 10 and 8 moves, move 3 from state 12 goes to slot 2 * 8 + 3 = 19.
                    outcomes_[(i - begin) * moves_.size() + m] = tryMove(worker, w, i, moves_[m]);
                }
            }
        };
        if (end - begin < kStatesForThreads || threads_ == 1) {
            expand(0);
        } else {
            pool().run(threads_, expand);
        }
        result_.stop = static_cast<SurveyStop>(stop.load());
    }

    WorkerPool& pool()
    {
        if (!pool_) {
            pool_ = std::make_unique<WorkerPool>(threads_);
        }
        return *pool_;
    }

    // Runs on several threads at once: it reads the shared table and coder and writes only to its
    // own worker.
    Outcome tryMove(SurveyWorker& worker, unsigned w, size_t from, Move move) const
    {
        Game& game = worker.player.game;
        coder_->unpack(table_.packed(static_cast<uint32_t>(from)), game, worker.changed);
        MoveLog log;
        Outcome outcome;
        outcome.end = play(game, worker.player.platform, move, options_.without.falls ? &log : nullptr);
        outcome.skipped = log.blockFell;
        // Needed after every move, even one whose outcome is dropped, since the next unpack relies
        // on this list to undo it.
        coder_->findChanged(game.grid, worker.changed);
        if (outcome.end == MoveEnd::Rest && !outcome.skipped) {
            outcome.worker = static_cast<uint8_t>(w);
            outcome.begin = worker.packed.size();
            coder_->pack(game, worker.changed, worker.packed);
            outcome.length = static_cast<uint32_t>(worker.packed.size() - outcome.begin);
            const std::span<const uint8_t> packed(worker.packed.data() + outcome.begin, outcome.length);
            // Only the key part is hashed; the words a restore needs besides it do not tell states
            // apart here.
            outcome.hash = StateTable::hashOf(packedKey(packed));
        }
        return outcome;
    }

    // Takes a level's outcomes in the order a one-thread search would meet
    // them, so that the figures and the solution never depend on threads.
    // False when the search is to stop.
    bool mergeLevel(size_t begin)
    {
        for (size_t k = 0; k < outcomes_.size(); ++k) {
            const auto from = static_cast<uint32_t>(begin + k / moves_.size());
            if (!mergeOutcome(from, static_cast<uint8_t>(k % moves_.size()), outcomes_[k])) {
                return false;
            }
            // Closed after the state's last move, even when none of them made an edge, so that the
            // graph's moves stay matched to their states.
            if (k % moves_.size() == moves_.size() - 1) {
                graph_.closeMoves();
            }
        }
        return true;
    }

    bool mergeOutcome(uint32_t from, uint8_t m, const Outcome& outcome)
    {
        // Tested first: a move left out for a falling block counts for nothing, even if it reached
        // the goal or never came to rest.
        if (outcome.skipped) {
            return true;
        }
        if (outcome.end == MoveEnd::Goal) {
            graph_.reachesGoal[from] = true;
            // Depths are merged in order, so the first goal met is a shortest way. Later ones only
            // mark their state.
            if (!result_.solution) {
                result_.solution = pathTo(from, moves_[m]);
                return !options_.stopAtGoal;
            }
        } else if (outcome.end == MoveEnd::NoRest) {
            graph_.restless[from] = true;
            result_.noRest.push_back(pathTo(from, moves_[m]));
        } else {
            return addEdge(from, m, outcome);
        }
        return true;
    }

    // False when the new state is one too many.
    bool addEdge(uint32_t from, uint8_t m, const Outcome& outcome)
    {
        const std::span<const uint8_t> packed(workers_[outcome.worker]->packed.data() + outcome.begin, outcome.length);
        const auto [to, added] = table_.insert(packed, outcome.hash);
        // A state already known keeps its first parent, which lies on a shortest way to it.
        if (added) {
            parents_.push_back(from);
            moveOf_.push_back(m);
            graph_.addState(graph_.depth[from] + 1);
            // Checked after the insert, so a search stopped here reports maxStates + 1 states as
            // reachable.
            if (table_.size() > options_.maxStates) {
                result_.stop = SurveyStop::States;
                return false;
            }
            if (options_.maxBytes != 0 && bytes() > options_.maxBytes) {
                result_.stop = SurveyStop::Memory;
                return false;
            }
        }
        // A move that ends in the state it began from is no edge.
        if (to != from) {
            graph_.addMove(to);
        }
        return true;
    }

    std::vector<Move> pathTo(uint32_t state, std::optional<Move> last) const
    {
        std::vector<Move> moves;
        if (last) {
            moves.push_back(*last);
        }
        // Walks back to the start, so the moves come out last first. If state 5 came from 2 by w,
        // and 2 from 0 by jw, a last move w gives w, w, jw, reversed to jw, w, w.
        for (uint32_t s = state; s != 0; s = parents_[s]) {
            moves.push_back(moves_[moveOf_[s]]);
        }
        std::reverse(moves.begin(), moves.end());
        return moves;
    }

    // The states, the moves between them and a depth's outcomes.
    size_t tableBytes() const
    {
        size_t total = table_.bytes() + parents_.capacity() * sizeof(uint32_t) + moveOf_.capacity() + graph_.bytes() +
                       outcomes_.capacity() * sizeof(Outcome);
        for (const std::unique_ptr<SurveyWorker>& worker : workers_) {
            total += worker ? worker->packed.capacity() : 0;
        }
        return total;
    }

    // With the games the workers play on.
    size_t bytes() const
    {
        size_t total = tableBytes();
        for (const std::unique_ptr<SurveyWorker>& worker : workers_) {
            total += worker ? playerBytes(worker->player) : 0;
        }
        return total;
    }

    StageSurvey finish(bool complete)
    {
        result_.reachable = table_.size();
        result_.complete = complete;
        // A search ended by stopAtGoal is neither complete nor capped, as no limit stopped it.
        result_.capped = result_.stop != SurveyStop::None;
        if (complete) {
            graph_.closeAll();
            result_.measures = measureStateGraph(graph_);
            result_.dead = result_.measures->dead;
        }
        result_.tableBytes = tableBytes();
        return std::move(result_);
    }

    const Grid& stage_;
    const SurveyOptions& options_;
    const std::vector<Move> moves_;
    const unsigned threads_;
    std::vector<std::unique_ptr<SurveyWorker>> workers_;
    std::unique_ptr<WorkerPool> pool_;
    std::vector<Cell> built_;
    std::unique_ptr<StateCoder> coder_;
    StateTable table_;
    std::vector<uint32_t> parents_;  // the state each was first reached from
    std::vector<uint8_t> moveOf_;    // and by which of moves_
    StateGraph graph_;
    std::vector<Outcome> outcomes_;  // of the depth being tried
    StageSurvey result_;
};

}  // namespace

StageSurvey surveyStage(const std::string& stageBytes, const SurveyOptions& options, std::string& error)
{
    auto stage = std::make_unique<Grid>();
    if (!readStageGrid(stageBytes, options.without, *stage)) {
        error = stageRefusal(stageBytes);
        return {};
    }
    Survey survey(*stage, options);
    StagePlayer& first = survey.firstPlayer();
    // Settles the first worker's own game, which then serves as the start state.
    if (settle(first.game, first.platform) != MoveEnd::Rest) {
        error = "the ball does not come to rest on the start";
        return {};
    }
    return survey.run(first.game);
}

StageSurvey surveyFromPlay(const Game& game, const SurveyOptions& options, std::string& error)
{
    if (game.state != GameState::Stage && game.state != GameState::OpenedStage) {
        error = "no stage is in play";
        return {};
    }
    Survey survey(game.grid, options);
    // The first worker is not brought to this state beforehand: run packs it as state 0, and
    // trying its moves unpacks it into a worker's game.
    return survey.run(game);
}

std::optional<double> stageDifficulty(const StageSurvey& survey)
{
    if (!survey.solution || !survey.measures) {
        return std::nullopt;
    }
    // Ten moves, 100 alive states and a losing share of 0.5 give 10 * (1 + 2) * 1.5 = 45. A solved
    // stage has at least its start alive, so the logarithm is never taken of 0.
    return static_cast<double>(survey.solution->size()) *
           (1.0 + std::log10(static_cast<double>(survey.measures->alive))) * (1.0 + survey.measures->losingShare);
}
