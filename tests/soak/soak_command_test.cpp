/*
 * Calls the soak command in-process with string streams for its output and error text, then checks
 * the status and both texts. Bad arguments must be refused with one exact line; a short run over a
 * two-stage game folder must report its cases and leave nothing behind.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "soak/soak_command.h"
#include "support/temp_folder.h"

namespace {

struct SoakRun {
    int status;
    std::string out;
    std::string err;
};

SoakRun soak(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runSoakCommand(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(SoakCommand, BadArgumentsAreRefusedBeforeAnythingRuns)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--ticks"}, "--ticks needs a value"},
        {{"--ticks", "0"}, "--ticks needs a whole number from 1, not '0'"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0, not '-1'"},
        {{"--case-ticks", "ten"}, "--case-ticks needs a whole number from 1, not 'ten'"},
        {{"--fast", "1"}, "unknown argument '--fast'"},
        {{"--game", "/no/such/folder"}, "no game folder /no/such/folder"},
    };
    for (const auto& [args, problem] : cases) {
        const SoakRun run = soak(args);
        EXPECT_EQ(run.status, kSoakStatusRefused) << problem;
        // The whole text is compared, so a second message or a usage text after the first would
        // fail.
        EXPECT_EQ(run.err, "tumbix-soak: " + problem + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(SoakCommand, AShortRunPlaysShippedRandomAndMechanicsStagesInTurnAndCleansUp)
{
    TempFolder game;
    // Nine header bytes, then one byte a cell: 3x1x2 needs 6 cells, 15 bytes in all. The stage
    // below is 1x1x1 and takes 10.
    game.write("STAGE/a.dat", std::vector<int>{3, 1, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 4, 1});
    game.write("SYS/tit", std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0});
    TempFolder out;
    // 3000 ticks at 500 a case make the 6 cases that the summary below splits into 2 shipped, 1
    // random and 3 mechanics.
    const SoakRun run =
        soak({"--ticks", "3000", "--case-ticks", "500", "--game", game.path().string(), "--out", out.path().string()});
    EXPECT_EQ(run.status, kSoakStatusClean) << run.out;
    EXPECT_NE(
        run.out.find("tumbix-soak: 3000 ticks in 6 cases (2 of 2 shipped stages, 1 random, 3 built for the mechanics), "
                     "0 violations"),
        std::string::npos)
        << run.out;
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

}  // namespace
