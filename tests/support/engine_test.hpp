#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every test starts with a fresh engine, an empty data folder, a fixed seed and a simulated wall clock, and fails
// when an error was logged that it did not take. No fixture is needed for that.
namespace support {

/// Tuesday 2026-03-10, 12:00 UTC: where the wall clock stands when a test begins.
constexpr int64_t kTestEpoch = 1773144000;

/// Called once, by the test programs' main.
void GiveEachTestAFreshEngine();

/// The errors logged since the last call, which then no longer fail the test.
std::vector<std::string> TakeErrors();

/// Takes the logged errors that contain that text, and says whether there was one.
bool TakeError(std::string_view part);

/// An empty folder of this test's own, removed afterwards. XDG_DATA_HOME points into it.
const std::string& TestFolder();

/// Shuts the engine down as at quit and sets it up again on the same data folder, the wall clock going on.
void RestartEngine();

/// The project's root folder, and the build folder that holds this program.
std::string ProjectFolder();
std::string BuildFolder();

}  // namespace support
