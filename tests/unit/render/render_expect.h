/*
 * Helpers for render tests that compare vectors and colours part by part, so a failure names the
 * component that differs.
 */
#pragma once

#include <array>

#include <gtest/gtest.h>

#include "model/vec3f.h"
#include "render/material.h"

inline void expectVecFloatEq(Vec3f actual, Vec3f expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

/* The slot's fourth value is left unchecked, because Rgb supplies three. */
inline void expectRgbFloatEq(const std::array<float, 4>& slot, const Rgb& expected)
{
    EXPECT_FLOAT_EQ(slot[0], expected[0]);
    EXPECT_FLOAT_EQ(slot[1], expected[1]);
    EXPECT_FLOAT_EQ(slot[2], expected[2]);
}
