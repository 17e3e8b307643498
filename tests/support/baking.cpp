#include "support/baking.hpp"

#include <fstream>

#include "engine/io/resources.hpp"
#include "pack/packer.hpp"
#include "support/engine_test.hpp"

namespace support {

std::vector<std::string> Bake(const std::map<std::string, std::string>& sources) {
    const pack::fs::path folder = TestFolder();
    pack::fs::remove_all(folder / "content");
    for (const auto& [path, text] : sources) {
        pack::fs::create_directories((folder / "content" / path).parent_path());
        std::ofstream(folder / "content" / path) << text;
    }
    engine::resources::AddRoot(folder / "baked/resources");
    auto refusals = pack::Packer(folder / "content", folder / "baked").Run();
    std::erase_if(refusals, [](const std::string& refusal) { return refusal.find(".yaml:") == refusal.npos; });
    return refusals;
}

}  // namespace support
