#include "support/journey.hpp"

namespace {

using HomeHub = support::Journey;

TEST_F(HomeHub, OneTapLeadsFromTheTitleToThePlayersHome) {
    support::StageSave({.name = "Mason", .level = 1, .gold = 1234, .cash = 56, .energy = 10});
    GoHome();
    Wait(2);
    Snap("home");
    EXPECT_EQ(Text("MainInfoWindow/labName"), "Mason");
    Visit("shadai01");
    Wait(12);
}

}  // namespace
