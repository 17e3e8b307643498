/*
 * Bakes one content folder, then, when four paths are given, a second one whose packer is handed
 * the first. Refusals go to stderr; the exit code is 0 on success, 1 after refusals and 2 for a
 * wrong argument count.
 */
#include <fmt/core.h>

#include "pack/packer.hpp"

namespace {

bool Bake(pack::Packer& packer) {
    const auto refusals = packer.Run();
    for (const std::string& refusal : refusals) fmt::print(stderr, "{}\n", refusal);
    return refusals.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        fmt::print(stderr, "usage: nightreap-pack CONTENT BAKED [FIXTURES BAKED_FIXTURES]\n");
        return 2;
    }
    pack::Packer game(pack::fs::absolute(argv[1]), pack::fs::absolute(argv[2]));
    if (!Bake(game)) return 1;
    if (argc == 3) return 0;

    pack::Packer fixtures(pack::fs::absolute(argv[3]), pack::fs::absolute(argv[4]), &game);
    return Bake(fixtures) ? 0 : 1;
}
