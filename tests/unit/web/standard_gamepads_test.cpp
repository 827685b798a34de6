/*
 * Checks the two steps that browser gamepads go through: one pad's raw arrays become a reading of
 * the game's buttons and axes, and successive polls of the connected pads become input to the
 * game. FakePad builds the arrays for most readings. The polling tests pass a map from pad number
 * to reading for each poll, and what is remembered between polls decides what counts as a press, a
 * release or a pad pulled out.
 */
#include "web/standard_gamepads.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "support/scenario.h"
#include "unit/app/game_files.h"

namespace {

// The standard mapping's length: four face buttons, shoulders, triggers,
// Back, Start, the stick presses, the d-pad and the home button.
constexpr size_t kStandardButtons = 17;
constexpr size_t kStandardAxes = 4;

// A browser pad as the page samples it, nothing held.
struct FakePad {
    std::vector<int> pressed = std::vector<int>(kStandardButtons, 0);
    std::vector<double> values = std::vector<double>(kStandardButtons, 0.0);
    std::vector<double> axes = std::vector<double>(kStandardAxes, 0.0);

    // Sets the flag and the value together, as for a button pushed right down. It returns the pad
    // so that calls can be chained; the index is not checked and must be below kStandardButtons.
    FakePad& press(size_t index)
    {
        pressed[index] = 1;
        values[index] = 1.0;
        return *this;
    }

    FakePad& axis(size_t index, double value)
    {
        axes[index] = value;
        return *this;
    }

    PadReading reading() const { return readStandardPad({pressed, values, axes}); }
};

bool held(const PadReading& reading, PadButton button) { return reading.buttons[static_cast<size_t>(button)]; }
float value(const PadReading& reading, PadAxis axis) { return reading.axes[static_cast<size_t>(axis)]; }

TEST(StandardPad, EachButtonHasItsPlace)
{
    // Places 6, 7, 10, 11 and 16 are left out because they give no button; the next test covers
    // them.
    const std::vector<std::pair<size_t, PadButton>> places = {
        {0, PadButton::A},
        {1, PadButton::B},
        {2, PadButton::X},
        {3, PadButton::Y},
        {4, PadButton::LeftShoulder},
        {5, PadButton::RightShoulder},
        {8, PadButton::Back},
        {9, PadButton::Start},
        {12, PadButton::DpadUp},
        {13, PadButton::DpadDown},
        {14, PadButton::DpadLeft},
        {15, PadButton::DpadRight},
    };
    for (const auto& [index, button] : places) {
        SCOPED_TRACE(index);
        const PadReading reading = FakePad().press(index).reading();
        // Goes through every button, so a press that also showed up in a second place would fail.
        for (int other = 0; other < kPadButtonCount; ++other) {
            EXPECT_EQ(held(reading, static_cast<PadButton>(other)), static_cast<PadButton>(other) == button) << other;
        }
    }
}

// The triggers count by how far they are pulled, the sticks by their axes;
// the stick presses and the home button mean nothing to the game.
TEST(StandardPad, TriggersAreAnalogButtonsAndSticksAreAxes)
{
    FakePad pad;
    // Only the value is set and the pressed flag stays 0, so the trigger's pull has to come from
    // the values.
    pad.values[6] = 0.25;
    pad.values[7] = 0.75;
    pad.axis(0, -0.5).axis(1, 1.0).axis(2, 0.125).axis(3, -1.0).press(10).press(11).press(16);
    const PadReading reading = pad.reading();

    EXPECT_FLOAT_EQ(value(reading, PadAxis::LeftTrigger), 0.25f);
    EXPECT_FLOAT_EQ(value(reading, PadAxis::RightTrigger), 0.75f);
    EXPECT_FLOAT_EQ(value(reading, PadAxis::LeftX), -0.5f);
    EXPECT_FLOAT_EQ(value(reading, PadAxis::LeftY), 1.0f);
    EXPECT_FLOAT_EQ(value(reading, PadAxis::RightX), 0.125f);
    EXPECT_FLOAT_EQ(value(reading, PadAxis::RightY), -1.0f);
    // Neither the pulled triggers nor the presses at 10, 11 and 16 may show as a held button.
    for (int button = 0; button < kPadButtonCount; ++button) {
        EXPECT_FALSE(held(reading, static_cast<PadButton>(button))) << button;
    }
}

TEST(StandardPad, WhatAShortPadLacksReadsAsLetGo)
{
    // Two buttons and one axis: the d-pad's up at 12, the right trigger at 7 and the left stick's
    // second axis at 1 all lie past the end, and must read as let go or 0.
    const std::vector<int> pressed{1, 1};
    const std::vector<double> values{1.0, 1.0};
    const std::vector<double> axes{0.5};
    const PadReading reading = readStandardPad({pressed, values, axes});

    EXPECT_TRUE(held(reading, PadButton::A));
    EXPECT_TRUE(held(reading, PadButton::B));
    EXPECT_FALSE(held(reading, PadButton::DpadUp));
    EXPECT_FLOAT_EQ(value(reading, PadAxis::LeftX), 0.5f);
    EXPECT_FLOAT_EQ(value(reading, PadAxis::LeftY), 0.0f);
    EXPECT_FLOAT_EQ(value(reading, PadAxis::RightTrigger), 0.0f);
}

// The pads live as long as the stage, since a poll is compared with what earlier polls left
// behind.
struct PolledStage {
    Scenario s;
    PolledGamepads pads;

    PolledStage() { s.loadStage(stageOfWidth(3)); }

    // A pad that was in an earlier map and is not in this one counts as pulled out.
    void poll(const std::map<int, PadReading>& connected) { pads.update(s.game, connected); }
};

// Only a change reaches the game: A held over many polls switches jump mode
// once.
TEST(PolledGamepads, AButtonHeldOverPollsPressesOnce)
{
    PolledStage p;
    const PadReading a = FakePad().press(0).reading();

    p.poll({{0, a}});
    p.poll({{0, a}});
    p.poll({{0, a}});

    EXPECT_EQ(p.s.game.jumpMode, 1);
    // Three presses would switch jump mode on, off and on again and also end at 1, so it is the
    // single sound that proves there was one press.
    EXPECT_EQ(p.s.platform.playedSounds, std::vector<SoundEffect>{SoundEffect::ModeJump});
}

TEST(PolledGamepads, TheDpadWalksUntilLetGo)
{
    PolledStage p;
    p.poll({{0, FakePad().press(12).reading()}});
    EXPECT_EQ(p.s.game.moveDir, 1);
    EXPECT_EQ(p.s.game.moving, 1);

    // The pad is still connected but holds nothing, so the walk ends by the button's change and
    // not by the pad's absence.
    p.poll({{0, FakePad().reading()}});
    EXPECT_EQ(p.s.game.moving, 0);
    EXPECT_EQ(p.s.game.keyReleased, 1);
}

TEST(PolledGamepads, APadPulledOutLetsGoOfItsWalkAndItsCameraTurn)
{
    PolledStage p;
    // The d-pad's up starts a walk and the right stick, pushed fully sideways, holds a camera
    // turn, so both have to be let go when the pad disappears.
    p.poll({{1, FakePad().press(12).axis(2, 1.0).reading()}});
    ASSERT_EQ(p.s.game.moving, 1);

    p.poll({});
    EXPECT_EQ(p.s.game.moving, 0);
    EXPECT_EQ(p.s.game.keyReleased, 1);
    const float yaw = p.s.game.camera.cameraYaw;
    // A held stick turns the camera again as ticks pass, so a turn left running needs time to
    // show; four repeat intervals give it that.
    p.s.tick(4 * kPadRepeatTicks);
    EXPECT_EQ(p.s.game.camera.cameraYaw, yaw);
}

// The pad that stays in goes on turning the camera it holds.
TEST(PolledGamepads, APadLeftInHoldsOnWhenAnotherIsPulledOut)
{
    PolledStage p;
    const PadReading turning = FakePad().axis(2, 1.0).reading();
    // Pad 0 holds the camera turn and pad 1 the walk, so the next poll can end one without the
    // other.
    p.poll({{0, turning}, {1, FakePad().press(13).reading()}});

    p.poll({{0, turning}});
    EXPECT_EQ(p.s.game.keyReleased, 1);
    const float yaw = p.s.game.camera.cameraYaw;
    p.s.tick(2 * kPadRepeatTicks);
    EXPECT_GT(p.s.game.camera.cameraYaw, yaw);
}

}  // namespace
