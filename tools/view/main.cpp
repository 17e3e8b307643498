/*
 * Packs the content, then has `view::Studio` draw the sheet that the command line asks for and
 * writes it as a PNG.
 */
#include <fmt/core.h>

#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/scene/loop.hpp"
#include "view/studio.hpp"

namespace {

int Run(const view::Options& options) {
    pack::Packer packer(NIGHTREAP_CONTENT, engine::AppDataPath());
    const std::vector<std::string> refusals = packer.Run();
    // Prints every refusal before giving up, so that one run shows them all.
    for (const std::string& refusal : refusals) fmt::print(stderr, "{}\n", refusal);
    if (!refusals.empty()) return 1;
    engine::WriteFile(pack::fs::absolute(options.output), view::Studio(packer, options).Sheet().EncodePng());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        fmt::print(stderr, "{}", view::Options::kUsage);
        return 2;
    }
    // Stays 1 when `Run` throws, so a failure still passes through the shutdown below.
    int status = 1;
    try {
        status = Run(view::Options::Parse({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    engine::Loop::Shutdown();
    return status;
}
