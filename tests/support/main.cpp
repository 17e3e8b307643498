/*
 * Appends the fresh-engine listener before the first test runs.
 */
#include <gtest/gtest.h>

#include "support/engine_test.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    support::GiveEachTestAFreshEngine();
    return RUN_ALL_TESTS();
}
