/*
 * Pins down the conventions for rotations and the edges of random ranges. Rotations are checked by
 * where they send the axis vectors, and random draws by repeating them from the same seed.
 */
#include "engine/core/maths.hpp"

#include "engine/core/random.hpp"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Maths, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
    ExpectNear(Euler({0, 90, 0}) * kForward, kRight);
    ExpectNear(Euler({90, 0, 0}) * kForward, -kUp);
    // Turning about Z takes right to up, X takes up to forward, and Y takes forward back to right.
    // Another order would end elsewhere.
    ExpectNear(Euler({90, 90, 90}) * kRight, kRight);
    ExpectNear(EulerOf(Euler({-20, 200, 35})), {340, 200, 35});
    // At a pitch of 90 degrees yaw and roll turn about the same line, so the split expected here
    // puts it all into yaw.
    ExpectNear(EulerOf(Euler({90, 40, 0})), {90, 40, 0});
    ExpectNear(EulerOf(LookRotation({-1, 0, 0})), {0, 270, 0});
    ExpectNear(LookRotation(kUp) * kForward, kUp);
}

TEST(Random, RangesLeaveOutTheUpperBoundAndRepeatForASeed) {
    const auto draws = [] {
        Random::Seed(5);
        std::vector<int> numbers(100);
        // The bounds are given in reverse on purpose: the larger one is left out whichever way
        // round they stand.
        for (int& number : numbers) number = Random::Range(3, 0);
        return numbers;
    };
    const auto first = draws();
    EXPECT_EQ(first, draws());
    EXPECT_THAT(std::set(first.begin(), first.end()), testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(Random::Range(4, 4), 4);

    // Draws made aside leave the stream where it was.
    Random::Seed(5);
    {
        const RandomAside aside;
        Random::Range(0, 1000);
        // The aside begins at the same point of the stream, so its second draw equals the second
        // one from the seed.
        EXPECT_EQ(Random::Range(3, 0), first[1]);
    }
    EXPECT_EQ(Random::Range(3, 0), first[0]);

    // So close to 1, a draw would round up to 1 as a float, and the span of all 32-bit integers
    // does not fit in an int.
    Random::Replace([] { return 1 - 1e-16; });
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
    EXPECT_LT(Random::Value(), 1);
}

}  // namespace
}  // namespace engine
