/*
 * Checks readStagePar, which is given the path of a stage and reads the number from the file of
 * the same name ending in .par. Anything but a plain number in range gives no value instead of an
 * error.
 */
#include "world/stage_par.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace {

TEST(StagePar, ReadsTheNumberBesideTheStage)
{
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no par file
        std::optional<int> par;
    };
    // One line break at the end is allowed, but no other character around the digits. The 40
    // digits overflow the built-in integer types, so they must be refused, not wrapped.
    const Case cases[] = {
        {"none", std::nullopt, std::nullopt},
        {"with a line break", "11\n", 11},
        {"without", "7", 7},
        {"largest", "999999", 999999},
        {"too large", "1000000", std::nullopt},
        {"zero", "0", std::nullopt},
        {"negative", "-3", std::nullopt},
        {"empty", "", std::nullopt},
        {"two line breaks", "5\n\n", std::nullopt},
        {"words after", "5 moves", std::nullopt},
        {"blank before", " 5", std::nullopt},
        {"long", std::string(40, '1'), std::nullopt},
    };
    // Each case gets a fresh folder, so no par file is left over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("STAGE/01-a.dat", std::vector<int>{1});
        if (c.text) {
            folder.write("STAGE/01-a.par", *c.text);
        }
        EXPECT_EQ(readStagePar(folder.path() / "STAGE/01-a.dat"), c.par);
    }
}

// The path exists but holds no text to read, which has to count as having no par.
TEST(StagePar, AFolderInThePlaceOfTheFileIsNoPar)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "STAGE/01-a.par");
    EXPECT_EQ(readStagePar(folder.path() / "STAGE/01-a.dat"), std::nullopt);
}

}  // namespace
