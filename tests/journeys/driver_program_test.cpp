/*
 * Runs the built driver program as a process of its own and judges it by its exit status and what
 * it prints.
 */
#include <gmock/gmock.h>

#include "engine/io/files.hpp"
#include "support/engine_test.hpp"

namespace {

using testing::HasSubstr;

struct Outcome {
    bool succeeded;
    std::string output;
};

// The input becomes a file named script, which is fed to standard input and can also be named in
// the arguments. Errors land in the same output.
Outcome Drive(const std::string& arguments, const std::string& input) {
    const std::string& folder = support::TestFolder();
    engine::WriteFile(folder + "/script", input);
    const std::string command = fmt::format("cd '{}' && '{}/bin/nightreap-drive' {} <script >output 2>&1", folder,
                                            support::BuildFolder(), arguments);
    const bool succeeded = std::system(command.c_str()) == 0;
    return {succeeded, engine::ReadFile(folder + "/output")};
}

TEST(DriverProgram, PlaysAScriptOnTheRealGameAndStopsAtTheLineThatFails) {
    const Outcome good = Drive("--seed 7 script", "# Look around.\nwait 0.1\ntree\n");
    EXPECT_TRUE(good.succeeded) << good.output;
    EXPECT_THAT(good.output, HasSubstr("Camera"));

    const Outcome bad = Drive("", "wait 0.1\n\nawait nobody 0.1\ntree\n");
    EXPECT_FALSE(bad.succeeded);
    EXPECT_THAT(bad.output, AllOf(HasSubstr("Line 3"), Not(HasSubstr("Camera"))));

    EXPECT_THAT(Drive("--help", "").output, HasSubstr("Usage"));
    EXPECT_FALSE(Drive("no-such-script", "").succeeded);
}

}  // namespace
