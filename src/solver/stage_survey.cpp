#include "solver/stage_survey.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>
#include <unordered_map>

#include "app/play_snapshot.h"
#include "solver/stage_measures.h"
#include "solver/stage_player.h"

namespace {

struct State {
    PlaySnapshot snapshot;
    uint32_t parent;
    Move move;  // the move from the parent
};

// What one move from one state did.
struct Outcome {
    MoveEnd end = MoveEnd::NoRest;
    bool skipped = false;  // left out: a block fell where falls are left out
    std::optional<PlaySnapshot> rest;
};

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
    return options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
}

class Survey {
public:
    Survey(const Grid& stage, const SurveyOptions& options)
        : stage_(stage), options_(options), moves_(movesTried(options)), threads_(threadCount(options))
    {
        workers_.push_back(std::make_unique<StagePlayer>(stage_));
        const Game& game = workers_.front()->game;
        built_.assign(game.grid.cells.begin(), game.grid.cells.begin() + static_cast<std::ptrdiff_t>(cellCount(game.grid.dims)));
    }

    // The first worker, freshly built, to bring to the start state.
    StagePlayer& firstWorker() { return *workers_.front(); }
    const std::vector<Cell>& built() const { return built_; }

    StageSurvey run(PlaySnapshot start)
    {
        ids_.emplace(start.key(), 0);
        states_.push_back({std::move(start), 0, {}});
        graph_.addState(0);
        size_t levelBegin = 0;
        for (size_t depth = 0; levelBegin < states_.size(); ++depth) {
            const size_t levelEnd = states_.size();
            if (options_.progress) {
                options_.progress({states_.size(), depth});
            }
            if (!mergeLevel(levelBegin, expandLevel(levelBegin, levelEnd))) {
                return finish(false);
            }
            levelBegin = levelEnd;
        }
        return finish(true);
    }

private:
    std::vector<Outcome> expandLevel(size_t begin, size_t end)
    {
        std::vector<Outcome> outcomes((end - begin) * moves_.size());
        const size_t threads = std::min<size_t>(threads_, end - begin);
        while (workers_.size() < threads) {
            workers_.push_back(std::make_unique<StagePlayer>(stage_));
        }
        std::atomic<size_t> next{begin};
        auto expand = [&](StagePlayer& worker) {
            for (size_t i = next++; i < end; i = next++) {
                for (size_t m = 0; m < moves_.size(); ++m) {
                    outcomes[(i - begin) * moves_.size() + m] = tryMove(worker, states_[i].snapshot, moves_[m]);
                }
            }
        };
        std::vector<std::thread> pool;
        for (size_t t = 1; t < threads; ++t) {
            pool.emplace_back(expand, std::ref(*workers_[t]));
        }
        expand(*workers_.front());
        for (std::thread& thread : pool) {
            thread.join();
        }
        return outcomes;
    }

    Outcome tryMove(StagePlayer& worker, const PlaySnapshot& from, Move move) const
    {
        from.restore(worker.game, built_);
        MoveLog log;
        Outcome outcome;
        outcome.end = play(worker.game, worker.platform, move, options_.without.falls ? &log : nullptr);
        outcome.skipped = log.blockFell;
        if (outcome.end == MoveEnd::Rest && !outcome.skipped) {
            outcome.rest = PlaySnapshot::take(worker.game, built_);
        }
        return outcome;
    }

    // Takes a level's outcomes in the order a one-thread search would meet
    // them, so that the figures and the solution never depend on threads.
    // False when the search is to stop.
    bool mergeLevel(size_t begin, std::vector<Outcome> outcomes)
    {
        for (size_t k = 0; k < outcomes.size(); ++k) {
            const auto from = static_cast<uint32_t>(begin + k / moves_.size());
            const Move move = moves_[k % moves_.size()];
            if (!mergeOutcome(from, move, outcomes[k])) {
                return false;
            }
            if (k % moves_.size() == moves_.size() - 1) {
                graph_.closeMoves();
            }
        }
        return true;
    }

    bool mergeOutcome(uint32_t from, Move move, Outcome& outcome)
    {
        if (outcome.skipped) {
            return true;
        }
        if (outcome.end == MoveEnd::Goal) {
            graph_.reachesGoal[from] = true;
            if (!result_.solution) {
                result_.solution = pathTo(from, move);
                return !options_.stopAtGoal;
            }
        } else if (outcome.end == MoveEnd::NoRest) {
            graph_.restless[from] = true;
            result_.noRest.push_back(pathTo(from, move));
        } else if (!addEdge(from, move, std::move(*outcome.rest))) {
            result_.capped = true;
            return false;
        }
        return true;
    }

    // False when the new state is one too many.
    bool addEdge(uint32_t from, Move move, PlaySnapshot to)
    {
        const auto [found, added] = ids_.emplace(to.key(), static_cast<uint32_t>(states_.size()));
        if (added) {
            states_.push_back({std::move(to), from, move});
            graph_.addState(graph_.depth[from] + 1);
            if (states_.size() > options_.maxStates) {
                return false;
            }
        }
        if (found->second != from) {
            graph_.addMove(found->second);
        }
        return true;
    }

    std::vector<Move> pathTo(uint32_t state, std::optional<Move> last) const
    {
        std::vector<Move> moves;
        if (last) {
            moves.push_back(*last);
        }
        for (uint32_t s = state; s != 0; s = states_[s].parent) {
            moves.push_back(states_[s].move);
        }
        std::reverse(moves.begin(), moves.end());
        return moves;
    }

    StageSurvey finish(bool complete)
    {
        result_.reachable = states_.size();
        result_.complete = complete;
        if (complete) {
            graph_.closeAll();
            result_.measures = measureStateGraph(graph_);
            result_.dead = result_.measures->dead;
        }
        return std::move(result_);
    }

    const Grid& stage_;
    const SurveyOptions& options_;
    const std::vector<Move> moves_;
    const unsigned threads_;
    std::vector<std::unique_ptr<StagePlayer>> workers_;
    std::vector<Cell> built_;
    std::vector<State> states_;
    std::unordered_map<std::string, uint32_t> ids_;
    StateGraph graph_;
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
    StagePlayer& worker = survey.firstWorker();
    if (settle(worker.game, worker.platform) != MoveEnd::Rest) {
        error = "the ball does not come to rest on the start";
        return {};
    }
    return survey.run(PlaySnapshot::take(worker.game, survey.built()));
}

StageSurvey surveyFromPlay(const Game& game, const SurveyOptions& options, std::string& error)
{
    if (game.state != GameState::Stage && game.state != GameState::OpenedStage) {
        error = "no stage is in play";
        return {};
    }
    Survey survey(game.grid, options);
    return survey.run(PlaySnapshot::take(game, survey.built()));
}

std::optional<double> stageDifficulty(const StageSurvey& survey)
{
    if (!survey.solution || !survey.measures) {
        return std::nullopt;
    }
    return static_cast<double>(survey.solution->size()) *
           (1.0 + std::log10(static_cast<double>(survey.measures->alive))) * (1.0 + survey.measures->losingShare);
}
