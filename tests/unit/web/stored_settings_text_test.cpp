/*
 * Runs a table of stored texts through the settings parser and compares each result with the
 * expected settings, or with none where the text must be refused.
 */
#include "web/stored_settings_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct TextCase {
    std::string text;
    std::optional<Settings> settings;
};

TEST(StoredSettingsText, OnlyThreeBytesInDecimalAreSettings)
{
    // Each number has one to three digits and is at most 255: "008" is read as 8, "0008" is
    // refused for its fourth digit, and 256 is one too large. Signs, blanks, empty fields and
    // anything after the third number are refused too.
    const std::vector<TextCase> cases = {
        {"8,0,1", Settings{8, 0, 1}},
        {"128,1,40", Settings{128, 1, 40}},
        {"0,0,0", Settings{0, 0, 0}},
        {"255,255,255", Settings{255, 255, 255}},
        {"008,0,1", Settings{8, 0, 1}},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"8,0", std::nullopt},
        {"8,0,1,", std::nullopt},
        {"8,0,1,2", std::nullopt},
        {"8,,1", std::nullopt},
        {",8,0", std::nullopt},
        {"256,0,1", std::nullopt},
        {"-1,0,1", std::nullopt},
        {"+8,0,1", std::nullopt},
        {"8,0,1x", std::nullopt},
        {"8, 0,1", std::nullopt},
        {"8,0,1 ", std::nullopt},
        {"0008,0,1", std::nullopt},
        {"8.5,0,1", std::nullopt},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseStoredSettings(c.text), c.settings);
    }
}

}  // namespace
