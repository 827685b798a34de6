#include "soak/mechanics_stage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/input.h"
#include "soak/input_alphabet.h"
#include "soak/random_events.h"
#include "soak/soak_case.h"
#include "support/temp_folder.h"
#include "world/stage_file.h"

namespace {

// Every built stage is one the game accepts, whole, with the ball starting
// in an empty cell over firm ground.
TEST(MechanicsStage, EveryStageIsWholeAndStartsTheBallOnFirmGround)
{
    SoakRandom random(4);
    for (int n = 0; n < 200; ++n) {
        const std::vector<uint8_t> bytes = mechanicsStage(random);
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        const StageHeader header = readStageHeader(in);
        ASSERT_EQ(checkStageHeader(header), StageRefusal::None) << "stage " << n;
        ASSERT_EQ(static_cast<int64_t>(bytes.size()), 9 + cellCount(header.dims)) << "stage " << n;
        const auto at = [&](int32_t iz) {
            return bytes[static_cast<size_t>(9 + cellIndex(header.dims, header.start.x, header.start.y, iz))];
        };
        EXPECT_EQ(at(header.start.z), kEmpty) << "stage " << n;
        EXPECT_EQ(at(header.start.z + 1), kPlainBlock) << "stage " << n;
    }
}

// Whichever way the first walk goes, and however the stage came out, the
// ball pushes a green block into a slide: the soak's pushes and slides start
// from there after every restart.
TEST(MechanicsStage, TheFirstWalkFromTheStartPushesAGreenBlockWhicheverKeyIsHeld)
{
    SoakRandom random(11);
    for (int n = 0; n < 12; ++n) {
        const std::vector<uint8_t> stage = mechanicsStage(random);
        for (const unsigned char key : kWalkKeys) {
            const SoakCase soakCase{stage,
                                    {{1, SimEventKind::Open, 0, kCaseStageFile},
                                     {40, SimEventKind::KeyDown, key, {}},
                                     {100, SimEventKind::KeyUp, key, {}}},
                                    120};
            TempFolder folder;
            writeCase(soakCase, folder.path());
            const CaseOutcome outcome = playCase(soakCase, folder.path());
            EXPECT_EQ(outcome.violation, std::nullopt) << "stage " << n << ", key " << key;
            EXPECT_GT(outcome.motion.slideTicks, 0) << "stage " << n << ", key " << key;
        }
    }
}

// Walks are held keys: each press is let go of later, and none comes
// before the opening drop has settled. The mode key never comes: it would
// turn the walks into jumps, which do not push.
TEST(WalkingEvents, EachWalkKeyIsPressedAfterTheOpeningAndReleasedLater)
{
    SoakRandom random(9);
    const std::vector<SimEvent> events = walkingEvents(random, 5000);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().kind, SimEventKind::Open);
    int64_t last = 0;
    int walks = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const SimEvent& event = events[i];
        EXPECT_GE(event.tick, last) << "event " << i;
        last = event.tick;
        EXPECT_FALSE(event.kind == SimEventKind::KeyDown && event.code == kKeyJumpMode) << "event " << i;
        if (event.kind != SimEventKind::KeyDown ||
            std::string("wasd").find(static_cast<char>(event.code)) == std::string::npos) {
            continue;
        }
        ++walks;
        EXPECT_GE(event.tick, 40) << "event " << i;
        bool released = false;
        for (size_t j = i + 1; j < events.size() && !released; ++j) {
            released = events[j].kind == SimEventKind::KeyUp && events[j].code == event.code;
        }
        EXPECT_TRUE(released || event.tick > 4800) << "event " << i;
    }
    EXPECT_GT(walks, 20);
}

}  // namespace
