/*
 * Runs each target's reader against awkward input. The short test first replays the inputs stored
 * for that target, then feeds a thousand garbled copies of its seeds. With NIGHTREAP_LIBFUZZER
 * defined, a second suite writes the seeds into a corpus folder and lets libFuzzer drive the same
 * reader. Both go through Reader::Feed, so a refusal by engine::Error passes.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/io/files.hpp"
#include "fuzz/target.hpp"
#include "support/bounded.hpp"
#include "support/engine_test.hpp"

namespace fuzz {
namespace {

using Fuzz = testing::TestWithParam<Target>;

std::string NameOf(const testing::TestParamInfo<Target>& info) { return info.param.name; }

/// Changes, drops or repeats a few bytes.
std::string Garbled(std::string bytes, std::minstd_rand& random) {
    for (int edits = 1 + random() % 3; edits > 0 && !bytes.empty(); --edits) {
        // The position is below the size, so erase and substr cannot throw, and a count past the
        // end is cut short. With "abcd", position 1 and count 2, a repeat gives "abcbcd".
        const size_t at = random() % bytes.size(), count = random() % 8;
        switch (random() % 3) {
            case 0: bytes[at] = static_cast<char>(random()); break;
            case 1: bytes.erase(at, count); break;
            default: bytes.insert(at, bytes.substr(at, count));
        }
    }
    return bytes;
}

TEST_P(Fuzz, SurvivesEarlierFindingsAndGarbledSeeds) {
    // A reader that runs away on some input fails in a minute, not at the test's timeout.
    support::WithinBounds([] {
        const Reader reader = GetParam().prepare();
        const std::string found = support::ProjectFolder() + "/tests/fuzz/found/" + GetParam().name;
        for (const std::string& file : engine::ListFiles(found)) reader.Feed(engine::ReadFile(found + "/" + file));

        // Default-seeded, so each run garbles the same way and a failure can be repeated.
        std::minstd_rand random;
        for (int round = 0; round < 1000; ++round) {
            reader.Feed(Garbled(reader.seeds[round % reader.seeds.size()], random));
        }
        return "";
    });
}

INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(AllTargets().begin(), AllTargets().end()), NameOf);

#ifdef NIGHTREAP_LIBFUZZER

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*feed)(const uint8_t* data, size_t size));

using LongFuzz = Fuzz;

TEST_P(LongFuzz, FindsNothingInTenMinutes) {
    // Static, because the callback becomes a plain function pointer and cannot capture.
    static const Reader reader = GetParam().prepare();
    const std::string corpus = support::BuildFolder() + "/corpus/" + GetParam().name;
    for (size_t i = 0; i < reader.seeds.size(); ++i)
        engine::WriteFile(corpus + "/" + std::to_string(i), reader.seeds[i]);

    std::string words[] = {
        "fuzz", "-max_total_time=600", "-timeout=20", "-malloc_limit_mb=256", "-artifact_prefix=" + corpus + "-",
        corpus};
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    int argc = static_cast<int>(pointers.size());
    char** argv = pointers.data();

    // The fuzzer ends the process itself, with the engine still running.
    on_exit([](int status, void*) { std::_Exit(status); }, nullptr);
    LLVMFuzzerRunDriver(&argc, &argv, [](const uint8_t* data, size_t size) {
        reader.Feed({reinterpret_cast<const char*>(data), size});
        // libFuzzer does not see a failed expectation. Aborting makes it a crash, so the input is
        // saved.
        if (HasFailure()) std::abort();
        return 0;
    });
}

INSTANTIATE_TEST_SUITE_P(, LongFuzz, testing::ValuesIn(AllTargets().begin(), AllTargets().end()), NameOf);

#endif

}  // namespace
}  // namespace fuzz
