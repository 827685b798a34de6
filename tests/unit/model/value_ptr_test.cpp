/*
 * Checks that ValuePtr<int> compares by held value, copies deeply and is left empty by a move.
 */
#include "model/value_ptr.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// An absent value becomes a default-constructed, empty pointer, so one table covers empty and held
// operands alike.
ValuePtr<int> holding(std::optional<int> value) { return value ? ValuePtr<int>::make(*value) : ValuePtr<int>(); }

struct EqualityCase {
    std::optional<int> a;
    std::optional<int> b;
    bool equal;
};

TEST(ValuePtr, ComparesWhatItHolds)
{
    for (const EqualityCase& c :
         {EqualityCase{std::nullopt, std::nullopt, true}, EqualityCase{std::nullopt, 1, false},
          EqualityCase{1, std::nullopt, false}, EqualityCase{1, 1, true}, EqualityCase{1, 2, false}}) {
        EXPECT_EQ(holding(c.a) == holding(c.b), c.equal) << c.a.value_or(-1) << " " << c.b.value_or(-1);
    }
}

TEST(ValuePtr, ACopyHoldsAnObjectOfItsOwn)
{
    const ValuePtr<int> original = ValuePtr<int>::make(1);
    ValuePtr<int> copy = original;
    *copy = 2;
    EXPECT_EQ(*original, 1);

    // Assignment hits a copy that already holds 2: it must replace that value, yet the later 3 may
    // not reach the original.
    copy = original;
    EXPECT_EQ(*copy, 1);
    *copy = 3;
    EXPECT_EQ(*original, 1);
}

TEST(ValuePtr, AMoveEmptiesItsSource)
{
    ValuePtr<int> source = ValuePtr<int>::make(1);
    const ValuePtr<int> moved = std::move(source);
    EXPECT_EQ(*moved, 1);
    EXPECT_FALSE(source);
}

}  // namespace
